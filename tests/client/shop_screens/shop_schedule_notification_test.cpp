/*
 * Covers the announcement of scheduled shop offers in three steps: when a scene queues it, which
 * shop section it leads to, and how its popup opens and closes. The queue tests change shared
 * location, tutorial and schedule objects in place and then start a new controller, which reads
 * them. The popup tests build the widget from markup, open it by a notification event and follow
 * the store as its buttons are tapped. The Schedule stub decides by offer number alone what is on
 * sale and what is scheduled.
 */
#include <gtest/gtest.h>

#include "client/shop_screens/module.h"
#include "client/shop_screens/shop_schedule_notification.h"
#include "configuration/localization/localization_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::ShopScreens {
namespace {

using Core::ShopOfferConfigId;
using Rules::NotificationType;

// Offers below 100 are on sale; offers 10 to 19 and 110 to 119 are scheduled.
struct Schedule final : Model::IAvailableShopOffersService, Model::IShopScheduleService {
    OrderedSet<ShopOfferConfigId> GetAvailableOffers() const override {
        OrderedSet<ShopOfferConfigId> offers;
        for (int id = 1; id < 100; ++id) {
            offers.Add(ShopOfferConfigId(id));
        }
        return offers;
    }
    bool IsOfferAvailable(ShopOfferConfigId id) const override { return id.Value < 100; }
    // This looks at the tens digit: 12 and 110 both give 1, while 3 gives 0 and 21 gives 2.
    bool IsScheduleTarget(ShopOfferConfigId id) const override { return id.Value % 100 / 10 == 1; }
    bool IsScheduleTargetOrHierarchyParent(ShopOfferConfigId id) const override { return IsScheduleTarget(id); }
    bool IsAvailable(ShopOfferConfigId) const override { return true; }
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(ShopOfferConfigId) const override {
        return {};
    }
    std::optional<Model::ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(ShopOfferConfigId) const override {
        return {};
    }
    DateTime GetNextUpdateTime() const override { return {}; }
    DateTime GetFurthestEndTime() const override { return {}; }
    // The controller's tests switch this off to show that nothing is announced without a running
    // schedule.
    bool HasActiveScheduledOffers() const override { return IsRunning; }

    bool IsRunning = true;
};

struct ScheduledOffersAnnouncement : Testing::ContainerTest {
    ScheduledOffersAnnouncement() {
        // That the announcement was made is remembered beyond a single controller, so without this
        // reset one test could silence the next in the same process.
        ShopScheduleShowController::ResetForTesting();
        // The store gets the same location and tutorial objects that the fixture holds, so a test
        // can change them later without dispatching an event.
        store->Dispatch(InitializeState(location), InitializeState(tutorial),
                        InitializeState::Of<Model::UIStateQueueState>());
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
            R"({"1": {"LocationType": "Battle"}, "2": {"LocationType": "Capital"}})"));
    }

    // The announcements queued so far, after a scene with the controller has started.
    std::vector<Model::UIStateQueueState::UIScreenState> EnterScene(bool globalMap, int locationId = 0) {
        // The location is set before the controller is added, because the controller decides from
        // it once the frame starts it.
        location->IsGlobalMapActive = globalMap;
        location->CurrentLocationId = Core::LocationId(locationId);
        Add<ShopScheduleShowController>();
        StepFrame();
        // The whole queue is returned, with entries from earlier calls, so a size that stays at 1
        // means nothing was added.
        return store->Get<Model::UIStateQueueState>()->SortedScreens;
    }

    Ref<State::PlayerLocationState> location = MakeRef<State::PlayerLocationState>();
    Ref<State::TutorialState> tutorial = MakeRef<State::TutorialState>();
    Ref<Schedule> schedule = DefineNew<Schedule>();
};

// The refusals come first because one success ends the announcements for the run. Each refused
// scene has one obstacle: for example, location 2 is a capital and would suit, but the tutorial is
// still open.
TEST_F(ScheduledOffersAnnouncement, IsQueuedOnceLastInTheFirstSceneThatSuitsIt) {
    EXPECT_TRUE(EnterScene(false, 2).empty()) << "the tutorial is not completed";
    tutorial->IsTutorialCompleted = true;
    EXPECT_TRUE(EnterScene(true).empty()) << "the map's tutorial has not been seen";
    EXPECT_TRUE(EnterScene(false, 1).empty()) << "a battle";
    EXPECT_TRUE(EnterScene(false, 3).empty()) << "a location without an entry";
    schedule->IsRunning = false;
    EXPECT_TRUE(EnterScene(false, 2).empty()) << "no schedule runs";

    schedule->IsRunning = true;
    const auto queued = EnterScene(false, 2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Notification, NotificationType::ShopScheduledOffers);
    EXPECT_FALSE(queued[0].Screen);
    // The lowest possible priority sorts it behind whatever else is waiting.
    EXPECT_EQ(queued[0].Priority, std::numeric_limits<int>::min());

    // With its tutorial seen the map would now suit too, so only the earlier announcement holds
    // this one back.
    tutorial->ViewedTutorials.Add(std::string(ShopScheduleShowController::GlobalMapTutorial));
    EXPECT_EQ(EnterScene(true).size(), 1u) << "once per run";
}

