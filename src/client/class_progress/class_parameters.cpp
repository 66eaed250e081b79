/*
 * Works out which battle parameters of a class differ from the game's baseline and shows an item
 * for each. A state change rebuilds the class's totals from base values, rank bonus and stat
 * bonus, then filters them against the baseline and hands the survivors to the item views. The
 * steps pass their results through cached members, so the baseline and the totals must be filled
 * before the filter runs. A tap goes the other way, from the item's button through the container
 * to the parent's callback.
 */
#include "client/class_progress/class_parameters.h"

#include "client/unit_parameters/class_parameters_utils.h"
#include "rules/items/inventory_utils.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stats_to_parameters_utils.h"

namespace Orvane::Client::ClassProgress {

using Rules::UnitParameterType;
namespace ClassParametersUtils = UnitParameters::ClassParametersUtils;

namespace {

// A missing parameter counts as zero, so a bonus map need hold only the parameters it changes.
float ValueOr0(const OrderedMap<UnitParameterType, float>& values, UnitParameterType type) {
    const float* value = values.Find(type);
    return value ? *value : 0;
}

// The tolerance is a millionth of the larger magnitude, with a floor of about 0.00000095. At 100
// it is 0.0001, so 100 and 100.00005 are equal. The floor matters near zero: without it two zeros
// would be compared as 0 < 0 and count as different.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::epsilon());
    return std::abs(a - b) < tolerance;
}

} // namespace

void ClassParameterUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The state is read when the tap comes, not when the handler is subscribed, so a reused
        // view reports the parameter it shows now. The callback is optional.
        if (currentState.OnClick) {
            currentState.OnClick(currentState.UnitInfoParameter, button->GetRect());
        }
    });
}

void ClassParameterUIComponent::OnStateChanges() {
    icon->SetReference(currentState.UnitInfoParameter.Icon);
    text->SetText(currentState.UnitInfoParameter.ValueText);
    if (label) {
        label->SetText(currentState.UnitInfoParameter.Label);
    }
}

void ClassParametersContainerUIComponent::OnStateChanges() {
    // The baseline is converted once per component and kept, while the class's own values are
    // rebuilt on every change.
    if (!baselineParameters) {
        InitInternalState();
    }
    FillClassParameters();
    FillChangedParameters();
    // The loop below uses one index for both the views and changedParameters, so it relies on this
    // call leaving exactly one view per parameter.
    GetOrCreateItemViews(CountOf(changedParameters));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.UnitInfoParameter = changedParameters[static_cast<std::size_t>(index)],
                                       .OnClick = {this, &ClassParametersContainerUIComponent::OnParameterClick}});
    }
}

void ClassParametersContainerUIComponent::InitInternalState() {
    baselineParameters = Rules::ParametersUtils::ConvertToUnitParameters(
        currentState.BattleConfigRegistry->GetSingleton().BaselineBattleParameters);
    classParameters.Clear();
    changedParameters.clear();
}

void ClassParametersContainerUIComponent::FillClassParameters() {
    const Rules::ClassEntry& entry = currentState.ClassConfigRegistry->Get(currentState.ClassId);
    std::vector<Core::StatId> statIds;
    for (const auto& [statId, stat] : *currentState.StatRegistry) {
        statIds.push_back(statId);
    }
    // Every registered stat gets a default entry before the class's stats are added to the map.
    OrderedMap<Core::StatId, Rules::PlayerStatState> stats;
    for (const Core::StatId statId : statIds) {
        stats.Add(statId, Rules::PlayerStatState{});
    }
    Rules::PlayerStatsUtils::AddClassStatsStates(
        currentState.ClassId, statIds, stats, *currentState.PlayerClassStatsState, *currentState.ClassConfigRegistry);

    const auto statBonus = Rules::StatsToParametersUtils::ConvertStatsToParameters(stats, entry.BattleParameters,
                                                                                   *currentState.StatRegistry);
    const auto base = Rules::ParametersUtils::ConvertToUnitParameters(entry.BattleParameters);
    // A class without a recorded rank counts as rank 0.
    const int rank = currentState.PlayerClassState->ClassRanks.GetOrDefault(currentState.ClassId, 0);
    const auto rankBonus = ClassParametersUtils::CollectAllClassRankBonusParameters(entry, rank);

    classParameters.Clear();
    // Going through all types, not just those in base, keeps a parameter that only a bonus
    // supplies. A base of 100 with a rank bonus of 10 and no stat bonus gives 110; a type found in
    // none of the maps is stored as 0.
    for (const UnitParameterType type : Rules::ParametersUtils::AllParameterTypes()) {
        classParameters.Add(type, ValueOr0(base, type) + ValueOr0(rankBonus, type) + ValueOr0(statBonus, type));
    }
}

void ClassParametersContainerUIComponent::FillChangedParameters() {
    changedParameters.clear();
    const Rules::ClassEntry& entry = currentState.ClassConfigRegistry->Get(currentState.ClassId);
    const Rules::WeaponPreset weapons = Rules::InventoryUtils::GetWeaponPreset(
        *currentState.PlayerInventoryState, *currentState.ItemRegistry, *currentState.ItemModifierElementalRegistry);
    // The limit bonus depends on the weapons in the inventory. It is only passed on for display
    // and plays no part in the comparison, so a raised limit alone does not put a parameter on the
    // list.
    const auto limitBonus = ClassParametersUtils::CollectAllClassTalentUpperLimitParameters(
        entry, weapons, *currentState.ClassTalentConfigRegistry, *currentState.WeaponRegistry,
        *currentState.UnitParameterRegistry);
    const UnitParameters::UnitParametersProvider& provider = *currentState.UnitParametersProvider;
    for (const auto& [type, value] : classParameters) {
        if (ApproximatelyEqual(value, ValueOr0(*baselineParameters, type))) {
            continue;
        }
        // A parameter that has no visual entry or no icon is left out even when it differs, since
        // an item is built around its icon.
        const Rules::UnitParameterVisualEntry* visual = provider.TryGetVisualByType(type);
        if (!visual || visual->Icon.AssetGuid().empty()) {
            continue;
        }
        changedParameters.push_back(UnitParameters::UnitParametersInfoUtils::GetParameter(
            type, provider, *currentState.LocalizationProvider, value, value, 0, false, ValueOr0(limitBonus, type)));
    }
}

void ClassParametersContainerUIComponent::OnParameterClick(const UnitInfoParameter& parameter,
                                                           Canvas::RectTransform& rect) {
    if (currentState.OnParameterClick) {
        currentState.OnParameterClick(parameter, rect);
    }
}

} // namespace Orvane::Client::ClassProgress
