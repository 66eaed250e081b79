#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/rate_us/rate_us_screen.h"
#include "model/screens/notification_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/canvas/text.h"
#include "platform/device/application.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "services/contracts/meta.battlepass.public.pb.h"
#include "state/rate_us/rate_us_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Testing::Player::FindText;
using Testing::Player::Tap;

// A player signed in to the backend whose newcomer's road has reached the market and who stands in the camp: each way
// out of the camp may first ask the player to rate the game. The links that the answers open are kept here, not opened.
// The pass that the market's end of the road begins is answered with nothing, so that no preview of it comes between.
struct RateUsRoad : Road {
    RateUsRoad() {
        ServeTheClient(backend);
        backend.Answer(meta::battlepass::public_::BattlePassPublicService::Update, {});
    }

    void ComeToTheCamp() {
        StartSignedIn(backend);
        EnterTheTutorial();
        StepSeconds(1);
        user = backend.Get<Testing::BackendUsers>().Registered.front();
        StoreEvents events = Testing::ThroughTheTutorialInTheCamp();
        events.push_back(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        Meta().Change(user, events, Testing::BackendMetaStore::Notice::Withheld);
        ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
        CloseTheDiaryAnnouncement(600);
        Application::SetLinkOpener([this](const std::string& link) { opened.push_back(link); });
    }

    Testing::BackendMetaStore& Meta() { return backend.Get<Testing::BackendMetaStore>(); }
    const State::RateUsState& Stored() { return *Meta().Get<State::RateUsState>(user); }

    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    // The way out of the camp, by a tap on the minimap.
    static void StartToLeave() {
        Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Minimap"));
        StepFrames(10);
    }

    static SceneObject& InThePrompt(std::string_view path) {
        const auto prompt = Scenes::FindComponent<Client::RateUs::RateUsNotificationRootUIComponent>(true);
        const Handle<SceneObject> found = prompt ? prompt->Owner().FindChild(path) : nullptr;
        if (!found) {
            throw InvalidOperationException("The rate-us prompt has no {0}", path);
        }
        return *found;
    }

    // The rating choices, lowest first.
    static std::vector<Handle<SceneObject>> Stars() {
        std::vector<Handle<SceneObject>> stars;
        for (const auto& star :
             InThePrompt("View/Panel/Stages").GetComponentsInChildren<Client::RateUs::RateUsIndicatorUIComponent>()) {
            stars.push_back(&star->Owner());
        }
        return stars;
    }

    static std::string RateLabel() {
        return InThePrompt("View/Panel/Rate/Label").GetComponent<Canvas::Text>()->GetText();
    }

    // The prompt is open, over the camp, and nothing else of the way out is.
    static void ExpectAsked() {
        ASSERT_EQ(Active(), NotificationType::RateUs) << "leaving the camp did not ask to rate the game";
        EXPECT_TRUE(FindText("Enjoying Orvane?"));
        EXPECT_FALSE(FindText("Where to?")) << "the way out went on past the prompt";
        EXPECT_EQ(Scenes::Active().Name(), "lantern_camp");
    }

    // Past the prompt, the way out asks where to go; the player stays.
    static void ExpectTheWayOutAndStay() {
        EXPECT_EQ(Active(), NotificationType::LocationExit) << "the prompt came again";
        EXPECT_FALSE(FindText("Enjoying Orvane?"));
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
        EXPECT_EQ(Active(), NotificationType::None);
    }

    Testing::TestBackend backend;
    Core::UserId user;
    std::vector<std::string> opened;
};

// The first way out asks, with the highest rating chosen; closed, the prompt lets the player go and does not ask again
// within the hour. An hour on it asks again; four stars lead to the store, and from then on nobody asks. The backend
// keeps each answer.
TEST_F(RateUsRoad, LeavingTheCampAsksToRateOnceAnHourUntilThePlayerRates) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp());
    EXPECT_FALSE(Stored().IsViewed);

    StartToLeave();
    ASSERT_NO_FATAL_FAILURE(ExpectAsked());
    ASSERT_EQ(Stars().size(), 5u);
    EXPECT_EQ(RateLabel(), "Rate in the store") << "the fifth star is not the one chosen";
    LookAtBothSizes("rate_us_asked");
    Tap(InThePrompt("View/Panel/Close"));
    StepWithBackendUntil([&] { return Stored().IsViewed; });
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(Stored().Rated);
    EXPECT_TRUE(opened.empty());
    const DateTime closed = Stored().LastShowTime;

    StartToLeave();
    ExpectTheWayOutAndStay();
    Clock::Advance(59 * 60);
    StepFrames(3);
    StartToLeave();
    ExpectTheWayOutAndStay();

    Clock::Advance(2 * 60);
    StepFrames(3);
    StartToLeave();
    ASSERT_NO_FATAL_FAILURE(ExpectAsked());
    Tap(*Stars()[1]);
    StepFrames(3);
    EXPECT_EQ(RateLabel(), "Tell us why") << "two stars write to support";
    Tap(*Stars()[3]);
    StepFrames(3);
    EXPECT_EQ(RateLabel(), "Rate in the store");
    LookAtBothSizes("rate_us_four_stars");
    Tap(InThePrompt("View/Panel/Rate"));
    StepWithBackendUntil([&] { return Stored().Rated; });
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_GT(Stored().LastShowTime, closed);
    EXPECT_EQ(opened, std::vector<std::string>{backend.Get<Testing::BackendBasics>().StoreLink});

    Clock::Advance(2 * 60 * 60);
    StepFrames(3);
    StartToLeave();
    ExpectTheWayOutAndStay();
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace Orvane::App