TEST_F(ScheduledOffersAnnouncement, OnTheMapWaitsForItsTutorial) {
    tutorial->IsTutorialCompleted = true;
    tutorial->ViewedTutorials.Add(std::string(ShopScheduleShowController::GlobalMapTutorial));
    // Location 1 is a battle and was refused above, but with the global map active it is not
    // consulted.
    EXPECT_EQ(EnterScene(true, 1).size(), 1u) << "the map suits it whatever the last location";
}

TEST_F(ScheduledOffersAnnouncement, LeadsToTheFirstSectionByOrderThatSellsAScheduledOffer) {
    const auto section = [&](std::string_view json) {
        // The one stub serves as both the list of available offers and the schedule.
        return ShopScheduledOffersNotificationRootUIComponent::FindTargetSection(
            *schedule, *schedule, *Testing::MakeRegistry<Rules::ShopSectionsRegistry>(json));
    };
    // Section 2 comes first by order, but offer 3 is not scheduled. In section 3, offer 4 is not
    // scheduled and 110 is not on sale, but 12 is both. Section 4 shares the order index 1 and
    // would do as well, yet 3 is taken.
    EXPECT_EQ(section(R"({"1": {"OrderIndex": 2, "Offers": [11]}, "2": {"OrderIndex": 0, "Offers": [3]},
                          "3": {"OrderIndex": 1, "Offers": [4, 110, 12]}, "4": {"OrderIndex": 1, "Offers": [13]}})"),
              Core::ConfigId(3));
    EXPECT_EQ(section(R"({"1": {"OrderIndex": 0, "Offers": [3, 110]}})"), std::nullopt)
        << "an offer that is not on sale does not count";
}

struct ScheduledOffersPopup : Testing::UITest {
    ScheduledOffersPopup() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // The markup below names types from these modules, so they are registered before the
        // widget is built.
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &RegisterShopScreenTypes);
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{});
        DefineNew<Testing::TestTime>();
        DefineNew<Schedule>();
        // Section 5 is first by order but sells nothing scheduled, so a popup that simply took the
        // first section would fail the test for section 6.
        group->Define(Testing::MakeRegistry<Rules::ShopSectionsRegistry>(
            R"({"5": {"OrderIndex": 0, "Offers": [3]}, "6": {"OrderIndex": 1, "Offers": [12]}})"));
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::ShopVisualState>(),
                        InitializeState::Of<Configuration::LocalizationState>());
        // The attributes of the root refer to the child objects by name, so a renamed child needs
        // its attribute changed too. View starts inactive while the root around it stays active
        // and can react to the notification.
        popup = ShowWidget<ShopScheduledOffersNotificationRootUIComponent>(R"(
            <ShopScheduledOffersNotificationRootUIComponent name="Scheduled" with="RectTransform" viewToggler="View"
                timerUIComponent="Countdown" showButton="Show" closeButton="Close" closeBackgroundButton="Shade">
              <VisualObjectToggler name="View" active="false">
                <Button name="Shade" style="button" anchor="Stretch"/>
                <TimerUIComponent name="Countdown" size="300 56" at="0 200" valueText="Left">
                  <Text name="Left" style="heading"/>
                </TimerUIComponent>
                <Button name="Show" style="button" size="300 96" at="-200 0"><Text style="buttonText">To the shop</Text></Button>
                <Button name="Close" style="button" size="300 96" at="200 0"><Text style="buttonText">Later</Text></Button>
              </VisualObjectToggler>
            </ShopScheduledOffersNotificationRootUIComponent>)");
        // The popup gets a frame to start before a test sends it the notification.
        StepFrame();
    }

    void Open() {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopScheduledOffers});
        StepFrame();
    }
    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // While the popup is open it is listed as a target for going back, and closing it must remove
    // it.
    bool IsTraced() const {
        return store->Get<Model::BackTraceState>()->Contains(Handle<Model::IBackTraceTarget>(popup.Get()));
    }

    Handle<ShopScheduledOffersNotificationRootUIComponent> popup;
};

// One tap must do four things: open the shop screen, choose section 6 for offer 12, clear the
// notification and leave the back trace.
TEST_F(ScheduledOffersPopup, OpensTheShopAtTheSectionOfTheScheduledOffer) {
    EXPECT_FALSE(IsShown("View"));
    Open();
    EXPECT_TRUE(IsShown("View"));
    EXPECT_TRUE(IsTraced());

    Testing::Player::TapText("To the shop");
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Shop);
    EXPECT_EQ(store->Get<Model::ShopVisualState>()->ActiveSectionId, Core::ConfigId(6));
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    EXPECT_FALSE(IsTraced());
}

TEST_F(ScheduledOffersPopup, ClosesWithoutOpeningTheShop) {
    Open();
    Testing::Player::TapText("Later");
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    // The popup is opened a second time to show that it can be reused after closing, and that Back
    // clears the notification just as the button does.
    Open();
    popup->Back();
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
}

} // namespace
} // namespace Orvane::Client::ShopScreens
