/*
 * Feeds the state of one unit down a tree of widgets and draws its name, knockdown timer, health
 * numbers, bar colours and team signal marker. UnitInGameStatusManagerUIComponent passes its unit
 * to UnitStatusUIComponent, which splits it among the bars, name, class, knockdown, effect and PvP
 * parts through UI::UpdateComponent. OnStateChanges derives values and hands them on, while
 * OnRender sets texts, colours and visibility. Handles to parts are checked before use, so a
 * layout may leave parts out. The knockdown flag and the location id are remembered between calls,
 * so that the work tied to them runs on a change.
 */
#include "battle/render/hud/unit_ui/unit_status_widgets.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_state_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/numbers/numbers_utils.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/team_signals/team_signals_registry.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Battle {

void UnitNameUIComponent::OnRender() {
    if (!nameText) {
        return;
    }
    nameText->SetLiteral(currentState.UnitName.View());
    // Without showPVPMode the colour is left alone, so the text keeps the one it was authored with
    // and baseColor has no effect.
    if (showPVPMode) {
        nameText->SetColor(currentState.IsPvPModeActive ? pvpColor : baseColor);
    }
}

// Passes the timer on only while the unit is knocked down. After a revival or death the progress
// part keeps its last values, and OnRender hides them by switching off knockdownRoot.
void UnitStatusKnockdownUIComponent::OnStateChanges() {
    if (currentState.LifeCycleType != LifeCycleType::Knockdown || !knockdownTimeProgress) {
        return;
    }
    // The knockdown time is measured on the server's clock, so TimeProvider has to be one that can
    // give server time. The countdown is shown without its number.
    UI::UpdateComponent(knockdownTimeProgress, {.CooldownState = currentState.KnockdownState.Time,
                                                .IsPause = currentState.KnockdownState.IsPause,
                                                .UseServerTime = true,
                                                .HideCooldownText = true,
                                                .TimeProvider = currentState.TimeProvider});
}

void UnitStatusKnockdownUIComponent::OnRender() {
    const bool isKnockdown = currentState.LifeCycleType == LifeCycleType::Knockdown;
    // SetActive is called on a change of the flag, not on each render. The flag starts as false,
    // so a unit that has not been knocked down makes no call here.
    if (internalState.IsKnockdown == isKnockdown) {
        return;
    }
    internalState.IsKnockdown = isKnockdown;
    if (knockdownRoot) {
        knockdownRoot->SetActive(isKnockdown);
    }
}

