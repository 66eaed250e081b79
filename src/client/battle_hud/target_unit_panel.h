#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::HUD {

struct ElementalWeaknessCurrentState {
    Core::ElementalId ElementalId;
    Ref<Battle::ElementalVisualRegistry> ElementalRegistry;
};

// The element that the target is weak against.
class ElementalWeaknessUIComponent final : public UI::UIComponent<ElementalWeaknessCurrentState> {
    void OnRender() override;

    Handle<SceneObject> elementalRoot;
    Handle<UI::ContentImage> elementalIcon;

    ORVANE_FIELDS(elementalRoot, elementalIcon)
};

struct TargetUnitCurrentState {
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    std::uint8_t NodeTier = 0;
    Relay::NetworkObjectId Id;
    Battle::UnitState UnitState;
    Battle::UnitEffectsState UnitEffects;
    int AdditionalLevel = 0;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::UnitVisualRegistry> UnitVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Battle::EffectVisualConfigRegistry> EffectVisualConfigRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Battle::ElementalVisualRegistry> ElementalVisualRegistry;
};

struct TargetUnitInternalState {
    Relay::NetworkObjectId Id;
    bool HasClass = false;
    float CurrentHealth = -1;
    float MaxHealth = -1;
};

// The unit the player attacks: its bars and health numbers, its level or class, its name and its weakness.
class TargetUnitUIComponent final : public UI::UIComponent<TargetUnitCurrentState, TargetUnitInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::CanvasGroup> root;
    Handle<Battle::UnitHealthBarUIComponent> unitHealthBarComponent;
    Handle<Battle::UnitHealthBarUIComponent> unitEnergyShieldBarComponent;
    Handle<Battle::UnitLevelUIComponent> unitLevelUIComponent;
    Handle<Battle::UnitNameUIComponent> unitNameUIComponent;
    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<Battle::UnitEffectContainerUIComponent> unitEffectRootUIComponent;
    Handle<Canvas::Text> currentHealthValueText;
    Handle<Canvas::Text> maxHealthValueText;
    Handle<ElementalWeaknessUIComponent> elementalWeaknessUIComponent;

    ORVANE_FIELDS(root, unitHealthBarComponent, unitEnergyShieldBarComponent, unitLevelUIComponent, unitNameUIComponent,
                  classUIComponent, unitEffectRootUIComponent, currentHealthValueText, maxHealthValueText,
                  elementalWeaknessUIComponent)
};

} // namespace Orvane::Client::HUD

ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::TargetUnitUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::ElementalWeaknessUIComponent)
