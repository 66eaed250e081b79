/*
 * Runs the special shop offers' controllers in a small container and checks how offers begin, end
 * and show themselves. The store and the availability double share one offer state, so an
 * activation changes at once what may activate next. A test plays a respawn, steps a frame and
 * then reads the offer state, the notifier dots or the window queue. Time moves on by adding to
 * the test clock's skipped span.
 */
#include <gtest/gtest.h>

#include "client/match_flow/location_exit_service.h"
#include "client/special_offers/activation_preview.h"
#include "client/special_offers/special_offer_notifiers.h"
#include "client/special_offers/trigger_controllers.h"
#include "configuration/core/location_constant.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/shop/shop_screen_states.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "services/shop/special_offers_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/shop/shop_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Shop {

namespace {

using namespace Rules;
using Offers = std::vector<Core::ShopOfferConfigId>;
using Testing::MakeRegistry;

// Rule n holds while special offer n is active, and rule -n while it is not.
struct ByActivity final : IAvailabilityService {
    explicit ByActivity(Ref<State::ShopSpecialOffersState> state) : state(std::move(state)) {}

    // Only AndRules are read here, and an empty list passes. The rule's sign is compared with the
    // offer's activity: rule -2 holds while offer 2 is idle (false == false) and fails once it
    // runs (true == false).
    bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime& now) const override {
        return std::ranges::all_of(rules.AndRules, [&](Core::AvailabilityId rule) {
            return IsSpecialOfferActive(*state, Core::ShopSpecialOfferId(std::abs(rule.Value)), now) ==
                   (rule.Value > 0);
        });
    }

    Ref<State::ShopSpecialOffersState> state;
};

struct SpecialOffers : Testing::ContainerTest {
    SpecialOffers() {
        store->Dispatch(InitializeState(state), InitializeState::Of<State::PlayerLocationState>());
        group->Define(Model::LoadCompleted::Instance());
        group->Define(MakeRegistry<ShopSpecialOfferRegistry>(
            R"({"1": {"DurationInSeconds": 60}, "2": {"DurationInSeconds": 60}})"));
        // Offers 1 and 2 share a trigger and exclude each other by rules -2 and -1. Offer 2 has
        // the priority and wins when both could start. Offer 3 has another trigger and stays idle
        // on a respawn.
        group->Define(MakeRegistry<ShopSpecialOfferActivationAvailabilityRegistry>(R"({
            "1": {"Trigger": 3, "Rules": {"AndRules": [-2]}},
            "2": {"Trigger": 3, "Priority": 1, "Rules": {"AndRules": [-1]}},
            "3": {"Trigger": 0}})"));
        group->Define(MakeRegistry<ShopSpecialOfferActivationLimitResetRegistry>(R"({"2": {"ShopOfferIds": [8]}})"));
        Add<ShopSpecialOfferActivationLimitResetController>();
        Add<ShopSpecialOfferRespawnOnHomeLocationTriggerController>();
        StepFrame();
    }

    // And arrives in a scene with a trigger of its own.
    void RespawnFrom(Core::LocationId location) {
        // The location is set before the message is sent, because the place left behind decides
        // the outcome: the tutorial catacomb starts nothing, location 1 does.
        store->Get<State::PlayerLocationState>()->CurrentLocationId = location;
        group->Send(Model::InitRespawn());
        Add<ShopSpecialOfferRespawnOnHomeLocationTriggerController>();
        StepFrame();
    }

    // Members are built in this order before the constructor's body runs. The availability service
    // takes the state, so the state has to come first.
    Ref<State::ShopSpecialOffersState> state = MakeRef<State::ShopSpecialOffersState>();
    Ref<ByActivity> availability = DefineNew<ByActivity>(state);
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
};

TEST_F(SpecialOffers, ARespawnActivatesByPriorityAndResetsLimits) {
    const Core::ShopOfferConfigId limited(8);
    const Core::ShopSpecialOfferId first(2);
    store->Dispatch(State::ShopPurchasedOfferCountChanged{.Id = limited, .Delta = 1});
    RespawnFrom(Configuration::LocationConstant::TutorialCatacombId);
    EXPECT_EQ(state->SpecialOfferStates.Count(), 0);

    // The first respawn starts offer 2 by its priority. At the second, offer 2 is still running,
    // which also fails rule -2 of offer 1, so nothing new starts and the count stays 1.
    RespawnFrom(Core::LocationId(1));
    RespawnFrom(Core::LocationId(1));
    EXPECT_EQ(state->SpecialOfferStates.Count(), 1) << "the two exclude each other";
    EXPECT_EQ(state->SpecialOfferStates.At(first).ActivationCount, 1);
    // The start of offer 2 clears the current count of shop offer 8 from 1 to 0, while the total
    // keeps the purchase.
    EXPECT_EQ(store->Get<State::ShopState>()->ShopOfferToCurrentPurchaseCount.At(limited), 0);
    EXPECT_EQ(store->Get<State::ShopState>()->ShopOfferToTotalPurchaseCount.At(limited), 1);

    // Sixty seconds is the whole duration, so both offers could start again and the priority picks
    // offer 2 a second time.
    time->Skipped += TimeSpan::FromSeconds(60);
    RespawnFrom(Core::LocationId(1));
    EXPECT_EQ(state->SpecialOfferStates.At(first).ActivationCount, 2);
}

