/*
 * Answers questions about the quests a player holds by joining two inputs: the state, which has
 * progress and source, and the registry, which has the goals. The lookups go through the state's
 * map by id, and the completion checks all end in CanBeCompleted, so the meaning of "done" is kept
 * in one place. Nothing here changes the state.
 */
#include "rules/quests/quests_core_utils.h"

#include "platform/base/exception.h"

namespace Orvane::Rules::QuestsCoreUtils {

using Core::QuestId;
using State::QuestsState;
using State::QuestState;

// The pointer comes from the state's own map, so don't hold on to it across changes to the quests.
const QuestState* TryGetQuestState(const QuestsState& state, QuestId id) {
    return state.Quests.Find(id);
}

bool HasQuestState(const QuestsState& state, QuestId id) {
    return state.Quests.Contains(id);
}

// False both for a quest of another source and for one the player doesn't have.
bool IsSameSource(const QuestsState& state, QuestId id, State::QuestSource source) {
    const QuestState* quest = TryGetQuestState(state, id);
    return quest && quest->Source == source;
}

int GetQuestProgress(const QuestsState& state, QuestId id) {
    const QuestState* quest = TryGetQuestState(state, id);
    if (!quest) {
        // A quest that is not held is an error here, as returning 0 would look like a quest just
        // started. IsQuestInited throws a different exception type for the same case.
        throw KeyNotFoundException("Active quest not found. QuestId={0}", id);
    }
    return quest->Progress;
}

bool IsQuestInited(const QuestsState& state, QuestId id) {
    const QuestState* quest = TryGetQuestState(state, id);
    if (!quest) {
        throw InvalidOperationException("No active quest found. QuestId={0}", id);
    }
    return quest->IsInited;
}

bool CanBeCompleted(const QuestState& questState, const QuestEntry& config) {
    // Progress may overshoot: 12 of 10 is done. A goal of 0 is met at progress 0.
    return questState.Progress >= config.Goal;
}

bool CanQuestBeCompleted(const QuestsState& state, QuestId id, const QuestRegistry& registry) {
    const QuestState* quest = TryGetQuestState(state, id);
    // The registry is asked only for a quest that the player holds; one that is not held counts as
    // not done.
    return quest && CanBeCompleted(*quest, registry.Get(id));
}

// True for an empty list. A single quest that the player doesn't hold makes it false.
bool AreQuestsCompleted(const QuestsState& state, std::span<const QuestId> ids, const QuestRegistry& registry) {
    return std::ranges::all_of(ids, [&](QuestId id) { return CanQuestBeCompleted(state, id, registry); });
}

// An id that appears twice in the list is counted twice.
int GetCompletedQuestCount(const QuestsState& state, std::span<const QuestId> ids, const QuestRegistry& registry) {
    const auto isDone = [&](QuestId id) { return CanQuestBeCompleted(state, id, registry); };
    return static_cast<int>(std::ranges::count_if(ids, isDone));
}

std::vector<QuestId> GetNotCompletedQuestsBySource(const QuestsState& state, State::QuestSource source,
                                                   const QuestRegistry& registry) {
    std::vector<QuestId> ids;
    for (const auto& [id, quest] : state.Quests) {
        // The source is tested first, so configurations are fetched just for quests of the
        // requested source.
        if (quest.Source == source && !CanBeCompleted(quest, registry.Get(id))) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace Orvane::Rules::QuestsCoreUtils
