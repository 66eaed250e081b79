#pragma once

#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

// What the client reads of the battle pass to choose the quest that the tracker follows.
namespace Orvane::Rules::ClientCoreBattlePassUtils {

bool ContainsQuest(const BattlePassQuests& quests, Core::QuestId id);

// A claimed battle pass quest has lost its state.
bool IsRewardReceived(const State::QuestsState& state, Core::QuestId id);

// The tracking order: today's quests, then this week's; within a set the free ones first; then those with a state,
// those that can be completed, and the visual order.
bool CompareQuests(const QuestRegistry& questRegistry, const QuestVisualRegistry& visuals,
                   const State::QuestsState& state, const BattlePassQuests& dayQuests,
                   const BattlePassQuests& weekQuests, Core::QuestId x, Core::QuestId y);

// 0 when there is nothing to track. The tracked quest stays while it is open and belongs to today or this week.
Core::QuestId GetNextBattlePassQuest(const State::QuestTrackingState& tracking, const State::QuestsState& quests,
                                     const State::BattlePassState* battlePass, const QuestRegistry& questRegistry,
                                     const QuestVisualRegistry& visuals, const BattlePassQuestsRegistry& passQuests);

} // namespace Orvane::Rules::ClientCoreBattlePassUtils
