/*
 * Turns class level changes and stat point actions into analytics events. One controller compares
 * each new class state with the levels it last saw and reports those that moved. The other answers
 * the stat upgrade and reset events, from the click to the completed reset. Both put the values in
 * member fields first and then call SendEvent() with a lambda that reads those fields, so a field
 * has to be set before the send that uses it.
 */
#include "client/class_level/class_level_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "client/class_level/class_stat_points_utils.h"
#include "client/death/life_cycle_analytics.h"
#include "model/class_level/class_stat_events.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::ClassLevel {

using namespace Analytics::AnalyticsEvents;
namespace Keys = Analytics::AnalyticsParameters;
using Analytics::AnalyticsEventBuilder;

// Takes the present levels as the starting point, so that levels gained earlier are not reported
// as new.
void ClassLevelUpAnalyticsController::Init() {
    lastLevels = playerClassState->ClassLevels;
}

// Compares and remembers in one go, so a second call with the same levels returns nothing. With A
// at 3 and B at 7 remembered, levels of A 4 and B 7 give the single pair (A, 4).
std::vector<std::pair<Core::ClassId, int>>
ClassLevelUpAnalyticsController::GetChangedLevels(const OrderedMap<Core::ClassId, int>& currentLevels) {
    std::vector<std::pair<Core::ClassId, int>> changed;
    for (const auto& [classId, level] : currentLevels) {
        // A reference into the map, so the assignment below updates the remembered level itself.
        int& last = lastLevels[classId];
        if (last != level) {
            changed.emplace_back(classId, level);
            last = level;
        }
    }
    return changed;
}

// The experience is that of the table of the class that rose, which need not be the current class.
void ClassLevelUpAnalyticsController::OnClassStateChanged(const StateChanged<State::PlayerClassState>& change) {
    for (const auto& [classId, level] : GetChangedLevels(change.State->ClassLevels)) {
        newLevel = level;
        // Level 1 has no earlier level to count from. The class is already remembered at this
        // point, so its rise to 2 will be noticed.
        if (level < 2) {
            continue;
        }
        const Rules::ClassLevelExperienceEntry& table =
            Rules::ClassUtils::GetLevelConfigByClass(*classLevelExperienceRegistry, classId, *classConfigRegistry);
        // Asked for the level that was left: on reaching level 5, both the experience and the stat
        // points are looked up with 4.
        experienceDelta = Rules::GetNextLevelExperience(table, level - 1);
        statPointsDelta = Rules::GetClassLevelUpStatPointsDelta(statLevelUpRegistry->GetSingleton(), level - 1);
        // Each rise is reported twice: here with the currency balance, and below as an event with
        // the experience and points gained.
        Analytics->SendLevelUp(classId, level,
                               LifeCycle::Analytics::CurrencyAnalyticsUtils::GetCurrencyBalance(*currencyState));
        SendEvent(EventGroups::ClassLevelUp, Class::ClassLevelUp, [this](AnalyticsEventBuilder& builder) {
            builder.SetCustom(Keys::ClassLevel, newLevel)
                .SetCustom(Keys::ExperienceDelta, experienceDelta)
                .SetCustom(Keys::Stats::StatPoints, statPointsDelta)
                .SetLevel(newLevel);
        });
    }
}

// Worked out anew from the player's state on each call, so the result depends on when it is asked.
int StatAnalyticsController::AvailablePoints(Core::ClassId classId) const {
    return Rules::PlayerClassStatUtils::GetAvailableStatPoints(
        *playerClassStatsState, classId, *playerClassState, *classConfigRegistry, *statLevelUpRegistry, *statRegistry);
}

// Fills statValues with the class's own stat levels, in the order of AllStatIds. A stat without a
// state counts as level 1.
void StatAnalyticsController::SetClassStatValues(Core::ClassId classId) {
    const auto states = Rules::PlayerStatsUtils::GetStatsStates(
        *playerClassStatsState, *playerInventoryState, classId, Rules::StatRegistryUtility::AllStatIds,
        *classConfigRegistry, *itemStatsRegistry, *itemStatEnchantRegistry, *itemModifierStatRegistry);
    for (std::size_t index = 0; index < statValues.size(); ++index) {
        const Rules::PlayerStatState* stat = states.Find(Rules::StatRegistryUtility::AllStatIds[index]);
        statValues[index] = stat ? stat->ClassStatLevel() : std::int16_t{1};
    }
}

