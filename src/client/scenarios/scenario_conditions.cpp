/*
 * Judges the conditions that need more than a single comparison, from the player's location,
 * quests and diaries. For quests, the diary that holds the quest is looked up first, and its
 * progress decides whether the quest is done. The answers are computed afresh on each call and
 * change nothing.
 */
#include "client/scenarios/scenario_conditions.h"

#include "rules/diaries/diary_rewards.h"
#include "rules/quests/quest_parameters.h"

namespace Orvane::Client::Scenarios {

bool CurrentLocationCondition::IsSatisfied(const Rules::CurrentLocationParameters& parameters) {
    // With locations 4 and 7 listed, 7 passes and 5 fails; an empty list passes both. An open
    // global map fails them all.
    return !playerLocationState->IsGlobalMapActive &&
           Rules::IsEmptyOrContains(parameters.Locations, playerLocationState->CurrentLocationId);
}

bool HasActiveQuestCondition::IsSatisfied(const Rules::HasActiveQuestConditionParameters& parameters) {
    if (const std::optional<Core::DiaryId> diary = diariesProvider->TryGetDiaryByQuest(parameters.QuestId)) {
        const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, *diary);
        // A diary without progress counts as not active, even if the player holds the quest.
        if (!progress ||
            Rules::DiaryQuestUtils::IsDiaryQuestCompleted(parameters.QuestId, *diariesProvider, *progress)) {
            return false;
        }
    }
    // A quest outside the diaries is judged by holding it alone.
    return questsState->Quests.Contains(parameters.QuestId);
}

// This is not the opposite of HasActiveQuestCondition: both are false for a diary quest that is
// neither done nor held, and a quest outside the diaries can never pass here.
bool HasCompletedDiaryQuestCondition::IsSatisfied(const Rules::HasCompletedDiaryQuestConditionParameters& parameters) {
    const std::optional<Core::DiaryId> diary = diariesProvider->TryGetDiaryByQuest(parameters.QuestId);
    if (!diary) {
        return false;
    }
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, *diary);
    return progress && Rules::DiaryQuestUtils::IsDiaryQuestCompleted(parameters.QuestId, *diariesProvider, *progress);
}

} // namespace Orvane::Client::Scenarios
