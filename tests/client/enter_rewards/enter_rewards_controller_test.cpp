/*
 * Tests the controller that offers daily enter rewards and hands them out, and the one that
 * reports them to analytics. A shared fixture template sets up three purses, a clock at noon and a
 * finished tutorial on top of either base fixture. The offer tests play the part of the screen
 * queue: they open the window by events, send the collect request, step a frame, and read the
 * gold, the queue and the stored day. The analytics tests dispatch window and collection events
 * and compare the reported lines.
 */
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "client/enter_rewards/enter_rewards_analytics.h"
#include "client/enter_rewards/enter_rewards_controller.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "services/goods_pack_client/client_goods_pack_service.h"
#include "services/goods_packs/embedded_apis.h"
#include "support/analytics/analytics_fixture.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::EnterRewards {
namespace {

using Rules::NotificationType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives the same text for every id, so a test can recognise the popup's message without any
// localization tables. The reference returned points to a member and stays valid as long as the
// provider lives.
struct OneText final : Configuration::ILocalizationProvider {
    const std::string& GetLocalizedString(Core::UILocalizationId) const override { return Text; }

    std::string Text = "Put into your bag";
};

// Answers with `Status`, and asks the embedded rule otherwise.
struct RefusingApi final : Services::IGoodsPackEnterRewardsServiceApi {
    // Notes the index and then refuses with InvalidArguments. Nothing is unpacked and no state
    // changes, so a test can see both that the controller asked and what it does after a refusal.
    Task<Rules::GoodsPackUnpackingResult> CollectRewardsAsync(int rewardIndex) override {
        Indexes.push_back(rewardIndex);
        co_return Rules::GoodsPackUnpackingResult{.Status = Rules::GoodsPackUnpackStatus::InvalidArguments};
    }

    std::vector<int> Indexes;
};

// A row of three purses of gold, the n-th holding n coins, collected in local play on a map whose tutorial is done.
template <class Base>
struct EnterRewardsFixture : Base {
    // The calls go through `this->template` because Base is a template parameter: its members are
    // dependent names and are not found without it.
    EnterRewardsFixture() {
        // The current version is 2. Tests pass version 1 in a collected event when they want a
        // state left from an older row.
        this->template Configure<Rules::EnterRewardsRegistry>(
            R"({"1": {"Version": 2, "Rewards": ["purse1", "purse2", "purse3"]}})");
        this->template Configure<Configuration::TimeRegistry>(R"({"1": {}})");
        this->template Configure<Rules::UnpackingCurrencyConfigRegistry>(R"({
            "purse1": {"Currency": [{"Id": "gold", "Count": 1}]}, "purse2": {"Currency": [{"Id": "gold", "Count": 2}]},
            "purse3": {"Currency": [{"Id": "gold", "Count": 3}]}})");
        this->template Configure<Rules::LocationRegistry>(
            R"({"1": {"LocationType": "Battle"}, "2": {"LocationType": "Home"}})");
        this->template DefineNew<OneText>();
        this->template DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        // At noon the next day start is 12 hours off, which the tests below count on when they
        // step past midnight.
        time->JumpTo(DateTime(2025, 3, 1).AddHours(12));
        // The state in which an offer is allowed: the map is open and its tutorial has been viewed
        // and completed. Tests that expect no offer undo a part of it.
        this->store->Dispatch(State::TutorialViewedEvent{.TutorialId = "unlock_location"},
                              State::TutorialCompletedEvent{},
                              State::GlobalMapIsActiveStateChangedEvent{.IsActive = true});
    }

    // Initialized after Base and before the constructor's body, so the group already exists for
    // TheTime and the body can set the clock.
    Ref<Testing::TestTime> time = TheTime();

private:
    // Takes the clock that the base fixture has already defined, if there is one, so that the test
    // and the code under test read the same time; otherwise defines its own.
    Ref<Testing::TestTime> TheTime() {
        Ref<Testing::TestTime> defined = this->group->template Cast<Testing::TestTime>();
        return defined ? defined : this->template DefineNew<Testing::TestTime>();
    }
};

struct EnterRewardsOffer : EnterRewardsFixture<Testing::GoodsPackTest> {
    EnterRewardsOffer() {
        DefineStates<State::EnterRewardsState, State::TutorialState, State::PlayerLocationState, Model::ScreenState,
                     Model::UIStateQueueState>();
        Install(&Rules::GoodsPackUnpackingServiceActivator::Install);
        Build<Services::ClientGoodsPackService>(group);
    }

    // Kept out of the constructor so that a test can first prepare the state, or define another
    // api and add the controller itself. The api is built before the controller in both cases.
    void Start() {
        Build<Services::EmbeddedEnterRewardsServiceApi>();
        controller = Add<EnterRewardsController>();
    }

