#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "model/match/battle_exit_events.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::Client::Screens {

// Opens the queued screens and windows one at a time, each once the player has no screen and no window open, and
// waits until the player has closed it.
class UIStateQueueController final : public ObjectComponent {
public:
    // Looks at the queue again in the next update.
    void SetDirty();

private:
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Listen();

    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { SetDirty(); }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { SetDirty(); }
    void OnQueueChanged(const StateChanged<Model::UIStateQueueState>&) { SetDirty(); }
    void OnExitBattle(const Model::ExitBattle&);

    void TakeTurn();
    void UpdateIfDirty();
    void RefreshQueuedScreen();
    void AskShowQueuedScreen();
    bool IsScreenActive(const Model::UIStateQueueState::UIScreenState& entry) const;

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Model::UIStateQueueState> queueState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<UI::UIUpdateController> updateController;

    bool isDirty = false;
    UI::UITurn turn;

    ORVANE_FIELDS(store, screenState, notificationState, queueState, loadCompleted, updateController)
    ORVANE_HANDLERS(OnScreenChanged, OnNotificationChanged, OnQueueChanged, OnExitBattle)
};

} // namespace Orvane::Client::Screens
