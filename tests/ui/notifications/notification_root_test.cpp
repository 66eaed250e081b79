#include "support/container/container_test_fixture.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::UI {
namespace {

using Rules::NotificationType;

struct Window final : Model::IBackTraceTarget {
    void Back() override {}
};

struct NotificationRootTest : Testing::ContainerTest {
    bool Follow(bool mayStayOpen = true) {
        return NotificationRoot::Follow(window, store->GetSnapshot<Model::NotificationState>(),
                                        NotificationType::LocationRankUpgrade, *store, mayStayOpen);
    }
    bool IsBackTarget() const { return store->Get<Model::BackTraceState>()->Contains(window); }
    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Ref<Window> window = MakeRef<Window>();
};

// Open exactly while its own type is active, and the back action's target exactly then, once.
TEST_F(NotificationRootTest, IsOpenAndTheBackTargetExactlyWhileItsTypeIsActive) {
    EXPECT_FALSE(Follow());
    EXPECT_FALSE(IsBackTarget());

    NotificationRoot::Show(*store, NotificationType::LocationRankUpgrade);
    EXPECT_TRUE(Follow());
    EXPECT_TRUE(Follow());
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    // Something else that clears the trace while the window stays open: the next pass puts it back.
    store->Dispatch(Model::BackTraceClearedEvent{});
    EXPECT_TRUE(Follow());
    EXPECT_TRUE(IsBackTarget());

    NotificationRoot::Show(*store, NotificationType::LocationRankDowngradeNotification);
    EXPECT_FALSE(Follow());
    EXPECT_FALSE(IsBackTarget());
    EXPECT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
}

// A window that may not stay open closes its own notification, and only its own.
TEST_F(NotificationRootTest, OneThatMayNotStayOpenClosesItsNotification) {
    NotificationRoot::Show(*store, NotificationType::LocationRankUpgrade);
    ASSERT_TRUE(Follow());
    EXPECT_FALSE(Follow(false));
    EXPECT_FALSE(IsBackTarget());
    EXPECT_EQ(Active(), NotificationType::None);

    NotificationRoot::Show(*store, NotificationType::SideMenu);
    EXPECT_FALSE(Follow(false));
    EXPECT_EQ(Active(), NotificationType::SideMenu);
}

TEST_F(NotificationRootTest, NoNotificationStateIsClosed) {
    EXPECT_FALSE(NotificationRoot::Follow(window, {}, NotificationType::None, *store));
    EXPECT_FALSE(IsBackTarget());
}

} // namespace
} // namespace Orvane::UI