    std::vector<Model::UIStateQueueState::UIScreenState> Queued() const {
        return store->Get<Model::UIStateQueueState>()->SortedScreens;
    }
    NotificationType Shown() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Does by hand what showing the queue's head entry does to the state: the entry becomes active
    // and its notification becomes the shown one.
    void Open(NotificationType notification) {
        store->Dispatch(Model::UIStateActivatedEvent{},
                        Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
    }
    // One full try at collecting: the window is opened, the request goes out as an event, and a
    // frame gives the controller time to handle it.
    void Collect() {
        Open(NotificationType::EnterRewards);
        Send(Model::EnterRewardCollectRequest::Instance());
        StepFrame();
    }
    template <class T>
    void Send(const T& event) {
        group->Send(event);
    }
    void CloseAll() { store->Dispatch(Model::ActiveNotificationChangedEvent{}, Model::UIStateActiveRemovedEvent{}); }

    // The highest possible priority puts the offer ahead of any other entry, whenever that was
    // queued.
    static inline const Model::UIStateQueueState::UIScreenState Offered{.Notification = NotificationType::EnterRewards,
                                                                        .Priority = std::numeric_limits<int>::max()};

    Handle<EnterRewardsController> controller;
};

TEST_F(EnterRewardsOffer, OffersTheFirstRewardOnceFirstInTheQueueWhateverTheTime) {
    // The gift is queued before the controller exists, so the offer must overtake it by priority
    // and not by coming first.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::Gift, .Priority = 5});
    Start();
    EXPECT_EQ(Queued().at(0), Offered);
    // The state changes but a reward is still ready, so the controller looks again. Two entries,
    // the gift and one offer, show that it noticed its own offer in the queue.
    store->Dispatch(State::EnterRewardCollectedEvent{.Version = 1});
    EXPECT_EQ(Queued().size(), 2u) << "a change of the state does not queue it twice";
}

TEST_F(EnterRewardsOffer, WaitsForTheMapTutorialAndStaysAwayFromBattles) {
    // On the map the unseen tutorial holds the offer back. Off the map the location decides: 1 is
    // a battle, 2 is the home and gets the offer even with the map tutorial unseen, and 9 is not
    // in the registry and gets none.
    const struct {
        bool OnMap;
        bool MapTutorialViewed;
        int Location;
        bool Offered;
    } cases[] = {{true, false, 0, false}, {false, false, 1, false}, {false, false, 2, true}, {false, false, 9, false}};
    Build<Services::EmbeddedEnterRewardsServiceApi>();
    for (const auto& place : cases) {
        // Empties the queue first, so the count below belongs to this place alone.
        store->Dispatch(Model::UIStateQueueClearedEvent{},
                        State::GlobalMapIsActiveStateChangedEvent{.IsActive = place.OnMap},
                        State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(place.Location)});
        if (!place.MapTutorialViewed) {
            store->Dispatch(State::SetTutorialActiveEvent{.TutorialId = "unlock_location"});
        }
        controller = Add<EnterRewardsController>();
        EXPECT_EQ(Queued().size(), place.Offered ? 1u : 0u) << place.Location;
        // Removes the controller before the next place is set up; one left over would answer the
        // next state changes too and spoil the count.
        controller->DestroyComponent();
        StepFrame();
    }
}

TEST_F(EnterRewardsOffer, CollectsIntoTheItemsPopupAndOffersTheNextAtTheDayStartOnceNoScreenIsOpen) {
    Start();
    Collect();

    EXPECT_EQ(player.Count("gold"), 1u);
    // The items popup has taken the place of the rewards window, and the loading notification
    // checked below must be gone as well.
    EXPECT_EQ(Shown(), NotificationType::ItemReceived);
    const auto received = store->Get<Model::ItemReceivedNotificationState>();
    EXPECT_EQ(received->GoodsPackConfigIds, std::vector{Pack("purse1")});
    EXPECT_EQ(received->Message, "Put into your bag");
    EXPECT_EQ(store->Get<State::EnterRewardsState>()->Day, 1);
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    CloseAll();
    EXPECT_THAT(Queued(), IsEmpty());

    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
    // One second past the 12 hours left until midnight, so the second reward is ready while the
    // shop is still open.
    StepFrame(12 * 3600 + 1);
    StepFrame();
    EXPECT_THAT(Queued(), IsEmpty()) << "not over a full screen";
    // Closing the shop is the only change here, so the offer that follows was held back by the
    // screen and not by the time.
    store->Dispatch(Model::ActiveScreenChangedEvent{});
    StepFrame();
    EXPECT_THAT(Queued(), ElementsAre(Offered));
    Collect();
    // 1 coin from the first purse and 2 from the second.
    EXPECT_EQ(player.Count("gold"), 3u);
}

