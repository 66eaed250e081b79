#pragma once

#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

// Which quest the player's own tracking moves on to. (The choice among the sources is in
// model/quests/quest_tracking_runtime_state.h.)
namespace Orvane::Rules::QuestTrackingUtils {

// The player tracks a quest by hand.
inline bool IsValidTacking(const State::QuestTrackingState& state) {
    return state.QuestId.Value != 0;
}

// Some quest of that source is still below its goal.
bool HasQuestsToTrack(State::QuestSource source, const State::QuestsState& quests, const QuestRegistry& registry);

// The battle pass quest to track next while the player tracks one by hand and some are open; otherwise 0.
Core::QuestId GetNextTrackingQuest(const State::QuestsState& quests, const State::QuestTrackingState& tracking,
                                   const State::BattlePassState* battlePass, const QuestRegistry& registry,
                                   const QuestVisualRegistry& visuals, const BattlePassQuestsRegistry& passQuests);

// The source is always the battle pass.
bool TryGetNextQuestSource(const State::QuestsState& quests, const State::QuestTrackingState& tracking,
                           const QuestRegistry& registry, State::QuestSource& source);

} // namespace Orvane::Rules::QuestTrackingUtils
