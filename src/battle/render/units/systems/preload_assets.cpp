#include "battle/core/world/battle_systems.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/units/systems/registration.h"
#include "core/container/static_group.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"

namespace Orvane::Battle {

namespace {

// Loads, during a battle, the looks of weapons and classes that units take up: a frame that changes some only collects
// them, and the next quiet frame starts the load.
class PreloadAssetsSystem final : public System {
    void OnCreate() override {
        if (const GameGroup* game = FindSingleton<GameGroup>()) {
            preloader = game->Cast<AssetsPreloader>();
        }
    }

    void OnUpdate() override {
        if (!preloader) {
            return;
        }
        bool collected = false;
        for (const Rules::WeaponPreset& preset : weapons) {
            preloader->Add(preset.Weapon1.Id);
            preloader->Add(preset.Weapon2.Id);
            collected = true;
        }
        for (const Rules::ActiveClass& active : classes) {
            preloader->Add(active.Id);
            collected = true;
        }
        if (!collected) {
            preloader->PreloadAsync();
        }
    }

    Ref<AssetsPreloader> preloader;
    Query<Rules::WeaponPreset, Changed<Rules::WeaponPreset>> weapons{*this};
    Query<Rules::ActiveClass, Changed<Rules::ActiveClass>> classes{*this};
};

} // namespace

void AddPreloadAssetsSystems(SystemRegistry& systems) {
    systems.Add<PreloadAssetsSystem>();
}

} // namespace Orvane::Battle
