#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/vfx/markers/emission.h"
#include "core/container/group_component.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/preview_customization_state.h"
#include "model/screens/screen_state.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"
#include "rules/items/armor_set_registry.h"
#include "rules/locations/location_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_presentation_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Battle {
class UnitGroup;
}

namespace Orvane::UI {
class PresetPreviewProvider;
}

namespace Orvane::Client::Loadout {

// How the characters of the 3D preview glow, by kind, when no other provider says so.
class PresetPreviewEmissionConfigProvider final : public Battle::IEmissionConfigProvider {
public:
    explicit PresetPreviewEmissionConfigProvider(std::vector<Rules::LocationEmissionConfig> configs)
        : configs(std::move(configs)) {}

    // The first entry of the kind.
    std::optional<Rules::LocationEmissionConfig> TryGetEmissionConfig(Rules::EmissionObjectType type) const override;

private:
    std::vector<Rules::LocationEmissionConfig> configs;
};

struct PresetPreviewCurrentState {
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<Battle::UnitItemsStates> UnitItems;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationUIState;
    // What is worn and whether the backpack shows change the unit's items only once the battle's lookups have run.
    Snapshot<State::PlayerInventoryState> PlayerInventory;
    Snapshot<State::PlayerPresentationState> PlayerPresentation;
};

// The player's character in 3D for the loadout and the customization screens: in its equipment, wearing its looks on
// the loadout and the looks being chosen on the customization screen, in the body of the player's sex.
class PresetPreviewRootUIComponent final : public UI::RootUIComponent<PresetPreviewCurrentState> {
    void OnDefined() override;
    void OnRender() override;
    // Each battle has its own stage: what this one defined in the static group goes with it.
    void OnDestroyed() override;
    void UndefineProviders();
    // A figure that comes on with the screen is dressed in the next frame, once it stands in the scene and the battle's
    // lookups of the unit's items have run: what a figure is sent before that is lost. One already shown is dressed at
    // once, so that a look tapped reaches it in the same frame; a change of what is worn reaches it again as the
    // lookups follow.
    Routine DressWhenShownAsync(Handle<Battle::UnitGroup> group, Rules::CustomizationPreset customization,
                                State::Sex sex);
    void Dress(Battle::UnitGroup& group, const Battle::UnitItemsState& items,
               const Rules::CustomizationPreset& customization, State::Sex sex) const;

    Need<Rules::ArmorSetRegistry> armorSetRegistry;
    Need<Battle::WeaponVisualRegistry> weaponRegistry;
    Need<Battle::ArmorVisualRegistry> armorRegistry;
    Need<Battle::BackpackVisualRegistry> backpackVisualRegistry;
    Need<Battle::UnitCustomizationProvider> unitCustomizationProvider;
    Optional<Battle::IEmissionConfigProvider> previewEmissionConfigProvider;

    Handle<Battle::UnitGroup> maleGroup;
    Handle<Battle::UnitGroup> femaleGroup;
    Handle<Render::Camera> previewCamera;
    Handle<SceneObject> root;
    Handle<Transform> previewRoot;
    std::vector<Rules::LocationEmissionConfig> emissionConfigs;

    Routine dressing;
    Ref<UI::PresetPreviewProvider> definedPreviewProvider;
    Ref<Battle::IEmissionConfigProvider> definedEmissionProvider;

    ORVANE_FIELDS(armorSetRegistry, weaponRegistry, armorRegistry, backpackVisualRegistry, unitCustomizationProvider,
                  previewEmissionConfigProvider, maleGroup, femaleGroup, previewCamera, root, previewRoot,
                  emissionConfigs)
};

} // namespace Orvane::Client::Loadout
