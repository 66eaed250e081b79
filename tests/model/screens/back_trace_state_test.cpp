/*
 * Checks the list of targets for the back action, the active screen and notification, and the
 * tables that say what each screen has. The back trace is driven both through the extension
 * functions and through plain events, and is read again after each change. Its entries are
 * handles, while the fixture's Refs keep the targets alive, so a test can let a target die and
 * watch what its entry does.
 */
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/screen_type_extensions.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Model {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;

struct Target final : IBackTraceTarget {
    void Back() override { ++backs; }
    int backs = 0;
};

struct BackTrace : Testing::ContainerTest {
    // Returns a copy of the list, so each check needs a new call to see later events.
    std::vector<Handle<IBackTraceTarget>> Trace() { return store->Get<BackTraceState>()->BackTrace; }

    Ref<Target> first = MakeRef<Target>();
    Ref<Target> second = MakeRef<Target>();
};

TEST_F(BackTrace, KeepsEachTargetOnceAtItsFirstPlace) {
    using namespace BackTraceTargetExtension;
    EXPECT_TRUE(store->Get<BackTraceState>()->BackActionAvailable);
    RegisterAsBackTraceTarget(first, *store);
    RegisterAsBackTraceTarget(second, *store);
    // Registering again neither adds a second entry nor moves the first one to the end.
    RegisterAsBackTraceTarget(first, *store);
    EXPECT_EQ(Trace(), (std::vector<Handle<IBackTraceTarget>>{first, second}));

    const auto revision = store->GetSnapshot<BackTraceState>().Revision;
    EXPECT_FALSE(TryRegisterAsBackTraceTarget(second, *store));
    // An equal revision shows that the refused attempt did not touch the state at all, not merely
    // that the list looks the same.
    EXPECT_EQ(store->GetSnapshot<BackTraceState>().Revision, revision);

    // Making a target inactive already takes it out, so the call after this one finds nothing to
    // remove and must do no harm.
    SetBackTraceTargetActive(first, false, *store);
    UnregisterAsBackTraceTarget(first, *store);
    EXPECT_EQ(Trace(), (std::vector<Handle<IBackTraceTarget>>{second}));
    EXPECT_FALSE(TryUnregisterAsBackTraceTarget(first, *store));
    // Activation registers and deactivation unregisters: first comes back, second leaves, and both
    // report a change.
    EXPECT_TRUE(TrySetBackTraceTargetActive(first, true, *store));
    EXPECT_TRUE(TrySetBackTraceTargetActive(second, false, *store));
    EXPECT_EQ(Trace(), (std::vector<Handle<IBackTraceTarget>>{first}));

    store->Dispatch(BackTraceClearedEvent{}, BackActionAvailableChangedEvent{.Available = false});
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(store->Get<BackTraceState>()->BackActionAvailable);
}

TEST_F(BackTrace, ATargetThatDiedStaysAsADeadEntryUntilRemoved) {
    BackTraceTargetExtension::RegisterAsBackTraceTarget(first, *store);
    // This Ref was the last owner; the handle in the trace does not keep the target alive.
    first = nullptr;
    ASSERT_EQ(Trace().size(), 1u);
    EXPECT_FALSE(Trace()[0]);
    // The dead handle still matches its own entry, so it can be removed after the target is gone.
    store->Dispatch(BackTraceTargetRemovedEvent{.Target = Trace()[0]});
    EXPECT_TRUE(Trace().empty());
}

TEST_F(BackTrace, ScreenAndNotificationAreIndependent) {
    store->Dispatch(ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::SideMenu});
    const auto before = store->GetSnapshot<ScreenState>().Revision;
    store->Dispatch(ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Shop},
                    ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Shop});
    // Both events count, though the second sets the screen that is already active.
    EXPECT_EQ(store->GetSnapshot<ScreenState>().Revision, before + 2);
    EXPECT_EQ(store->Get<NotificationState>()->ActiveNotification, NotificationType::SideMenu);
}

TEST(ScreenTypes, SayWhatEachScreenHas) {
    using namespace ScreenTypeExtensions;
    // Plain numbers are cast to the enum, so a value such as -1 must get an answer too.
    for (const int number : {0, 3, 4, 12, 16, 38, 46, -1}) {
        EXPECT_FALSE(IsScreenWithBack(static_cast<ScreenType>(number))) << number;
    }
    for (const auto screen : {ScreenType::Settings, ScreenType::NpcItemTierUpgrade, ScreenType::Preset}) {
        EXPECT_TRUE(IsScreenWithBack(screen));
    }
    EXPECT_TRUE(IsScreenWithInventory(ScreenType::Preset));
    EXPECT_FALSE(IsContainerScreen(ScreenType::Preset));
    EXPECT_TRUE(IsContainerScreen(ScreenType::UnitContainer));
    EXPECT_TRUE(IsScreenWithHUD(ScreenType::None));
    EXPECT_TRUE(IsScreenBlockInput(ScreenType::LocationInfo));
    EXPECT_FALSE(IsScreenBlockInput(ScreenType::None));
    EXPECT_TRUE(NotificationTypeExtension::IsNotificationBlockInput(NotificationType::MazeResult));
    EXPECT_FALSE(NotificationTypeExtension::IsNotificationBlockInput(NotificationType::SideMenu));
}

} // namespace
} // namespace Orvane::Model
