/*
 * Holds lines of the player and of characters until the game is in view, then dispatches them to
 * the store as chat messages. Adding a line, a change of a watched state and the end of the
 * arrival all lead to TryShow, which either says everything that waits or leaves it for the next
 * call. IsViewFree gives the verdict from the arrival, the screen, the notification, the queue and
 * the tutorial tip.
 */
#include "client/scenarios/player_in_game_message.h"

#include <algorithm>
#include <utility>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/tutorial/tutorial_overlay.h"
#include "model/npcs/npc_messages_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Client::Scenarios {

using Rules::NotificationType;

void PlayerInGameMessageController::Init() {
    // Without a load state there is no load to wait for, so the arrival starts settling at once.
    if (!loadState || loadState->IsGameLogicLoaded) {
        settling = SettleArrival();
    }
}

void PlayerInGameMessageController::AddMessage(Core::UILocalizationId content) {
    // One slot only: a second message added before the first is shown replaces it.
    lastMessageId = content;
    TryShow();
}

void PlayerInGameMessageController::AddNpcMessage(Core::NpcId npc, Core::UILocalizationId content) {
    npcMessageIds.Set(npc, content);
    TryShow();
}

void PlayerInGameMessageController::OnLoadChanged(const StateChanged<Model::LoadOperationsState>&) {
    if (!loadState->IsGameLogicLoaded) {
        hasArrived = false;
        // Stopped so that a wait begun under the previous load cannot mark the next one as
        // arrived.
        settling.Stop();
        return;
    }
    // Other changes of the load state may come while the two frames pass or after them; they must
    // not start the wait again.
    if (!hasArrived && !settling.IsRunning()) {
        settling = SettleArrival();
    }
}

Routine PlayerInGameMessageController::SettleArrival() {
    co_await NextFrame();
    co_await NextFrame();
    hasArrived = true;
    TryShow();
}

void PlayerInGameMessageController::TryShow() {
    if ((!lastMessageId && npcMessageIds.Count() == 0) || !IsViewFree()) {
        return;
    }
    if (lastMessageId) {
        const Core::UILocalizationId message = *lastMessageId;
        // Emptied before the dispatch, so that a TryShow called in the course of it does not say
        // the line twice.
        lastMessageId.reset();
        store->Dispatch(Battle::UnitLastChatMessageChangedEvent{
            .Id = playerInGameState->Id,
            .Message = {.Text = localizationProvider->GetLocalizedString(message), .Time = timeProvider->Current()}});
    }
    // Taken out whole first: a line added during the dispatches lands in the emptied map and does
    // not disturb this loop.
    const OrderedMap<Core::NpcId, Core::UILocalizationId> lines = std::move(npcMessageIds);
    npcMessageIds.Clear();
    for (const auto& [npc, line] : lines) {
        store->Dispatch(Model::NpcMessageChangedEvent{
            .NpcId = npc,
            .Message = {.Text = localizationProvider->GetLocalizedString(line), .Time = DateTime::UtcNow()}});
    }
}

namespace {

// The diary's small notices leave the game in view; anything else covers it.
bool LeavesTheGameInView(NotificationType notification) {
    switch (notification) {
    case NotificationType::None:
    case NotificationType::DiaryStageCompletedNew:
    case NotificationType::DiaryQuestChainCompleted:
    case NotificationType::DiaryQuestItemCollected:
        return true;
    default:
        return false;
    }
}

// An entry with neither screen nor notification passes, as does one with DiaryQuestItemCollected;
// any screen blocks.
bool LeavesTheGameInView(const Model::UIStateQueueState::UIScreenState& queued) {
    return !queued.Screen && (!queued.Notification || LeavesTheGameInView(*queued.Notification));
}

} // namespace

bool PlayerInGameMessageController::IsViewFree() const {
    if (!hasArrived || screenState->ActiveScreen != Rules::ScreenType::None ||
        !LeavesTheGameInView(notificationState->ActiveNotification) || IsTipCovering()) {
        return false;
    }
    if (!queueState) {
        return true;
    }
    // Every waiting entry counts, not just the next: one covering window anywhere in the queue
    // holds the lines back.
    const auto& queued = queueState->SortedScreens;
    return (!queueState->ActiveScreen || LeavesTheGameInView(*queueState->ActiveScreen)) &&
           std::ranges::all_of(queued, [](const auto& entry) { return LeavesTheGameInView(entry); });
}

// The step the overlay shows now, when it darkens the game round its target: one whose target is not on screen yet,
// or cannot be pressed, or that waits for the player to stand somewhere or pick a foe, is not shown and covers nothing.
bool PlayerInGameMessageController::IsTipCovering() const {
    // The tutorial states are optional, and with any of these three absent no tip can be worked
    // out.
    if (!tutorialSteps || !tutorialAreas || !tutorialStepRegistry) {
        return false;
    }
    const Core::TutorialStepId step = Model::TutorialUtils::GetSuitableStep(
        *tutorialSteps, screenState->ActiveScreen, notificationState->ActiveNotification, *tutorialStepRegistry);
    const Rules::TutorialStepEntry* entry = tutorialStepRegistry->TryGet(step);
    return entry && entry->BlockScreen && tutorialAreas->ActiveProviders.Find(step) &&
           !tutorialAreas->IsUnpressable(step) &&
           Tutorial::IsStepShownInContext(*entry, screenState->ActiveScreen, notificationState->ActiveNotification,
                                          interactionTarget.Get(), attackTarget.Get());
}

} // namespace Orvane::Client::Scenarios
