/*
 * Completes newly spawned units with a localized name and a size class for their sounds. Both
 * systems walk the spawn requests, look up an entry in a visual registry and put the result on the
 * unit that the request points to, not on the request's own entity. If a registry or service is
 * absent, they leave the units as they are.
 */
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/systems/declarations.h"
#include "battle/render/units/systems/registration.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/sound/unit_size_sound_type.h"

namespace Orvane::Battle {

namespace {

// A new unit is called by its name in the player's language.
class InitUnitNameSystem final : public System {
    void OnUpdate() override {
        const auto* names = FindSingleton<UnitVisualRegistry>();
        GameGroup* game = FindSingleton<GameGroup>();
        if (!names || !game) {
            return;
        }
        const Ref<Configuration::ILocalizationProvider> localization =
            game->Cast<Configuration::ILocalizationProvider>();
        if (!localization) {
            return;
        }
        for (const auto [entity, request, unitId] : requests) {
            // Get is used without a check, so each requested unit id is expected to have an entry,
            // unlike the unit types below.
            const UnitVisualEntry& visual = names->Get(unitId);
            // The name is only filled in where the component exists; it is not added to other
            // units.
            if (Has<NameParameter>(request.Entity)) {
                Write<NameParameter>(request.Entity).Value = localization->GetLocalizedString(visual.NameId);
            }
        }
    }

    Query<Entity, SpawnRequest, Core::UnitId> requests{*this, Required};
};

// How big a new unit sounds, by its type; big when its type says nothing.
class InitUnitSizeSoundTypeSystem final : public System {
    void OnUpdate() override {
        const auto* types = FindSingleton<UnitTypeVisualRegistry>();
        if (!types) {
            return;
        }
        // Adding a component goes through the buffer, so the size data appears on the unit only at
        // the end of initialization.
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        for (const auto [entity, request] : requests) {
            const Entity unit = request.Entity;
            // Size data that the unit already has is kept.
            if (Has<Model::UnitSizeSoundTypeData>(unit)) {
                continue;
            }
            const auto* type = Find<Core::UnitTypeId>(unit);
            // A unit without a type and a type without an entry both give null here, which leads
            // to Big.
            const UnitTypeVisualEntry* visual = type ? types->TryGet(*type) : nullptr;
            commands.Add(unit,
                         Model::UnitSizeSoundTypeData{visual ? visual->SoundType : Model::UnitSizeSoundType::Big});
        }
    }

    Query<Entity, SpawnRequest> requests{*this, Required};
};

} // namespace

void AddUnitNameSystems(Ecs::SystemRegistry& systems) {
    systems.AddGroup<Systems::UnitParametersProxySystemGroup>();
    // The two systems need no order between them, since they write different components.
    systems.Add<InitUnitNameSystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<InitUnitSizeSoundTypeSystem>().In<Systems::SpawnSystemGroup>();
}

} // namespace Orvane::Battle