// Overwrites the same array with added levels, again in the order of AllStatIds, so it must not
// run before the absolute levels were sent.
void StatAnalyticsController::SetStatDeltas(const OrderedMap<Core::StatId, std::int16_t>& map) {
    for (std::size_t index = 0; index < statValues.size(); ++index) {
        statValues[index] = map.GetOrDefault(Rules::StatRegistryUtility::AllStatIds[index]);
    }
}

void StatAnalyticsController::SetTargetClass(AnalyticsEventBuilder& builder) const {
    builder.SetCustom(Keys::TargetClassId, targetClassId.Value);
}

void StatAnalyticsController::SetClassStatLevels(AnalyticsEventBuilder& builder) const {
    // This order has to match AllStatIds, as values and keys are joined by index alone. Swapping
    // two entries would compile and report one stat under another's name.
    const std::array keys{Keys::Stats::VitValue, Keys::Stats::StrValue, Keys::Stats::DexValue,
                          Keys::Stats::IntValue, Keys::Stats::AgiValue, Keys::Stats::LukValue};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        builder.SetCustom(keys[index], int{statValues[index]});
    }
}

// Used for absolute levels and for added ones alike. What statPoints and statValues mean is
// settled by the caller: points available or points spent.
void StatAnalyticsController::SetLevelUpData(AnalyticsEventBuilder& builder) const {
    builder.SetCustom(Keys::Stats::StatPoints, statPoints);
    SetTargetClass(builder);
    SetClassStatLevels(builder);
}

// Carries the price paid but no stat levels, so costItem has to be set beforehand.
void StatAnalyticsController::SetResetCompletedData(AnalyticsEventBuilder& builder) const {
    builder.SetCustom(Keys::Stats::StatPoints, statPoints)
        .SetCustom(Keys::Stats::CurrencyId, costItem.Id.Value)
        .SetCustom(Keys::Stats::CurrencyValue, std::int64_t{costItem.Count});
    SetTargetClass(builder);
}

// Sent after the levels were dispatched, so the first event carries the levels and points that resulted.
void StatAnalyticsController::OnStatUpgraded(const Model::ClassStatUpgradeCompleted& completed) {
    targetClassId = completed.ClassId;
    statPoints = AvailablePoints(targetClassId);
    SetClassStatValues(targetClassId);
    SendEvent(EventGroups::Stats, Stat::LevelUpResult,
              [this](AnalyticsEventBuilder& builder) { SetLevelUpData(builder); });
    // The second event reuses the same fields for the change itself, so they are refilled only
    // after the first one was sent. Spending 3 points with 2 left over gives 2 in the first event
    // and 3 in this one.
    statPoints = completed.StatPointsSpend;
    SetStatDeltas(completed.StatToAddedLevel);
    SendEvent(EventGroups::Stats, Stat::LevelUpDelta,
              [this](AnalyticsEventBuilder& builder) { SetLevelUpData(builder); });
}

// Reports the points and levels as they stand at the click, before the player has confirmed or
// cancelled.
void StatAnalyticsController::OnResetClicked(const Model::ResetClassStatsInited& inited) {
    targetClassId = inited.ClassId;
    statPoints = AvailablePoints(targetClassId);
    SetClassStatValues(targetClassId);
    SendEvent(EventGroups::Stats, Stat::ResetButtonClicked,
              [this](AnalyticsEventBuilder& builder) { SetLevelUpData(builder); });
}

// Sends the class alone; the points and levels in the fields may stem from an earlier event and
// are not read.
void StatAnalyticsController::OnResetCanceled(const Model::ResetClassStatsCanceled& canceled) {
    targetClassId = canceled.ClassId;
    SendEvent(EventGroups::Stats, Stat::ResetCanceled,
              [this](AnalyticsEventBuilder& builder) { SetTargetClass(builder); });
}

// Listens to the request itself, so it marks the player's decision and not its success, which
// OnResetCompleted() reports.
void StatAnalyticsController::OnResetConfirmed(const Model::ResetClassStatsRequest& request) {
    targetClassId = request.ClassId;
    SendEvent(EventGroups::Stats, Stat::ResetConfirmed,
              [this](AnalyticsEventBuilder& builder) { SetTargetClass(builder); });
}

void StatAnalyticsController::OnResetCompleted(const Model::ClassStatResetCompleted& completed) {
    targetClassId = completed.ClassId;
    // Asked for again instead of reusing the number from the click, so that the event reflects the
    // state at completion.
    statPoints = AvailablePoints(targetClassId);
    costItem = completed.SpendItem;
    SendEvent(EventGroups::Stats, Stat::ResetCompleted,
              [this](AnalyticsEventBuilder& builder) { SetResetCompletedData(builder); });
}

} // namespace Orvane::Client::ClassLevel
