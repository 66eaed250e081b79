/*
 * Answers, for the battle pass screens, whether something can be claimed and in which order quests
 * are listed. The functions take the pass and quest states as arguments and combine them with the
 * registries, without keeping anything of their own. Quest checks first pick the day's or the
 * week's set through GetQuestsPreset, then look at each quest's state. A quest without a state
 * counts as claimed throughout, both for claiming and for sorting.
 */
#include "rules/battle_pass/battle_pass_utils.h"

#include <algorithm>

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Rules {

namespace BattlePassUtils {

bool CanCollectAnyReward(const State::BattlePassState& state, const BattlePassLevelsRegistry& levels) {
    if (!State::HasBattlePass(state) || state.Level <= 0) {
        return false;
    }
    const BattlePassLevelsEntry* entry = levels.TryGet(state.CurrentBattlePassId);
    if (!entry) {
        return false;
    }
    // Covers the same levels as BattlePassService::GetAllRewards. At level 3 with free bits 0 and
    // 2 set, index 1 is still open and the answer is true, provided that level has a free reward.
    for (int index = 0; index < std::min(state.Level, CountOf(entry->Levels)); ++index) {
        const BattlePassLevel& level = entry->Levels[index];
        if (level.FreeReward.Value != 0 && !state.FreeRewardsCollectedMask.Contains(index)) {
            return true;
        }
        // Without premium an unclaimed premium reward does not count, even on a reached level.
        if (state.HasPremium && level.PremiumReward.Value != 0 && !state.PremiumRewardsCollectedMask.Contains(index)) {
            return true;
        }
    }
    return false;
}

bool CanCollectAnyQuest(const State::BattlePassState& state, ScreenType targetScreen,
                        const BattlePassQuestsRegistry& passQuests, const QuestRegistry& questRegistry,
                        const State::QuestsState& quests) {
    if (!State::HasBattlePass(state)) {
        return false;
    }
    // Empty when no set is active for the stored day; both checks below are then false.
    const BattlePassQuests preset = BattlePassQuestUtils::GetQuestsPreset(state, targetScreen, passQuests);
    return CanCollectQuestsReward(preset.GetFreeQuestIds(), quests, questRegistry) ||
           (state.HasPremium && CanCollectQuestsReward(preset.GetPremiumQuestIds(), quests, questRegistry));
}

bool CanCollectQuestsReward(const std::vector<Core::QuestId>& questIds, const State::QuestsState& quests,
                            const QuestRegistry& questRegistry) {
    return std::ranges::any_of(questIds, [&](Core::QuestId id) {
        // The state is checked first, so a claimed quest is passed over before its completion is
        // asked for.
        return QuestsCoreUtils::HasQuestState(quests, id) &&
               QuestsCoreUtils::CanQuestBeCompleted(quests, id, questRegistry);
    });
}

bool IsBattlePassScreen(ScreenType type) {
    return type == ScreenType::BattlePassRewards || type == ScreenType::BattlePassDailyQuests ||
           type == ScreenType::BattlePassWeeklyQuests;
}

// `level` is a count, so the highest bit looked at is level - 1. With bits 0 and 2 set, level 1
// gives true and level 3 gives false because of index 1. Unlike CanCollectAnyReward, it knows
// nothing of the rewards themselves: a level without one still needs its bit.
bool IsContainsInMask(Core::Mask64 mask, int level) {
    for (int index = 0; index < level; ++index) {
        if (!mask.Contains(index)) {
            return false;
        }
    }
    return true;
}

} // namespace BattlePassUtils

namespace BattlePassQuestUtils {

BattlePassQuests GetQuestsPreset(const State::BattlePassState& state, ScreenType screenType,
                                 const BattlePassQuestsRegistry& passQuests) {
    // Goes by the day in the state, not by the clock, so a tab shows the new set only after an
    // update has stored the new day.
    const auto active = BattlePassQuestsOperations::TryGetCurrentActiveBattlePassQuests(state.CurrentBattlePassId,
                                                                                        state.Day, passQuests);
    if (!active) {
        return {};
    }
    return screenType == ScreenType::BattlePassWeeklyQuests ? active->WeekQuests : active->DayQuests;
}

namespace {

// A quest without a visual entry gets 0 and so comes before those with a positive order.
int SortingOrder(const QuestVisualRegistry& visuals, Core::QuestId id) {
    const QuestVisualEntry* visual = visuals.TryGet(id);
    return visual ? visual->SortingOrder : 0;
}

} // namespace

// Each step decides only when the two quests differ in it, and otherwise leaves it to the next. An
// open free quest thus precedes a claimed premium one, while of two open quests an unfinished
// premium one precedes a completed free one. Equal quests give false in both directions, which
// sorting requires; keep that when adding a step.
bool CompareQuests(const QuestRegistry& questRegistry, const QuestVisualRegistry& visuals,
                   const State::QuestsState& state, const BattlePassQuests& quests, Core::QuestId questId1,
                   Core::QuestId questId2) {
    const bool hasState1 = !IsRewardReceived(state, questId1);
    const bool hasState2 = !IsRewardReceived(state, questId2);
    if (hasState1 != hasState2) {
        return hasState1;
    }
    const bool premium1 = HasPremiumQuest(quests, questId1);
    const bool premium2 = HasPremiumQuest(quests, questId2);
    if (premium1 != premium2) {
        return premium1;
    }
    // Both flags have the same hasState here. For two claimed quests both are false, and the
    // visual order decides.
    const bool done1 = hasState1 && QuestsCoreUtils::CanQuestBeCompleted(state, questId1, questRegistry);
    const bool done2 = hasState2 && QuestsCoreUtils::CanQuestBeCompleted(state, questId2, questRegistry);
    if (done1 != done2) {
        return done1;
    }
    return SortingOrder(visuals, questId1) < SortingOrder(visuals, questId2);
}

std::vector<BattlePassQuestConfig> GetSortedQuests(const BattlePassQuests& quests, const QuestVisualRegistry& visuals,
                                                   const QuestRegistry& questRegistry,
                                                   const State::QuestsState& state) {
    std::vector<BattlePassQuestConfig> sorted = quests.GetAllQuests();
    // Quests that tie in every step, such as two without a visual entry, keep their order from
    // GetAllQuests.
    StableSort(sorted, [&](const BattlePassQuestConfig& first, const BattlePassQuestConfig& second) {
        return CompareQuests(questRegistry, visuals, state, quests, first.QuestId, second.QuestId);
    });
    return sorted;
}

bool HasPremiumQuest(const BattlePassQuests& quests, Core::QuestId id) {
    return quests.TryGetPremiumQuest(id) != nullptr;
}

// A quest that was never handed out has no state either and reads as received.
bool IsRewardReceived(const State::QuestsState& state, Core::QuestId id) {
    return !QuestsCoreUtils::HasQuestState(state, id);
}

} // namespace BattlePassQuestUtils

// The qualified name ties this definition to the header's declaration and lets IsSuitableReward be
// found without its namespace. Pass side, level and reward index must all match one element; an
// empty list highlights nothing.
bool BattlePassVisualRegistryExtensions::IsHighlightingReward(const BattlePassVisualEntry& entry, bool isPremium,
                                                              int levelIndex, int rewardIndex) {
    return std::ranges::any_of(entry.HighlightingRewardElements, [&](const BattlePassRewardElement& element) {
        return IsSuitableReward(element, isPremium, levelIndex, rewardIndex);
    });
}

} // namespace Orvane::Rules