TEST_F(SpecialOffers, ListTheirOffersByTheirEnd) {
    // Rule n has to map to special offer n in this registry, because ByActivity reads the rule's
    // number as the offer's id.
    const auto service = MakeRef<Services::ShopSpecialOffersService>(
        MakeRegistry<ShopOfferAvailabilityRegistry>(R"({
            "10": {"Rules": {"AndRules": [1]}}, "20": {"Rules": {"AndRules": [2, 1]}},
            "30": {"Rules": {"AndRules": [3, -1]}}, "40": {"Rules": {"OrRules": [1]}}})"),
        MakeRegistry<AvailabilityByShopSpecialOfferActivityRegistry>(
            R"({"1": {"SpecialOfferId": 1}, "2": {"SpecialOfferId": 2}, "3": {"SpecialOfferId": 3}})"));
    const DateTime now(2025, 3, 1);
    // The ends run against the ids: offer 1 ends after 3 minutes, offer 2 after 2 and offer 3
    // after 1. A list sorted by id would therefore fail.
    for (const int id : {1, 2, 3}) {
        state->SpecialOfferStates[Core::ShopSpecialOfferId(id)].End = now.AddMinutes(4 - id);
    }

    // Shop offer 20 needs offers 1 and 2 and ends with the earlier one, at 2 minutes, ahead of
    // shop offer 10 at 3. Shop offer 30 fails on rule -1. ByActivity would pass 40, which has no
    // AndRules, yet it is not listed: its OrRules do not tie it to a special offer.
    EXPECT_EQ(service->GetActiveShopOffersBySpecialOffer(*availability, *state, now),
              (Offers{Core::ShopOfferConfigId(20), Core::ShopOfferConfigId(10)}));
    // Special offer 3 still has a minute left, but its shop offer 30 is unavailable while offer 1
    // runs, and that makes it count as completed.
    EXPECT_EQ(service->GetCompletedShopOffersBySpecialOfferId(Core::ShopSpecialOfferId(3), *availability, now),
              Offers{Core::ShopOfferConfigId(30)});
    // Offer 3 ends sooner, but its shop offer is unavailable, so the closest end is at 2 minutes.
    // At minute 3, the exact end of offer 1, no end is left to return.
    EXPECT_EQ(service->TryGetClosestEndTime(*availability, *state, now), now.AddMinutes(2));
    EXPECT_EQ(service->TryGetClosestEndTime(*availability, *state, now.AddMinutes(3)), std::nullopt);
}

// The activation's own change of the state comes before its announcement, so the dots of its offers are lit by the
// announcement: waiting for the next change would leave them dark until another special offer activates.
TEST_F(SpecialOffers, AnActivationLightsTheDotsOfItsOffersAtOnceAndTheirEndPutsThemOut) {
    store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>(),
                    InitializeState::Of<Model::NotificationState>());
    // The respawn below starts offer 2, which lights shop offer 10. Shop offer 20 depends on offer
    // 1 and has to stay dark.
    DefineNew<Services::ShopSpecialOffersService>(
        MakeRegistry<ShopOfferAvailabilityRegistry>(
            R"({"10": {"Rules": {"AndRules": [2]}}, "20": {"Rules": {"AndRules": [1]}}})"),
        MakeRegistry<AvailabilityByShopSpecialOfferActivityRegistry>(
            R"({"1": {"SpecialOfferId": 1}, "2": {"SpecialOfferId": 2}})"));
    Add<SpecialOfferNotifiersController>();
    StepFrame();
    const auto dots = [&] {
        const auto* lit = store->Get<State::ActiveNotifiersState>()->Notifiers.Find(Core::NotifierSectionId{});
        return lit ? std::vector<std::int64_t>(lit->begin(), lit->end()) : std::vector<std::int64_t>{};
    };

    RespawnFrom(Core::LocationId(1));
    ASSERT_EQ(state->SpecialOfferStates.Count(), 1);
    EXPECT_EQ(dots(), std::vector<std::int64_t>{10}) << "only the offers of the special offer that began";

    // One second past the duration and without a respawn, so the frame alone has to notice the
    // end.
    time->Skipped += TimeSpan::FromSeconds(61);
    StepFrame();
    EXPECT_TRUE(dots().empty()) << "the dots stay after the special offer ended";
}

// On the map the player fights no one, so a special offer that began under a step of the tutorial opens its window as
// soon as the step ends, and not only once the player leaves the map.
TEST_F(SpecialOffers, OnTheMapAnOfferThatBeganUnderATutorialStepOpensAsTheStepEnds) {
    store->Dispatch(
        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::ScreenState>(),
        InitializeState::Of<Model::UIStateQueueState>(), InitializeState::Of<Model::ActiveTutorialStepsState>(),
        InitializeState::Of<Battle::PlayerAttackTargetState>(), InitializeState::Of<Model::ShopNotificationState>());
    group->Define(Model::GlobalMapIsActive::Instance());
    group->Define(MakeRegistry<ShopSpecialOfferActivationPreviewRegistry>(R"({"2": {"OfferIds": [8]}})"));
    group->Define(MakeRegistry<ShopOfferAvailabilityRegistry>("{}"));
    group->Define(MakeRegistry<TutorialStepRegistry>(R"({"5": {}})"));
    Add<ShopSpecialOfferActivationPreviewController>();
    StepFrame();
    const auto queued = [&] {
        return Model::UIStateQueueUtils::IsInQueue(*store->Get<Model::UIStateQueueState>(),
                                                   NotificationType::ShopOffer);
    };

    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Core::TutorialStepId{5}});
    RespawnFrom(Core::LocationId(1));
    ASSERT_EQ(state->SpecialOfferStates.Count(), 1);
    EXPECT_FALSE(queued()) << "the window opens over the tutorial's step";

    // The map marker stays defined, so the end of the step is what releases the window.
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Core::TutorialStepId{5}});
    StepFrame();
    EXPECT_TRUE(queued()) << "the window waits for the player to leave the map";
    EXPECT_EQ(store->Get<Model::ShopNotificationState>()->SelectedPackId, Core::ShopOfferConfigId{8});
}

} // namespace

} // namespace Orvane::Client::Shop
