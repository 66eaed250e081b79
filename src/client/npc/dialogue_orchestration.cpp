/*
 * Decides which dialogue is open and when its screen shows. The service puts dialogues into
 * NPCDialogueState by events and keeps the waiting ones in its queue. The controller watches that
 * state, along with the screen and the notification, and switches the active screen to match. The
 * two do not call each other; they meet in the state.
 */
#include "client/npc/dialogue_orchestration.h"

namespace Orvane::Client::Npc {

DialogueOrchestratorService::DialogueOrchestratorService(Ref<IStore> store, Ref<Model::NPCDialogueState> state)
    : store(std::move(store)), state(std::move(state)) {}

void DialogueOrchestratorService::AddDialogue(Model::DialogueParameters parameters) {
    if (state->DialogueParameters) {
        queue.push_back(std::move(parameters));
        return;
    }
    // With no dialogue open, ForceDialogue has nothing to displace and simply opens this one.
    ForceDialogue(std::move(parameters));
}

void DialogueOrchestratorService::ForceDialogue(Model::DialogueParameters parameters) {
    // The forced one takes the screen; the one it displaces comes back next, so that two forced at one arrival (and
    // each stored as told) are both seen.
    if (state->DialogueParameters && *state->DialogueParameters != parameters) {
        // With A open and B waiting, forcing C shows C and leaves A, B in the queue. Forcing the
        // dialogue that is already open queues nothing.
        queue.push_front(*state->DialogueParameters);
    }
    store->Dispatch(Model::NpcDialogueChangedEvent{.Parameters = std::move(parameters)});
}

void DialogueOrchestratorService::CompleteDialogue() {
    if (queue.empty()) {
        Model::NpcDialoguesUtil::HideNpcDialogue(*store);
        return;
    }
    // Taken off the queue before the dispatch, so that anything reacting to the event finds the
    // queue without it.
    Model::DialogueParameters next = std::move(queue.front());
    queue.pop_front();
    store->Dispatch(Model::NpcDialogueChangedEvent{.Parameters = std::move(next)});
}

void DialogueOrchestratorService::ClearAndCloseDialogue() {
    queue.clear();
    Model::NpcDialoguesUtil::HideNpcDialogue(*store);
}

bool ShowNpcDialogueController::HasDialogue() const {
    return dialogue->DialogueParameters.has_value();
}

bool ShowNpcDialogueController::IsScreenStateAvailableForDialogue() const {
    // The dialogue's own screen fails this test too, so an open dialogue is not opened again and
    // lastScreenType is not overwritten with NpcDialogue.
    return screenState->ActiveScreen == Rules::ScreenType::None &&
           notificationState->ActiveNotification != Rules::NotificationType::EnterRewards;
}

void ShowNpcDialogueController::ShowDialogueScreen() {
    lastScreenType = screenState->ActiveScreen;
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::NpcDialogue});
}

void ShowNpcDialogueController::HideDialogueScreen() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = lastScreenType});
}

void ShowNpcDialogueController::TryShowDialogue() {
    if (HasDialogue() && IsScreenStateAvailableForDialogue()) {
        ShowDialogueScreen();
    }
}

void ShowNpcDialogueController::OnDialogueChanged(const StateChanged<Model::NPCDialogueState>&) {
    // Noted before TryShowDialogue, which may itself change the active screen.
    const Rules::ScreenType noted = screenState->ActiveScreen;
    TryShowDialogue();
    // The screen is given back only if the dialogue's screen was the active one; a screen that has
    // since taken its place is left alone.
    if (!HasDialogue() && noted == Rules::ScreenType::NpcDialogue) {
        HideDialogueScreen();
    }
}

} // namespace Orvane::Client::Npc
