/*
 * Moves tracking on when the rules pick a different quest: the tracked id and the quest states go
 * to GetNextTrackingQuest, and a changed answer goes to the store.
 */
#include "client/quests/auto_tracking_controller.h"

#include "rules/quests/quest_tracking_utils.h"

namespace Orvane::Client::Quests {

void AutoTrackingController::UpdateQuestTracking() {
    const Core::QuestId tracked = questTrackingState->QuestId;
    if (tracked.Value == 0) {
        return;
    }
    const State::BattlePassState* battlePass = battlePassState.Get();
    const Core::QuestId next = Rules::QuestTrackingUtils::GetNextTrackingQuest(
        *questsState, *questTrackingState, battlePass, *questRegistry, *questVisualRegistry, *battlePassQuestsRegistry);
    // An unchanged answer dispatches nothing, so repeated quest changes cause no needless tracking
    // events.
    if (next != tracked) {
        store->Dispatch(State::TargetQuestChangedEvent{.QuestId = next});
    }
}

} // namespace Orvane::Client::Quests
