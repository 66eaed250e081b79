/*
 * Turns a request into an event that adds its notification to the UI queue, with the priority the
 * request carries.
 */
#include "client/quests/collected_quest_item_notification_controller.h"

namespace Orvane::Client::Quests {

void ShowCollectedQuestItemNotificationController::OnShowCollectedQuestItemNotification(
    const Model::ShowCollectedQuestItemNotification& request) {
    // Comes before the queue check, which dereferences the notification.
    if (!request.Notification) {
        return;
    }
    if (Model::UIStateQueueUtils::IsInQueue(*uiStateQueueState, *request.Notification)) {
        return;
    }
    store->Dispatch(
        Model::UIStateAddedToQueueEvent{.Notification = request.Notification, .Priority = request.Priority});
}

} // namespace Orvane::Client::Quests
