/*
 * Shows the modifiers of a maze ability in two ways: as described lines, and as the value that a
 * player's parameter would reach. Each of the two containers asks for one view per modifier and
 * hands it the modifier's id with the shared providers and registries. A line formats the stored
 * value into the localized description. A delta view first lets TryGetModifierDelta pick the
 * parameter and work out its next value, then has the display utilities turn that into an icon, a
 * text and a limit.
 */
#include "client/maze/maze_ability_modifiers.h"

#include <limits>

#include "client/unit_parameters/unit_parameter_display.h"
#include "client/unit_parameters/unit_parameter_groups.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/battle/calculate_unit_parameter_value_utils.h"
#include "rules/maze/maze_visual_registries.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

void MazeAbilityModifierUIComponent::OnRender() {
    const Rules::MazeAbilityParameterEntry& parameters =
        currentState.MazeAbilityParameterRegistry->Get(currentState.AbilityModifierId);
    const Rules::MazeAbilityModifierVisualEntry& visual =
        currentState.MazeAbilityModifierVisualRegistry->Get(currentState.AbilityModifierId);
    // The line shows the first row; a modifier without rows shows its description with nothing in it.
    const std::string value = parameters.Parameters.empty()
                                  ? std::string()
                                  : UnitParameters::UnitParametersInfoUtils::GetMaskedValue(
                                        parameters.Parameters.front().Value, visual.ValueFormat);
    // The localized description is itself the format string, and the value is its one argument.
    labelText->SetText(FormatText(currentState.LocalizationProvider->GetLocalizedString(visual.Description), value));
}

void MazeSelectAbilityModifierContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Modifiers.Count());
    // The loop runs over the views but reads the modifier at the same index, so it relies on the
    // call above leaving no more views than modifiers.
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index],
                            {.AbilityModifierId = currentState.Modifiers[index],
                             .LocalizationProvider = currentState.LocalizationProvider,
                             .UnitParametersProvider = currentState.UnitParametersProvider,
                             .MazeAbilityParameterRegistry = currentState.MazeAbilityParameterRegistry,
                             .MazeAbilityModifierVisualRegistry = currentState.MazeAbilityModifierVisualRegistry});
    }
}

// Works in one pass over the rows. With full values of 120 and 300 the second row wins, and if its
// change comes to 20, NextValue is 320. The delta is written only when a row is taken, so on false
// it keeps what the caller put in.
bool TryGetModifierDelta(const std::vector<Rules::MazeParameterModifier>& rows,
                         const Battle::UnitBattleParametersState& parameters, const Rules::BattleParameters& classStart,
                         MazeModifierDelta& delta) {
    bool found = false;
    // The lowest float, not the smallest positive one, so a parameter at zero or below can still
    // be picked.
    float best = std::numeric_limits<float>::lowest();
    for (const Rules::MazeParameterModifier& row : rows) {
        // A parameter that the state does not carry cannot be compared, and its row is passed over.
        const Battle::ParameterReflection* parameter =
            UnitParameters::UnitParametersInfoUtils::GetParameterByType(row.UnitParameterType, parameters);
        // The strict comparison keeps the first of equals. It also means that of two rows for the
        // same parameter only the first counts, as the second meets its own full value as the
        // best.
        if (!parameter || !(parameter->FullValue > best)) {
            continue;
        }
        found = true;
        best = parameter->FullValue;
        delta.Type = row.UnitParameterType;
        // The change is added to the full value, while the class's start value serves only to work
        // out the change.
        delta.NextValue = parameter->FullValue +
                          Rules::CalculateUnitParameterValueUtils::GetParameterValue(
                              row.Value, row.ParameterChangeType,
                              Rules::ParametersUtilsJobs::GetParameterStartValue(classStart, row.UnitParameterType));
    }
    return found;
}

void MazeAbilityModifierDeltaUIComponent::OnRender() {
    const Rules::MazeAbilityParameterEntry& entry =
        currentState.MazeAbilityParameterRegistry->Get(currentState.AbilityModifierId);
    // Held in a local for the whole render, because the pick and the second lookup below must see
    // the same parameters.
    const Battle::UnitBattleParametersState parameters = currentState.PlayerBattleParametersState->Parameters();
    MazeModifierDelta delta;
    // A modifier of none of the player's parameters has nothing to compare: its delta stands empty.
    if (!TryGetModifierDelta(entry.Parameters, parameters, currentState.ClassStart, delta)) {
        // The view may still show an earlier modifier, so icon, text and limit mark are all
        // cleared before leaving.
        icon->SetReference({});
        nextValueText->SetText("");
        limitToggler->SetVisible(false);
        return;
    }
    // Dereferenced without a check: TryGetModifierDelta returns true only after this same lookup,
    // on the same parameters, has found the type.
    const Battle::ParameterReflection& picked =
        *UnitParameters::UnitParametersInfoUtils::GetParameterByType(delta.Type, parameters);
    const UnitParameters::UnitInfoParameter record = UnitParameters::UnitParametersInfoUtils::GetParameter(
        delta.Type, *currentState.UnitParametersProvider, *currentState.LocalizationProvider, picked, delta.NextValue,
        true);
    icon->SetReference(record.Icon);
    nextValueText->SetText(record.NextValueText);
    // Reaching the cap is not passing it: with an upper bound of 50, a next value of 50 keeps the
    // default colour and 52 is marked. A parameter without a limit is never marked.
    const bool isOverTheLimit = record.Limit.IsLimited && record.Limit.UpperBound < record.NextValue;
    // Colour and mark are set on both outcomes, so that nothing remains from an earlier render.
    nextValueText->SetColor(isOverTheLimit ? limitedNextColor : defaultNextColor);
    limitToggler->SetVisible(isOverTheLimit);
}

// Every view gets the same parameter snapshot and class start, so each delta is reckoned from the
// player's present values and the modifiers are not added up.
void MazeAbilityModifierDeltasContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Modifiers.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.AbilityModifierId = currentState.Modifiers[index],
                                           .PlayerBattleParametersState = currentState.PlayerBattleParametersState,
                                           .ClassStart = currentState.ClassStart,
                                           .LocalizationProvider = currentState.LocalizationProvider,
                                           .UnitParametersProvider = currentState.UnitParametersProvider,
                                           .MazeAbilityParameterRegistry = currentState.MazeAbilityParameterRegistry});
    }
}

} // namespace Orvane::Client::Maze

// Each class listed here also has its ORVANE_DESCRIBED_ONCE line in the header; keep the two lists
// in step.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeAbilityModifierUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityModifierContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeAbilityModifierDeltaUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeAbilityModifierDeltasContainerUIComponent)
