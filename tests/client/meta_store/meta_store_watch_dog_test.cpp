/*
 * Checks how the watch dog turns a growing queue of unsent events into a pressure level, then into
 * a warning or a block, and back. Each test holds the backend's Store calls so that dispatched
 * events pile up, steps time past the probe and debounce periods, then restores the calls and lets
 * the queue drain.
 */
#include <gtest/gtest.h>

#include "client/meta_store/meta_store_watch_dog.h"
#include "services/contracts/meta.store.pb.h"
#include "services/meta_store/sample_states.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::MetaStore {
namespace {

using meta::store::MetaStore;
using Pressure = Model::EventQueueState::Pressure;
using Notification = Model::EventQueueState::Notification;

struct WatchDog : Testing::Logs::LogsTest {
    WatchDog() {
        const auto registry = MakeRef<Rules::MetaStoreRegistry>();
        // A queue of 60 lies between 50 and 100 and reads as MidPressure; 120 is past 100 and
        // reads as NoConnection, the level at which input is blocked.
        registry->Add(Core::ConfigId(1), {.QueueLengthThresholds = {0, 10, 50, 100},
                                          .ProbePeriod = 0.5f,
                                          .ShowWarningAt = Pressure::LowPressure,
                                          .ShowWarningDebounceSeconds = 3,
                                          .BlockInputAt = Pressure::NoConnection,
                                          .BlockDebounceSeconds = 2});
        StartOnline();
        group->Define(registry);
        Add<MetaStoreWatchDog>();
    }

    void Queue(int count) {
        for (int entry = 0; entry < count; ++entry) {
            store->Dispatch(Testing::Logs::Append<Testing::Logs::Ledger>(entry));
            StepFrame();
        }
    }

    const Model::EventQueueState& Queue() const { return *store->Get<Model::EventQueueState>(); }
    bool IsBlocked() const { return store->Get<UI::LoadingNotificationState>()->IsActive; }
};

TEST_F(WatchDog, WarnsOfEventsThatPileUpOnlyAfterTheDebounce) {
    backend.Hold(MetaStore::Store);
    Queue(60);
    // Just over the probe period of 0.5 seconds, so the queue has been measured, while the
    // warning's three seconds are not over yet.
    StepSeconds(0.6);
    EXPECT_EQ(Queue().QueuePressure, Pressure::MidPressure);
    EXPECT_EQ(Queue().ShowNotification, Notification::None);

    StepSeconds(3);
    EXPECT_EQ(Queue().ShowNotification, Notification::Warning);
    EXPECT_FALSE(IsBlocked());

    backend.Restore(MetaStore::Store);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Queue().QueuePressure, Pressure::Ok);
    EXPECT_EQ(Queue().ShowNotification, Notification::None);
}

TEST_F(WatchDog, BlocksTheScreensWhileNothingGetsThrough) {
    backend.Hold(MetaStore::Store);
    Queue(120);
    StepSeconds(0.6);
    EXPECT_EQ(Queue().QueuePressure, Pressure::NoConnection);
    // The block has its own wait of two seconds, so the lesser warning shows first.
    EXPECT_EQ(Queue().ShowNotification, Notification::Warning);

    StepSeconds(2.5);
    EXPECT_EQ(Queue().ShowNotification, Notification::Block);
    EXPECT_TRUE(IsBlocked());

    backend.Restore(MetaStore::Store);
    Settle();
    StepSeconds(1);
    // Only the block has to be gone by now; a warning would still pass.
    EXPECT_NE(Queue().ShowNotification, Notification::Block);
    EXPECT_FALSE(IsBlocked());
}

} // namespace
} // namespace Orvane::Client::MetaStore
