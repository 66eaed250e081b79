#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/quests/collected_quest_item_notification.h"
#include "model/screens/ui_state_queue_state.h"

namespace Orvane::Client::Quests {

// Puts the window of a collected quest item into the screen queue, once however often it is asked for.
class ShowCollectedQuestItemNotificationController final : public ObjectComponent {
    void OnShowCollectedQuestItemNotification(const Model::ShowCollectedQuestItemNotification& request);

    Need<IStore> store;
    Need<Model::UIStateQueueState> uiStateQueueState;

    ORVANE_FIELDS(store, uiStateQueueState)
    ORVANE_HANDLERS(OnShowCollectedQuestItemNotification)
};

} // namespace Orvane::Client::Quests
