/*
 * Declares the panel that shows the unit under attack, and the small widget inside it for the
 * element that unit is weak against. Each widget takes a current-state struct filled from outside,
 * holding both the state that changes in play and the registries needed to turn its ids into
 * visuals. The panel also has an internal struct for values it works out itself, so that
 * OnStateChanges can prepare them and OnRender can draw them.
 */
#pragma once

#include <cstdint>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/units/unit_effects_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The target's panel holds the unit's widgets by handle, so that what includes it needs their classes declared only;
// target_unit_panel.cpp knows them in full.

namespace Orvane::Battle {
class UnitClassUIComponent;
class UnitEffectContainerUIComponent;
class UnitHealthBarUIComponent;
class UnitLevelUIComponent;
class UnitNameUIComponent;
} // namespace Orvane::Battle

namespace Orvane::Client::HUD {

struct ElementalWeaknessCurrentState {
    Core::ElementalId ElementalId;
    Ref<Battle::ElementalVisualRegistry> ElementalRegistry;
};

// The element that the target is weak against.
class ElementalWeaknessUIComponent final : public UI::UIComponent<ElementalWeaknessCurrentState> {
    // There is no second state type here: the widget keeps nothing derived between updates, so
    // what it draws has to come from the id and the registry in its current state.
    void OnRender() override;

    Handle<SceneObject> elementalRoot;
    Handle<UI::ContentImage> elementalIcon;

    ORVANE_FIELDS(elementalRoot, elementalIcon)
};

// Given to the panel as a whole. A new input for the panel belongs here, and whoever fills the
// struct must then supply it; values computed from these inputs belong in TargetUnitInternalState.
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

// Id has the type of the Id in the current state, so the two can be compared.
struct TargetUnitInternalState {
    Relay::NetworkObjectId Id;
    bool HasClass = false;
    // Both healths start at -1 rather than 0, so values not yet set can be told from those of a
    // unit whose health has run out.
    float CurrentHealth = -1;
    float MaxHealth = -1;
};

// The unit the player attacks: its bars and health numbers, its level or class, its name and its weakness.
class TargetUnitUIComponent final : public UI::UIComponent<TargetUnitCurrentState, TargetUnitInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::CanvasGroup> root;
    Handle<Battle::UnitHealthBarUIComponent> unitHealthBarComponent;
    // The same widget class as the health bar, so a change to that class affects both bars.
    Handle<Battle::UnitHealthBarUIComponent> unitEnergyShieldBarComponent;
    Handle<Battle::UnitLevelUIComponent> unitLevelUIComponent;
    Handle<Battle::UnitNameUIComponent> unitNameUIComponent;
    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<Battle::UnitEffectContainerUIComponent> unitEffectRootUIComponent;
    Handle<Canvas::Text> currentHealthValueText;
    Handle<Canvas::Text> maxHealthValueText;
    Handle<ElementalWeaknessUIComponent> elementalWeaknessUIComponent;

    // Names each handle declared above, in the same order.
    ORVANE_FIELDS(root, unitHealthBarComponent, unitEnergyShieldBarComponent, unitLevelUIComponent, unitNameUIComponent,
                  classUIComponent, unitEffectRootUIComponent, currentHealthValueText, maxHealthValueText,
                  elementalWeaknessUIComponent)
};

} // namespace Orvane::Client::HUD

ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::TargetUnitUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::ElementalWeaknessUIComponent)
