#pragma once

#include <deque>

#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::Npc {

// The client's dialogue service: one dialogue on screen, the others waiting behind it in the order they came.
class DialogueOrchestratorService final : public Data, public Model::IDialogueService {
public:
    DialogueOrchestratorService(Ref<IStore> store, Ref<Model::NPCDialogueState> state);

    void AddDialogue(Model::DialogueParameters parameters) override;
    // Opens at once; a different one that was open waits at the head of the queue.
    void ForceDialogue(Model::DialogueParameters parameters) override;
    // The one on screen is done: the next waiting one, or none.
    void CompleteDialogue();
    void ClearAndCloseDialogue();

    int QueuedCount() const { return static_cast<int>(queue.size()); }

private:
    Ref<IStore> store;
    Ref<Model::NPCDialogueState> state;
    std::deque<Model::DialogueParameters> queue;
};

// Opens the dialogue screen while a dialogue is open and nothing else covers the world, and gives the screen back
// when the dialogue closes.
class ShowNpcDialogueController final : public ObjectComponent {
public:
    bool HasDialogue() const;
    bool IsScreenStateAvailableForDialogue() const;
    void ShowDialogueScreen();
    void HideDialogueScreen();

private:
    void Init() override { TryShowDialogue(); }
    void OnDialogueChanged(const StateChanged<Model::NPCDialogueState>&);
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { TryShowDialogue(); }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { TryShowDialogue(); }
    void TryShowDialogue();

    Need<IStore> store;
    Need<Model::NPCDialogueState> dialogue;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Rules::ScreenType lastScreenType = Rules::ScreenType::None;

    ORVANE_FIELDS(store, dialogue, screenState, notificationState)
    ORVANE_HANDLERS(OnDialogueChanged, OnScreenChanged, OnNotificationChanged)
};

} // namespace Orvane::Client::Npc