// A bar moves rather than jumps once it has shown a value, while it is on screen.
void UnitStatusUIComponent::OnStateChanges() {
    const UnitState& unit = currentState.UnitState;
    // The bars take their pair of values from GetHealth, whereas the number texts in OnRender read
    // CurrentHealth and MaxHealth directly. A change to one path does not reach the other.
    const auto [current, maximum] = UnitUIUtils::GetHealth(unit.HealthState);
    // Both conditions are read before the bars are updated, so they describe what was on screen up
    // to now and not the values about to be passed in.
    const bool wasInited = Inited();
    const bool isBarLive = unitHealthBarComponent && unitHealthBarComponent->IsSwitchedOn();
    if (unitHealthBarComponent) {
        // A last maximum of 0 means there is no earlier fill to move from, so the bar takes its
        // value at once. Going from 80 to 60 of 100 on a visible bar is animated; the first 80 of
        // 100 is not.
        const bool animated = wasInited && unitHealthBarComponent->LastMaxValue() != 0 && isBarLive;
        UI::UpdateComponent(unitHealthBarComponent, {.IsAnimated = animated,
                                                     .CurrentValue = current,
                                                     .MaxValue = maximum,
                                                     .CurrentStageValue = unit.HealthState.CurrentHealthStage,
                                                     .PlayerState = currentState.PlayerState});
    }
    if (unitEnergyShieldBarComponent) {
        const bool animated = wasInited && unitEnergyShieldBarComponent->LastMaxValue() != 0 && isBarLive;
        // The shield is given the health maximum as its own, so both bars share one scale: a
        // shield of 50 on a unit with a maximum of 200 is passed as 50 of 200.
        UI::UpdateComponent(unitEnergyShieldBarComponent, {.IsAnimated = animated,
                                                           .CurrentValue = unit.HealthState.EnergyShield,
                                                           .MaxValue = maximum,
                                                           .CurrentStageValue = unit.HealthState.CurrentHealthStage,
                                                           .PlayerState = currentState.PlayerState});
    }
    if (unitNameUIComponent) {
        UI::UpdateComponent(unitNameUIComponent, {.UnitName = unit.UnitName, .IsPvPModeActive = unit.IsPvPModeActive});
    }
    const UnitWidgetRegistries& registries = currentState.Registries;
    // Both stay null when the class id is unknown or a registry is not set, and are passed on as
    // null, so the parts that receive them must accept that. Otherwise they point at entries the
    // registries hand out by reference, which must outlive their use in the parts' state.
    const FractionVisualEntry* fraction = nullptr;
    const RoleVisualEntry* role = nullptr;
    const Rules::ClassEntry* classEntry =
        registries.ClassConfigRegistry ? registries.ClassConfigRegistry->TryGet(unit.ClassData.Id) : nullptr;
    if (classEntry) {
        if (registries.FractionVisualRegistry) {
            fraction = &registries.FractionVisualRegistry->GetOrDefault(classEntry->UnitParameters.Fraction);
        }
        if (registries.RoleVisualRegistry) {
            role = &registries.RoleVisualRegistry->Get(classEntry->UnitParameters.Role);
        }
    }
    if (classUIComponent) {
        UI::UpdateComponent(classUIComponent,
                            {.ClassId = unit.ClassData.Id,
                             .ClassRank = unit.ClassData.Rank,
                             .ClassLevel = unit.ClassData.Level,
                             .LeaderboardRank = LeaderboardStateUtil::FindRank(
                                 currentState.LeaderboardsState.State.Get(), unit.UserId, unit.ClassData.Id),
                             .ClassVisualRegistry = registries.ClassVisualRegistry,
                             .LeaderboardVisualRegistry = registries.LeaderboardVisualRegistry,
                             .RankVisualRegistry = registries.RankVisualRegistry});
    }
    if (classMiniUIComponent) {
        UI::UpdateComponent(classMiniUIComponent, {.FractionVisualEntry = fraction, .RoleVisualEntry = role});
    }
    if (unitStatusKnockdownComponent) {
        UI::UpdateComponent(unitStatusKnockdownComponent, {.LifeCycleType = unit.LifeCycleType,
                                                           .KnockdownState = unit.KnockdownState,
                                                           .RoleVisualEntry = role,
                                                           .TimeProvider = currentState.TimeProvider});
    }
    if (effectRootComponent) {
        UI::UpdateComponent(effectRootComponent, {.Effects = currentState.UnitEffects,
                                                  .EffectVisualConfigRegistry = registries.EffectVisualConfigRegistry,
                                                  .TimeProvider = currentState.TimeProvider});
    }
    if (unitPVPIconUIComponent) {
        UI::UpdateComponent(unitPVPIconUIComponent)->IsPVPActive = unit.IsPvPModeActive;
    }
}

void UnitStatusUIComponent::OnRender() {
    const UnitHealthState& health = currentState.UnitState.HealthState;
    const auto show = [](const Handle<Canvas::Text>& text, float value, std::optional<int>& shown) {
        // Rounds up, so that a unit with 0.2 health left reads 1 and not 0. The comparison is made
        // on the rounded number: a drop from 57.9 to 57.3 stays at 58 and leaves the text
        // untouched.
        const int rounded = CeilToInt(value);
        // An empty optional differs from every number, so the first render writes the text even
        // for 0. The number is recorded only when a text exists to show it.
        if (text && shown != rounded) {
            text->SetText(Core::NumbersUtils::ToHealthString(rounded));
            shown = rounded;
        }
    };
    show(currentHealthValueText, health.CurrentHealth, shownCurrentHealth);
    show(maxHealthValueText, health.MaxHealth, shownMaxHealth);
    if (classExperiencePremiumIndicator) {
        classExperiencePremiumIndicator->SetActive(currentState.UnitState.ClassData.IsExperiencePremiumActive);
    }
}

