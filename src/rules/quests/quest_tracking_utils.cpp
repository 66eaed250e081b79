/*
 * Answers where the player's manual tracking can go next, which here is always a battle pass
 * quest. Both lookups share the same gate: a quest must be tracked by hand and an unfinished
 * battle pass quest must exist. The choice of the quest itself is left to
 * ClientCoreBattlePassUtils.
 */
#include "rules/quests/quest_tracking_utils.h"

#include "rules/battle_pass/client_core_battle_pass_utils.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Rules::QuestTrackingUtils {

// A quest at or above its goal doesn't count, so a source whose quests are all done gives false,
// just as one without quests does.
bool HasQuestsToTrack(State::QuestSource source, const State::QuestsState& quests, const QuestRegistry& registry) {
    return !QuestsCoreUtils::GetNotCompletedQuestsBySource(quests, source, registry).empty();
}

Core::QuestId GetNextTrackingQuest(const State::QuestsState& quests, const State::QuestTrackingState& tracking,
                                   const State::BattlePassState* battlePass, const QuestRegistry& registry,
                                   const QuestVisualRegistry& visuals, const BattlePassQuestsRegistry& passQuests) {
    // The cheap check on the tracked id comes first, so the quests are not searched when nothing
    // is tracked.
    if (!IsValidTacking(tracking) || !HasQuestsToTrack(State::QuestSource::BattlePass, quests, registry)) {
        return {};
    }
    return ClientCoreBattlePassUtils::GetNextBattlePassQuest(tracking, quests, battlePass, registry, visuals,
                                                             passQuests);
}

bool TryGetNextQuestSource(const State::QuestsState& quests, const State::QuestTrackingState& tracking,
                           const QuestRegistry& registry, State::QuestSource& source) {
    // Set before the check, so source is overwritten even when the result is false; callers must
    // go by the returned value.
    source = State::QuestSource::BattlePass;
    return IsValidTacking(tracking) && HasQuestsToTrack(State::QuestSource::BattlePass, quests, registry);
}

} // namespace Orvane::Rules::QuestTrackingUtils
