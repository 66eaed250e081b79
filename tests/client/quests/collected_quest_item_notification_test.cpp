/*
 * Checks how a request to show a collected quest item notification becomes an entry of the UI
 * queue. The request is sent to the group, the controller added by the fixture handles it, and the
 * tests read the outcome from SortedScreens in the store, which must be initialized first.
 */
#include <gtest/gtest.h>

#include "client/quests/collected_quest_item_notification_controller.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Rules::NotificationType;

struct CollectedQuestItemNotification : Testing::ContainerTest {
    CollectedQuestItemNotification() {
        store->Dispatch(InitializeState::Of<Model::UIStateQueueState>());
        Add<ShowCollectedQuestItemNotificationController>();
    }

    const std::vector<Model::UIStateQueueState::UIScreenState>& Queue() const {
        return store->Get<Model::UIStateQueueState>()->SortedScreens;
    }
};

TEST_F(CollectedQuestItemNotification, QueuesTheNotificationOnceWithItsPriorityAndNoScreen) {
    // One below the largest 32-bit int; it must reach the queue unchanged.
    constexpr int Priority = 2147483646;
    auto request =
        Model::ShowCollectedQuestItemNotification::WithValues(NotificationType::DiaryQuestItemCollected, Priority);
    // The request names a screen, but the queued entry must have none.
    request.Screen = Rules::ScreenType::Diary;
    group->Send(request);
    // An equal request while the first still waits adds no second entry.
    group->Send(request);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].Notification, NotificationType::DiaryQuestItemCollected);
    EXPECT_EQ(Queue()[0].Screen, std::nullopt);
    EXPECT_EQ(Queue()[0].Priority, Priority);
}

TEST_F(CollectedQuestItemNotification, IgnoresARequestWithoutNotificationAndOneAlreadyShowing) {
    group->Send(Model::ShowCollectedQuestItemNotification::Instance());
    EXPECT_TRUE(Queue().empty());
    // Activating takes the added entry out of the queue and makes it the one showing. The queue is
    // then empty, so only a check against what is showing can turn the next request away.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::DiaryQuestItemCollected},
                    Model::UIStateActivatedEvent{});
    group->Send(Model::ShowCollectedQuestItemNotification::WithValues(NotificationType::DiaryQuestItemCollected, 5));
    EXPECT_TRUE(Queue().empty());
}

} // namespace
} // namespace Orvane::Client::Quests