void UnitInGameStatusManagerUIComponent::OnStateChanges() {
    const UnitState& unit = currentState.UnitState;
    if (healthLayout) {
        healthLayout->SetPreferred(Canvas::Horizontal, unit.IsElite ? eliteWidth : defaultWidth);
    }
    if (unitStatus) {
        UI::UpdateComponent(unitStatus, {.UnitState = unit,
                                         .LeaderboardsState = currentState.LeaderboardsState,
                                         .TimeProvider = currentState.TimeProvider,
                                         .Registries = currentState.Registries,
                                         .PlayerState = currentState.PlayerState});
    }
    // Without a location state the id is the default one, which is also what the internal state
    // starts with, so nothing is looked up until a real location arrives.
    const Core::LocationId location =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    if (location == internalState.CurrentLocationId) {
        return;
    }
    internalState.CurrentLocationId = location;
    const Rules::LocationEntry* entry =
        currentState.LocationRegistry ? currentState.LocationRegistry->TryGet(location) : nullptr;
    // A missing registry or an unknown location counts as not safe, which keeps the class hidden
    // in OnRender. The answer is kept until the location id changes.
    internalState.IsSafeLocation = entry && Rules::IsSafeLocation(*entry);
}

void UnitInGameStatusManagerUIComponent::OnRender() {
    const UnitState& unit = currentState.UnitState;
    const bool isAlly = currentState.Relation == PlayerRelation::Ally;
    const auto paint = [](const Handle<Canvas::Image>& image, const Color& color) {
        if (image) {
            image->SetColor(color);
        }
    };
    paint(healthFillBar, isAlly ? allyHealthColor : enemyHealthColor);
    paint(healthDecreaseBar, isAlly ? allyDecreaseColor : enemyDecreaseColor);
    paint(healthIncreaseBar, isAlly ? allyIncreaseColor : enemyIncreaseColor);

    const auto show = [](const Handle<SceneObject>& object, bool isShown) {
        if (object) {
            object->SetActive(isShown);
        }
    };
    show(healthRoot, !hideHealth);
    const UnitHealthState& health = unit.HealthState;
    // Stages count as well as health: a unit at 100 of 100 in stage 1 of 2 has already lost a
    // stage and is hurt, so its bars stay visible after the health refills.
    const bool isHurt = health.CurrentHealthStage < health.MaxHealthStage || health.CurrentHealth < health.MaxHealth;
    show(healthBarRoot, unit.IsPlayer || isHurt);
    show(energyShieldBarRoot, unit.IsPlayer || isHurt);
    // All four conditions must hold. A player's class is shown in a safe location, and disappears
    // when that player turns PvP mode on or when the local player leaves for a location that is
    // not safe.
    show(classRoot, unit.IsPlayer && !hideClass && !unit.IsPvPModeActive && internalState.IsSafeLocation);
    show(nameRoot, unit.IsPlayer && !hideClanAndName);
}

// Without a signal the marker is hidden through root and the method ends there, so icon and
// background keep the look of the last signal until the next one replaces it.
void TeamSignalHealthBarMarkerUIComponent::OnRender() {
    const Rules::TeamSignalEntry* signal = currentState.Signal;
    if (root) {
        root->SetActive(signal != nullptr);
    }
    if (!signal) {
        return;
    }
    if (icon) {
        icon->SetReference(signal->Icon);
    }
    if (background) {
        background->SetColor(signal->NotificationColor);
    }
}

} // namespace Orvane::Battle

// Each component named here has its counterpart under ORVANE_DESCRIBED_ONCE at the end of the
// header; keep the two lists in step.
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitNameUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitStatusKnockdownUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitStatusUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitInGameStatusManagerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalHealthBarMarkerUIComponent)
