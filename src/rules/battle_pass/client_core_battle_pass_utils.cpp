/*
 * Chooses the battle pass quest that the tracker follows. GetNextBattlePassQuest takes the sets of
 * the stored day and the open quests of the pass, keeps the tracked quest if it still fits, and
 * otherwise sorts the open ones with CompareQuests and returns the first. The order differs from
 * that of BattlePassQuestUtils: here free quests come before premium ones, and that is settled
 * before the state is looked at.
 */
#include "rules/battle_pass/client_core_battle_pass_utils.h"

#include <algorithm>

#include "platform/base/collections/sort.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Rules::ClientCoreBattlePassUtils {

namespace {

bool Contains(const std::vector<BattlePassQuestConfig>& list, Core::QuestId id) {
    return std::ranges::any_of(list, [&](const BattlePassQuestConfig& quest) { return quest.QuestId == id; });
}

int SortingOrder(const QuestVisualRegistry& visuals, Core::QuestId id) {
    const QuestVisualEntry* visual = visuals.TryGet(id);
    return visual ? visual->SortingOrder : 0;
}

} // namespace

bool ContainsQuest(const BattlePassQuests& quests, Core::QuestId id) {
    return Contains(quests.FreeQuests, id) || Contains(quests.PremiumQuests, id);
}

bool IsRewardReceived(const State::QuestsState& state, Core::QuestId id) {
    return !QuestsCoreUtils::HasQuestState(state, id);
}

// The first difference decides, so a premium quest of the day precedes a free one of the week.
// Equal quests must give false both ways for the sort to work.
bool CompareQuests(const QuestRegistry& questRegistry, const QuestVisualRegistry& visuals,
                   const State::QuestsState& state, const BattlePassQuests& dayQuests,
                   const BattlePassQuests& weekQuests, Core::QuestId x, Core::QuestId y) {
    const bool xDaily = ContainsQuest(dayQuests, x);
    const bool yDaily = ContainsQuest(dayQuests, y);
    if (xDaily != yDaily) {
        return xDaily;
    }
    // Reached with both quests in the day's set or both outside it. A quest listed in both sets
    // counts as daily.
    if (!xDaily) {
        const bool xWeekly = ContainsQuest(weekQuests, x);
        const bool yWeekly = ContainsQuest(weekQuests, y);
        if (xWeekly != yWeekly) {
            return xWeekly;
        }
    }
    // Two quests that are in neither set also get the week's set. Neither is found in it, so they
    // are compared by state, completion and visual order.
    const BattlePassQuests& set = xDaily ? dayQuests : weekQuests;
    const bool xFree = Contains(set.FreeQuests, x);
    const bool yFree = Contains(set.FreeQuests, y);
    if (xFree != yFree) {
        return xFree;
    }
    const bool xHasState = !IsRewardReceived(state, x);
    const bool yHasState = !IsRewardReceived(state, y);
    if (xHasState != yHasState) {
        return xHasState;
    }
    const bool xCompletable = xHasState && QuestsCoreUtils::CanQuestBeCompleted(state, x, questRegistry);
    const bool yCompletable = yHasState && QuestsCoreUtils::CanQuestBeCompleted(state, y, questRegistry);
    if (xCompletable != yCompletable) {
        return xCompletable;
    }
    return SortingOrder(visuals, x) < SortingOrder(visuals, y);
}

Core::QuestId GetNextBattlePassQuest(const State::QuestTrackingState& tracking, const State::QuestsState& quests,
                                     const State::BattlePassState* battlePass, const QuestRegistry& questRegistry,
                                     const QuestVisualRegistry& visuals, const BattlePassQuestsRegistry& passQuests) {
    if (!battlePass) {
        return {};
    }
    const auto sets = BattlePassQuestsOperations::TryGetCurrentActiveBattlePassQuests(battlePass->CurrentBattlePassId,
                                                                                      battlePass->Day, passQuests);
    if (!sets) {
        return {};
    }
    std::vector<Core::QuestId> open =
        QuestsCoreUtils::GetNotCompletedQuestsBySource(quests, State::QuestSource::BattlePass, questRegistry);
    const Core::QuestId tracked = tracking.QuestId;
    // Checked before sorting, so the tracker does not jump to another quest just because that one
    // ranks higher. A tracked quest of neither set is not kept by this check and has to compete
    // with the others below.
    if (std::ranges::find(open, tracked) != open.end() &&
        (ContainsQuest(sets->DayQuests, tracked) || ContainsQuest(sets->WeekQuests, tracked))) {
        return tracked;
    }
    // Must come before front(), which is undefined on an empty vector.
    if (open.empty()) {
        return {};
    }
    // Open quests of neither set are not filtered out; they sort behind those of the day and the
    // week.
    StableSort(open, [&](Core::QuestId x, Core::QuestId y) {
        return CompareQuests(questRegistry, visuals, quests, sets->DayQuests, sets->WeekQuests, x, y);
    });
    return open.front();
}

} // namespace Orvane::Rules::ClientCoreBattlePassUtils
