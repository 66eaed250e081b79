/*
 * Fills the panel about the player's current target: health, energy shield, level, name, effects,
 * elemental weakness and class. OnStateChanges hands each child widget its part of the unit's
 * state and notes whether the unit has a known class. OnRender then sets the panel's own alpha and
 * health texts, and uses that note to choose between the class widget and the plain level. The
 * internal state also remembers the last target and the last numbers written, so that a change of
 * target is not animated and unchanged text is not set again.
 */
#include "client/battle_hud/target_unit_panel.h"

#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/numbers/numbers_utils.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::HUD {

void ElementalWeaknessUIComponent::OnRender() {
    // An id of 0 stands for no weakness and is not looked up; a missing registry or an unknown id
    // ends the same way, with the icon's root switched off.
    const Battle::ElementalVisualEntry* entry = currentState.ElementalRegistry && currentState.ElementalId.Value != 0
                                                    ? currentState.ElementalRegistry->TryGet(currentState.ElementalId)
                                                    : nullptr;
    elementalRoot->SetActive(entry != nullptr);
    if (!entry) {
        return;
    }
    elementalIcon->SetReference(entry->IconReference);
    elementalIcon->SetColor(entry->IconColor);
}

void TargetUnitUIComponent::OnStateChanges() {
    const Battle::UnitHealthState& health = currentState.UnitState.HealthState;
    // Compared before internalState.Id is updated below; afterwards the two would match each time.
    // On a new target the bars jump to its values instead of sliding there from those of the
    // previous unit.
    const bool isSameTarget = currentState.Id == internalState.Id;
    UpdateComponent(unitHealthBarComponent, {.IsAnimated = isSameTarget,
                                             .CurrentValue = health.CurrentHealth,
                                             .MaxValue = health.MaxHealth,
                                             .CurrentStageValue = health.CurrentHealthStage,
                                             .PlayerState = currentState.PlayerState});
    // Read after the health bar has received its new state. The shield bar animates only if the
    // target is the same and the health bar is switched on.
    const bool healthBarShown = unitHealthBarComponent->IsSwitchedOn();
    // The shield is measured against maximum health, so both bars share a scale: a shield of 50 on
    // a unit with 200 maximum health fills a quarter.
    UpdateComponent(unitEnergyShieldBarComponent, {.IsAnimated = isSameTarget && healthBarShown,
                                                   .CurrentValue = health.EnergyShield,
                                                   .MaxValue = health.MaxHealth,
                                                   .CurrentStageValue = health.CurrentHealthStage,
                                                   .PlayerState = currentState.PlayerState});
    // The level shown includes the additional one, so 12 with 3 more reads 15.
    UpdateComponent(unitLevelUIComponent, {.Level = currentState.UnitState.Level + currentState.AdditionalLevel});
    UpdateComponent(unitNameUIComponent, {.UnitName = currentState.UnitState.UnitName,
                                          .IsPvPModeActive = currentState.UnitState.IsPvPModeActive});
    // The effects widget is optional, as is the class widget further down; the other children are
    // used without a check.
    if (unitEffectRootUIComponent) {
        UpdateComponent(unitEffectRootUIComponent,
                        {.Effects = currentState.UnitEffects,
                         .EffectVisualConfigRegistry = currentState.EffectVisualConfigRegistry,
                         .TimeProvider = currentState.TimeProvider});
    }
    internalState.Id = currentState.Id;
    // With no registry or no entry for the unit, the weakness widget gets a default id.
    const Battle::UnitVisualEntry* visual = currentState.UnitVisualRegistry
                                                ? currentState.UnitVisualRegistry->TryGet(currentState.UnitState.UnitId)
                                                : nullptr;
    UpdateComponent(elementalWeaknessUIComponent,
                    {.ElementalId = visual ? visual->ElementalWeakness : Core::ElementalId(),
                     .ElementalRegistry = currentState.ElementalVisualRegistry});
    const Rules::ActiveClass& unitClass = currentState.UnitState.ClassData;
    // A class id that the config does not contain counts as no class, and so does a missing
    // registry.
    internalState.HasClass =
        currentState.ClassConfigRegistry && currentState.ClassConfigRegistry->ContainsKey(unitClass.Id);
    // Without a class the widget is not updated and keeps its old data, which is not seen because
    // OnRender deactivates it.
    if (internalState.HasClass && classUIComponent) {
        const auto edit = UpdateComponent(classUIComponent);
        edit->ClassId = unitClass.Id;
        edit->ClassRank = unitClass.Rank;
        edit->ClassLevel = unitClass.Level;
        edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
        edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = currentState.RankVisualRegistry;
    }
}

void TargetUnitUIComponent::OnRender() {
    // A default id means that there is no target. The panel is then made transparent, not
    // deactivated.
    root->SetAlpha(currentState.Id != Relay::NetworkObjectId() ? 1.0f : 0.0f);
    const Battle::UnitHealthState& health = currentState.UnitState.HealthState;
    // Text is formatted and set only when the number differs from the last one written, so a
    // change in the shield alone touches neither text.
    if (health.CurrentHealth != internalState.CurrentHealth) {
        currentHealthValueText->SetText(Core::NumbersUtils::ToHealthString(health.CurrentHealth));
        internalState.CurrentHealth = health.CurrentHealth;
    }
    if (health.MaxHealth != internalState.MaxHealth) {
        maxHealthValueText->SetText(Core::NumbersUtils::ToHealthString(health.MaxHealth));
        internalState.MaxHealth = health.MaxHealth;
    }
    // A trap or a mine has no level of its own: a disc with a zero would only puzzle the player.
    const bool hasLevel = currentState.UnitState.Level > 0;
    // The level disc and the class widget exclude each other: a unit with a class shows no disc,
    // and one with no class and level 0 shows neither. The test uses the unit's own level, without
    // the additional one.
    unitLevelUIComponent->Owner().SetActive(!internalState.HasClass && hasLevel);
    if (classUIComponent) {
        classUIComponent->Owner().SetActive(internalState.HasClass);
    }
}

} // namespace Orvane::Client::HUD

// Both types are also named under ORVANE_DESCRIBE_HERE's counterpart in module registration, where
// RegisterBattleHudTypes adds them.
ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::TargetUnitUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::ElementalWeaknessUIComponent)
