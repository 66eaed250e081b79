#pragma once

#include "rules/quests/quest_registry.h"
#include "state/quests/quests_state.h"

// A quest is done once its progress has reached its goal, even before its completion is announced.
namespace Orvane::Rules::QuestsCoreUtils {

// Null when the player does not have the quest.
const State::QuestState* TryGetQuestState(const State::QuestsState& state, Core::QuestId id);
bool HasQuestState(const State::QuestsState& state, Core::QuestId id);
bool IsSameSource(const State::QuestsState& state, Core::QuestId id, State::QuestSource source);

// Both throw when the player does not have the quest.
int GetQuestProgress(const State::QuestsState& state, Core::QuestId id);
bool IsQuestInited(const State::QuestsState& state, Core::QuestId id);

bool CanBeCompleted(const State::QuestState& questState, const QuestEntry& config);
bool CanQuestBeCompleted(const State::QuestsState& state, Core::QuestId id, const QuestRegistry& registry);
bool AreQuestsCompleted(const State::QuestsState& state, std::span<const Core::QuestId> ids,
                        const QuestRegistry& registry);
int GetCompletedQuestCount(const State::QuestsState& state, std::span<const Core::QuestId> ids,
                           const QuestRegistry& registry);
std::vector<Core::QuestId> GetNotCompletedQuestsBySource(const State::QuestsState& state, State::QuestSource source,
                                                         const QuestRegistry& registry);

} // namespace Orvane::Rules::QuestsCoreUtils
