#pragma once

#include <optional>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/units/unit_effects_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/player_relation.h"
#include "core/declarations.h"
#include "platform/base/collections/fixed_text.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The widgets of a unit hold their parts by handle and their registries by reference, so that what includes this
// (the widget above a unit, the target's panel, the floating numbers) needs the parts' classes declared only.
// unit_status_widgets.cpp knows them in full.

namespace Orvane::Rules {
struct TeamSignalEntry;
} // namespace Orvane::Rules

namespace Orvane::Canvas {
class LayoutElement;
} // namespace Orvane::Canvas

namespace Orvane::Battle {

struct RoleVisualEntry;
class UnitClassSmallUIComponent;
class UnitClassUIComponent;
class UnitEffectContainerUIComponent;
class UnitHealthBarUIComponent;
class UnitPVPIconUIComponent;

struct UnitNameCurrentState {
    FixedString128Bytes UnitName;
    bool IsPvPModeActive = false;
};

// The name as the player chose it: never read as markup.
class UnitNameUIComponent final : public UI::UIComponent<UnitNameCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> nameText;
    bool showPVPMode = false;
    Color baseColor = Colors::White;
    Color pvpColor = Colors::Red;

    ORVANE_FIELDS(nameText, showPVPMode, baseColor, pvpColor)
};

struct UnitStatusKnockdownCurrentState {
    LifeCycleType LifeCycleType = LifeCycleType::Alive;
    UnitKnockdownState KnockdownState;
    const RoleVisualEntry* RoleVisualEntry = nullptr;
    Handle<Core::ITimeProvider> TimeProvider;
};

struct UnitStatusKnockdownInternalState {
    bool IsKnockdown = false;
};

// The time left before a knocked-down unit dies.
class UnitStatusKnockdownUIComponent final
    : public UI::UIComponent<UnitStatusKnockdownCurrentState, UnitStatusKnockdownInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> knockdownRoot;
    Handle<UI::BaseCooldownUIComponent> knockdownTimeProgress;

    ORVANE_FIELDS(knockdownRoot, knockdownTimeProgress)
};

// The registries that the widgets of a unit draw from; they travel together from the root down.
struct UnitWidgetRegistries {
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<ClassVisualRegistry> ClassVisualRegistry;
    Ref<FractionVisualRegistry> FractionVisualRegistry;
    Ref<RoleVisualRegistry> RoleVisualRegistry;
    Ref<EffectVisualConfigRegistry> EffectVisualConfigRegistry;
    Ref<LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;

    bool operator==(const UnitWidgetRegistries&) const = default;
};

struct UnitStatusCurrentState {
    UnitState UnitState;
    // The world widget leaves it empty; screens that place the status fill it.
    UnitEffectsState UnitEffects;
    Snapshot<LeaderboardsState> LeaderboardsState;
    Handle<Core::ITimeProvider> TimeProvider;
    UnitWidgetRegistries Registries;
    Snapshot<State::PlayerState> PlayerState;
};

// Health, shield, name and the health numbers of one unit; other screens place it too.
class UnitStatusUIComponent final : public UI::UIComponent<UnitStatusCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UnitHealthBarUIComponent> unitHealthBarComponent;
    Handle<UnitHealthBarUIComponent> unitEnergyShieldBarComponent;
    Handle<UnitNameUIComponent> unitNameUIComponent;
    Handle<Canvas::Text> currentHealthValueText;
    Handle<Canvas::Text> maxHealthValueText;
    Handle<UnitClassUIComponent> classUIComponent;
    Handle<UnitClassSmallUIComponent> classMiniUIComponent;
    Handle<UnitStatusKnockdownUIComponent> unitStatusKnockdownComponent;
    Handle<UnitEffectContainerUIComponent> effectRootComponent;
    Handle<UnitPVPIconUIComponent> unitPVPIconUIComponent;
    Handle<SceneObject> classExperiencePremiumIndicator;
    // The numbers that the texts show, so that a render of the unit's other changes leaves them be.
    std::optional<int> shownCurrentHealth;
    std::optional<int> shownMaxHealth;

    ORVANE_FIELDS(unitHealthBarComponent, unitEnergyShieldBarComponent, unitNameUIComponent, currentHealthValueText,
                  maxHealthValueText, classUIComponent, classMiniUIComponent, unitStatusKnockdownComponent,
                  effectRootComponent, unitPVPIconUIComponent, classExperiencePremiumIndicator)
};

struct UnitInGameStatusManagerCurrentState {
    UnitState UnitState;
    PlayerRelation Relation = PlayerRelation::Enemy;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<LeaderboardsState> LeaderboardsState;
    UnitWidgetRegistries Registries;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Snapshot<State::PlayerState> PlayerState;
};

struct UnitInGameStatusManagerInternalState {
    Core::LocationId CurrentLocationId;
    bool IsSafeLocation = false;
};

// Chooses what the widget above a unit shows: allies in their colours, the bars of computer-controlled units only once
// they are hurt, names of players.
class UnitInGameStatusManagerUIComponent final
    : public UI::UIComponent<UnitInGameStatusManagerCurrentState, UnitInGameStatusManagerInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UnitStatusUIComponent> unitStatus;
    float defaultWidth = 120;
    float eliteWidth = 160;
    Handle<Canvas::LayoutElement> healthLayout;
    Handle<SceneObject> healthRoot;
    Handle<SceneObject> healthBarRoot;
    Handle<SceneObject> energyShieldBarRoot;
    Handle<Canvas::Image> healthFillBar;
    Handle<Canvas::Image> healthDecreaseBar;
    Handle<Canvas::Image> healthIncreaseBar;
    Color allyHealthColor = Colors::Green;
    Color allyIncreaseColor = Colors::White;
    Color allyDecreaseColor = Colors::Yellow;
    Color enemyHealthColor = Colors::Red;
    Color enemyIncreaseColor = Colors::White;
    Color enemyDecreaseColor = Colors::Yellow;
    Handle<SceneObject> nameRoot;
    Handle<SceneObject> classRoot;
    bool hideClanAndName = false;
    bool hideHealth = false;
    bool hideClass = false;

    ORVANE_FIELDS(unitStatus, defaultWidth, eliteWidth, healthLayout, healthRoot, healthBarRoot, energyShieldBarRoot,
                  healthFillBar, healthDecreaseBar, healthIncreaseBar, allyHealthColor, allyIncreaseColor,
                  allyDecreaseColor, enemyHealthColor, enemyIncreaseColor, enemyDecreaseColor, nameRoot, classRoot,
                  hideClanAndName, hideHealth, hideClass)
};

struct TeamSignalHealthBarMarkerCurrentState {
    const Rules::TeamSignalEntry* Signal = nullptr;
};

// The signal that a unit shows, over its health bar.
class TeamSignalHealthBarMarkerUIComponent final : public UI::UIComponent<TeamSignalHealthBarMarkerCurrentState> {
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> background;

    ORVANE_FIELDS(root, icon, background)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitNameUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitStatusKnockdownUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitStatusUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitInGameStatusManagerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalHealthBarMarkerUIComponent)
