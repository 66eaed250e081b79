/*
 * The queue's order and life cycle are tested through the store alone, without any window, and
 * after that the rule that lets a tutorial step hold the back key. Entries are added by events,
 * the controller opens one when a frame is stepped, and the tests close it by dispatching changes
 * back to None. An entry ends on one frame and the next opens on a later one, so the number of
 * steps matters. The back key fixture steps no frames, because its controller answers during the
 * dispatch.
 */
#include <limits>

#include "client/screens/module.h"
#include "client/screens/ui_state_queue_controller.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Screens {
namespace {

using Model::UIStateAddedToQueueEvent;
using Rules::NotificationType;
using Rules::ScreenType;

struct ScreenQueue : Testing::UITest {
    ScreenQueue() {
        TypeRegistry::AddModule("orvane.client.screens", &RegisterScreenTypes);
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::UIStateQueueState>());
        group->Define(Model::LoadCompleted::Instance());
        controller = Add<UIStateQueueController>();
        StepFrame();
    }

    ScreenType Screen() { return store->Get<Model::ScreenState>()->ActiveScreen; }
    NotificationType Notification() { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Events without values set both the screen and the notification to None. Two frames are
    // needed after that: one in which the open entry ends and one in which the next opens.
    void CloseAll() {
        store->Dispatch(Model::ActiveScreenChangedEvent{}, Model::ActiveNotificationChangedEvent{});
        StepFrame();
        StepFrame();
    }

    Handle<UIStateQueueController> controller;
};

TEST_F(ScreenQueue, OpensOneEntryAtATimeByPriorityOverTheWholeRange) {
    // The ends of the int range are used because an order found by subtracting priorities would
    // overflow here, as Largest - Smallest does not fit an int.
    constexpr int Largest = std::numeric_limits<int>::max();
    constexpr int Smallest = std::numeric_limits<int>::min();
    // Added out of order on purpose. By priority EnterRewards comes first, then Shop one below it,
    // and Diary last; Gift and RateUs tie at 0 and keep the order in which they were added.
    store->Dispatch(UIStateAddedToQueueEvent{.Screen = ScreenType::Diary, .Priority = Smallest},
                    UIStateAddedToQueueEvent{.Notification = NotificationType::Gift, .Priority = 0},
                    UIStateAddedToQueueEvent{.Notification = NotificationType::RateUs, .Priority = 0},
                    UIStateAddedToQueueEvent{.Screen = ScreenType::Shop, .Priority = Largest - 1},
                    UIStateAddedToQueueEvent{.Screen = ScreenType::EnterRewards,
                                             .Notification = NotificationType::EnterRewards,
                                             .Priority = Largest});
    StepFrame();
    EXPECT_EQ(Screen(), ScreenType::EnterRewards);
    EXPECT_EQ(Notification(), NotificationType::EnterRewards);
    // The open entry still counts as queued, not just those that wait.
    EXPECT_TRUE(Model::UIStateQueueUtils::IsInQueue(*store->Get<Model::UIStateQueueState>(), ScreenType::EnterRewards));

    // Closing only the window closes the entry.
    store->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrame();
    // This ActiveScreen is the queue's open entry, not the screen on show. The entry had both a
    // screen and a window, and losing one of them ends it while the screen stays.
    EXPECT_FALSE(store->Get<Model::UIStateQueueState>()->ActiveScreen);
    EXPECT_EQ(Screen(), ScreenType::EnterRewards);
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None) << "nothing opens over a screen that is still open";

    std::vector<std::string> opened;
    // The first pass closes the EnterRewards screen left over from above, which lets Shop open;
    // the later passes each close what the pass before opened.
    for (int entry = 0; entry < 4; ++entry) {
        CloseAll();
        opened.push_back(EnumToString(Screen()) + "/" + EnumToString(Notification()));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Shop/None", "None/Gift", "None/RateUs", "Diary/None"}));
    CloseAll();
    EXPECT_EQ(Screen(), ScreenType::None);
}

TEST_F(ScreenQueue, WaitsForAClearScreenAndForgetsAllWhenTheBattleIsLeft) {
    // Settings is opened directly and not by the queue, yet it holds Gift back. The empty entry
    // has the same default priority as Gift and stays behind it, so something is still waiting
    // when the battle is left.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Settings},
                    UIStateAddedToQueueEvent{.Notification = NotificationType::Gift}, UIStateAddedToQueueEvent{});
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
    CloseAll();
    EXPECT_EQ(Notification(), NotificationType::Gift);

    group->Send(Model::ExitBattle::Instance());
    // Read after the event, so it shows both the open entry and the waiting one gone.
    const auto queue = store->Get<Model::UIStateQueueState>();
    EXPECT_TRUE(queue->SortedScreens.empty());
    EXPECT_FALSE(queue->ActiveScreen);
    EXPECT_FALSE(Model::UIStateQueueUtils::IsInQueue(*queue, NotificationType::Gift));

    // The queue is empty by now, so there is no entry for this event to make active.
    store->Dispatch(Model::UIStateActivatedEvent{});
    EXPECT_FALSE(queue->ActiveScreen);
}

TEST_F(ScreenQueue, AnEntryWithNothingToOpenStaysOpenUntilCleared) {
    // Both have the default priority, so the empty entry is taken first. An entry ends when what
    // it opened is closed, and this one opened nothing, so Shop still waits after three frames.
    store->Dispatch(UIStateAddedToQueueEvent{}, UIStateAddedToQueueEvent{.Screen = ScreenType::Shop});
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame();
    }
    EXPECT_TRUE(store->Get<Model::UIStateQueueState>()->ActiveScreen);
    EXPECT_EQ(Screen(), ScreenType::None);
}

} // namespace
} // namespace Orvane::Client::Screens

#include "client/screens/back_navigation.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Screens {
namespace {

struct BackAvailability : Testing::UITest {
    BackAvailability() {
        TypeRegistry::AddModule("orvane.client.screens", &RegisterScreenTypes);
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<Model::ActiveTutorialStepsState>());
        // The key 5 is the StepId the test activates. The step blocks, but its condition names the
        // Shop screen, so it has no hold elsewhere.
        group->Define(Testing::MakeRegistry<Rules::TutorialStepRegistry>(
            R"({"5": {"BlockScreen": true, "Conditions": {"Screens": ["Shop"]}}})"));
        Add<BackActionAvailableController>();
    }

    bool Available() { return store->Get<Model::BackTraceState>()->BackActionAvailable; }
};

TEST_F(BackAvailability, TheTutorialHoldsTheBackKeyOnItsScreen) {
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Core::TutorialStepId{5}});
    EXPECT_TRUE(Available()) << "the step does not accept the world view";
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Shop});
    EXPECT_FALSE(Available());
    // None replaces None here, so the availability stays false, but the state is still written
    // once more. The revision shows this where the value cannot.
    const auto revision = store->GetSnapshot<Model::BackTraceState>().Revision;
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    EXPECT_EQ(store->GetSnapshot<Model::BackTraceState>().Revision, revision + 1) << "told again, unchanged";
    // Shop is still open, so it is the end of the step and not a change of screen that frees the
    // key.
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Core::TutorialStepId{5}});
    EXPECT_TRUE(Available());
}

} // namespace
} // namespace Orvane::Client::Screens