TEST_F(EnterRewardsOffer, ASecondRequestOrOneWithNothingReadyOnlyClosesTheWindow) {
    const auto api = DefineNew<RefusingApi>();
    controller = Add<EnterRewardsController>();
    {
        // Stands for a request still under way: while the scope lives, a collect request closes
        // the window without reaching the api. The inner block ends it before the next try.
        const UI::LoadingNotificationScope busy(store);
        Collect();
        EXPECT_EQ(Shown(), NotificationType::None);
    }
    EXPECT_THAT(api->Indexes, IsEmpty());
    Collect();
    // The api is asked with an index from zero, so the first day's reward is 0.
    EXPECT_EQ(api->Indexes, std::vector{0});
    EXPECT_EQ(Shown(), NotificationType::None) << "a refusal closes it too";
    EXPECT_EQ(store->Get<State::EnterRewardsState>()->Day, 0);

    // Day 1 collected today under the current version: the next reward waits for tomorrow, and the
    // list of indexes must not grow.
    store->Dispatch(State::EnterRewardCollectedEvent{.CollectedTime = time->Current(), .Version = 2, .Day = 1});
    Collect();
    EXPECT_EQ(api->Indexes, std::vector{0}) << "nothing was asked for";
    EXPECT_EQ(Shown(), NotificationType::None);
}

// A seeded run of collections at random hours over a week and more: a collection gives the next purse exactly when a
// day has begun since the last one and a purse is left; any other changes nothing.
TEST_F(EnterRewardsOffer, ASeededRunOfCollectionsGivesEachDaysPurseOnce) {
    Start();
    // The seed makes a run repeatable with one standard library. Distributions may give other
    // numbers with another, so the test checks against its own model and not against recorded
    // results.
    std::mt19937 seeded(20261232);
    std::uint32_t gold = 0;
    int day = 0;
    std::optional<DateTime> last;
    for (int step = 0; step < 40; ++step) {
        // A step of 0 hours is possible and gives two collections at the same moment; up to 30
        // hours can skip a whole day start.
        StepFrame(std::uniform_int_distribution<int>(0, 30)(seeded) * 3600);
        StepFrame();
        const DateTime now = time->Current();
        // Compares calendar dates, not 24 hours: after a collection at 23:00 the next is ready at
        // 01:00. Once three purses are taken nothing is ready again.
        const bool ready = day < 3 && (!last || now.Date() > last->Date());
        Collect();
        if (ready) {
            ++day;
            // The n-th purse holds n coins, so the total runs 1, 3, 6.
            gold += static_cast<std::uint32_t>(day);
            last = now;
        }
        ASSERT_EQ(player.Count("gold"), gold) << "step " << step << " at " << now.ToString();
        ASSERT_EQ(store->Get<State::EnterRewardsState>()->Day, day) << "step " << step;
        CloseAll();
    }
    // Guards the test itself: a run that ended early would never have tried collecting with no
    // purse left.
    EXPECT_EQ(day, 3) << "the run never came to the last purse";
}

TEST_F(EnterRewardsOffer, AFullWeekOffersNothingMoreEvenUnderANewVersion) {
    // Day 7 lies beyond the three rewards of this row, and version 1 is older than the configured
    // 2. A finished week is thus not started again by a new version, nor by the days that pass
    // below.
    store->Dispatch(State::EnterRewardCollectedEvent{.CollectedTime = time->Current(), .Version = 1, .Day = 7});
    Start();
    time->Skipped += TimeSpan::FromDays(3);
    StepFrame(3 * 86400);
    StepFrame();
    EXPECT_THAT(Queued(), IsEmpty());
}

struct EnterRewardsAnalytics : EnterRewardsFixture<Testing::AnalyticsTest> {
    EnterRewardsAnalytics() {
        store->Dispatch(InitializeState(store->Get<State::EnterRewardsState>()),
                        InitializeState(store->Get<Model::ScreenState>()),
                        InitializeState(store->Get<Model::NotificationState>()));
        Add<EnterRewardsAnalyticsController>();
    }

    void Collected(int day) {
        store->Dispatch(State::EnterRewardCollectedEvent{.CollectedTime = time->Current(), .Version = 2, .Day = day});
    }
};

TEST_F(EnterRewardsAnalytics, ReportsEachWindowWithTheDayReadyAndEachNewDayCollectedWithWhereFrom) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::EnterRewards});
    Collected(1);
    // The same day once more: it must add no line to the report, which is why four lines are
    // expected from five events.
    Collected(1);
    // Day 1 was collected today, so the screen still reports day 1. The notification was never
    // closed, yet the collection after this names the screen as its source.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::EnterRewards});
    time->Skipped += TimeSpan::FromDays(1);
    Collected(2);

    // ElementsAre fixes number and order, so an extra or repeated line fails the test too.
    EXPECT_THAT(analytics->Of("orvane_enter_rewards"),
                ElementsAre(AllOf(HasSubstr("event_id=enter_rewards_notification_showed"),
                                  HasSubstr("config_version=2"), HasSubstr("reward_day=1")),
                            AllOf(HasSubstr("event_id=enter_reward_collected"), HasSubstr("reward_day=1"),
                                  HasSubstr("source=notification")),
                            AllOf(HasSubstr("event_id=enter_rewards_screen_showed"), HasSubstr("reward_day=1")),
                            AllOf(HasSubstr("event_id=enter_reward_collected"), HasSubstr("reward_day=2"),
                                  HasSubstr("source=screen"))));
}

} // namespace
} // namespace Orvane::Client::EnterRewards
