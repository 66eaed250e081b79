/*
 * Takes the rating prompt through its life on the built interface: when it opens, what a rating
 * leads to and when it may return. Leaving a location runs the operations of the exit service,
 * after which the prompt may stand in the queue of UI states; the fixture then activates it by
 * dispatching the events itself. Taps go to the drawn controls, and their effect is read from
 * RateUsState and from the links caught by the fixture. The hour between two prompts is measured
 * on a test clock that the tests move by hand.
 */
#include <gtest/gtest.h>

#include "client/match_flow/location_exit_service.h"
#include "client/rate_us/rate_us_controllers.h"
#include "client/rate_us/rate_us_screen.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "model/flow/flow_events.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::RateUs {
namespace {

using Rules::NotificationType;

// The prompt of the sample game over an empty screen, for a player in the camp, with the exit of its location.
struct RateUsPrompt : Testing::UITest {
    RateUsPrompt() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        time = DefineNew<Testing::TestTime>();
        DefineNew<Model::StoreLinkProvider>("https://orvane.example/store");
        // Links are gathered here and not opened, so a test can tell the store from a mail to
        // support by the text alone.
        Application::SetLinkOpener([this](const std::string& link) { Opened.push_back(link); });
        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Configuration::LocationConstant::HomeLocationId;
        auto player = MakeRef<State::PlayerState>();
        player->Name = "Wren";
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::UIStateQueueState>(),
                        InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::RateUsState>(),
                        InitializeState::Of<Model::LocationProgressState>(),
                        InitializeState::Of<Model::ClientInfoState>(), InitializeState(location),
                        InitializeState(player));
        // The states are dispatched before these are spawned and before the window is shown, so
        // each finds what it reads already in the store.
        game = Spawn<GameGroup>(group);
        exit = Spawn<MatchFlow::LocationExitService>(game);
        Spawn<RateUsShowController>(game);
        Show(R"(<UICanvas name="Windows" order="60"><Use from="ui/rate_us/rate_us"/></UICanvas>)");
        StepFrame();
    }

    // The player starts to leave; what the queue holds opens.
    void Leave() {
        // The operations run first because they decide whether the prompt is queued. If it is not,
        // nothing is opened and IsOpen stays as it was.
        exit->ExecuteOperations();
        if (const auto queue = store->Get<Model::UIStateQueueState>();
            Model::UIStateQueueUtils::IsInQueue(*queue, NotificationType::RateUs)) {
            store->Dispatch(Model::UIStateActivatedEvent{},
                            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::RateUs});
        }
        StepFrame();
    }
    // Follows a tap that closes the window. With the queue emptied, a later Leave finds the prompt
    // in it only if it was asked for anew.
    void Closed() {
        store->Dispatch(Model::UIStateQueueClearedEvent{});
        StepFrame();
    }
    bool IsOpen() const {
        return store->Get<Model::NotificationState>()->ActiveNotification == NotificationType::RateUs;
    }
    const State::RateUsState& RateUs() const { return *store->Get<State::RateUsState>(); }

    Ref<Testing::TestTime> time;
    Handle<GameGroup> game;
    Handle<MatchFlow::LocationExitService> exit;
    std::vector<std::string> Opened;
};

TEST_F(RateUsPrompt, AsksOnceTheStepIsDoneAndAgainOnlyAfterTheDelay) {
    Leave();
    EXPECT_FALSE(IsOpen()) << "before the newcomer has reached the market";
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    // The step is done now, so the open map is the one thing that holds the prompt back; closing
    // it lets the next Leave succeed.
    store->Dispatch(State::GlobalMapIsActiveStateChangedEvent{.IsActive = true});
    Leave();
    EXPECT_FALSE(IsOpen()) << "never from the map";
    store->Dispatch(State::GlobalMapIsActiveStateChangedEvent{.IsActive = false});
    Leave();
    ASSERT_TRUE(IsOpen());
    StepFrames(3);
    Testing::Picture::Take("client/rate_us/prompt");
    // The chosen rating stands out: its stars and its frame are drawn at their full colour, not dimmed like a button
    // that cannot be pressed, while the others are faded.
    StepFrames(30);
    const auto stages = Named("Stages").GetComponentsInChildren<RateUsIndicatorUIComponent>(true);
    ASSERT_EQ(stages.size(), 5u);
    for (std::size_t index = 0; index < stages.size(); ++index) {
        for (const auto& graphic : stages[index]->Owner().GetComponentsInChildren<Canvas::Graphic>(false)) {
            EXPECT_EQ(graphic->CurrentTint(), Colors::White) << "stage " << index << " " << graphic->Owner().Name();
        }
    }

    Testing::Player::Tap(Named("Close"));
    Closed();
    EXPECT_FALSE(IsOpen());
    // Viewed but not rated is the pair that lets the prompt return after the delay.
    EXPECT_TRUE(RateUs().IsViewed);
    EXPECT_FALSE(RateUs().Rated);
    Leave();
    EXPECT_FALSE(IsOpen()) << "within the hour";
    // The offset is assigned, not added up: the clock stands 59 minutes ahead and then 61, on
    // either side of the hour.
    time->Skipped = TimeSpan::FromMinutes(59);
    Leave();
    EXPECT_FALSE(IsOpen()) << "before the hour is out";
    time->Skipped = TimeSpan::FromMinutes(61);
    Leave();
    ASSERT_TRUE(IsOpen());

    // The highest rating is chosen; a lower one writes to support instead of opening the store.
    Testing::Player::Tap(Named("Stages").GetComponentsInChildren<RateUsIndicatorUIComponent>(true)[1]);
    StepFrame();
    Testing::Player::Tap(Named("Rate"));
    Closed();
    EXPECT_TRUE(RateUs().Rated);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].rfind("mailto:", 0), 0u) << Opened[0];
    // Five times the delay, so it is the Rated flag and no longer the clock that keeps the prompt
    // shut.
    time->Skipped = TimeSpan::FromMinutes(300);
    Leave();
    EXPECT_FALSE(IsOpen()) << "never after rating";
}

TEST_F(RateUsPrompt, TheTopRatingOpensTheStoreAndDontAskEndsItToo) {
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    Leave();
    ASSERT_TRUE(IsOpen());
    // No stage is tapped before, so the rating sent is the highest, which is preselected.
    Testing::Player::Tap(Named("Rate"));
    Closed();
    EXPECT_EQ(Opened, (std::vector<std::string>{"https://orvane.example/store"}));

    // The rating above has ended the prompt for good. A fresh state makes the player one who was
    // never asked, and so no delay has to pass either.
    store->Dispatch(InitializeState::Of<State::RateUsState>());
    Leave();
    ASSERT_TRUE(IsOpen());
    Testing::Player::Tap(Named("DontAsk").GetComponentsInChildren<Canvas::Toggle>(true).front());
    Testing::Player::Tap(Named("Close"));
    Closed();
    // No rating was sent this time. A refusal sets the same flag as a rating, whereas a plain
    // Close leaves it false.
    EXPECT_TRUE(RateUs().Rated);
    EXPECT_TRUE(RateUs().IsViewed);
}

} // namespace
} // namespace Orvane::Client::RateUs
