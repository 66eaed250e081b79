#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/match_flow/location_transitions.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "model/locations/location_progress_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/clock.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Configuration::LocationConstant::HomeLocationId;
using Configuration::LocationConstant::TutorialCatacombId;

const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

// A player past the start tutorial, sent from place to place as the map's panels send it.
struct LocationTutorialsRoad : Road {
    static bool Shows(std::string_view start) { return static_cast<bool>(Testing::Player::FindTextBeginning(start)); }

    static bool CryptWon() {
        return State::IsStepComplete(*Store()->Get<State::TutorialState>(), State::TutorialStep::CatacombCompleted);
    }

    // The crypt won, so that its arch opens, and then through the arch, its use held until the pines have loaded.
    static void WinTheCryptAndGoThroughItsArch() {
        // What the crypt's last foe unlocks, the shrine's gate and its key being another road's.
        Store()->Dispatch(Model::LocationTransitionLockStateChangedEvent{.Value = false});
        StepFrames(2);
        const auto arch = Scenes::FindComponent<Client::MatchFlow::LocationDirectTransitionController>();
        ASSERT_TRUE(arch) << "the crypt has no arch";
        // Set down before it, beyond the shrine's gate.
        const Vector3 at = arch->Owner().GetTransform().Position();
        PutThePlayerAt(at - Vector3(0, 0, 1.6f));
        StepSeconds(0.5);
        const Handle<SceneObject> press =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
                "Root/Interaction/View");
        StepUntil([&] { return press->IsActiveInHierarchy(); }, 120);
        ASSERT_TRUE(press->IsActiveInHierarchy()) << "the arch is not offered";
        const Handle<Battle::BattleGroup> crypt = CurrentBattle();
        // The pines' tip waits for the pines to be seen: never over the screen that covers their load, nor sooner than
        // a second after it.
        std::optional<double> loaded;
        bool toldTooSoon = false;
        const auto arrived = [&] { return !crypt && CurrentBattle() && Find<Model::LoadCompleted>(); };
        const auto watch = [&] {
            if (!loaded && arrived() && !ShownOnTheStaticCanvas("StageTransition/Root")) {
                loaded = Clock::PreciseTime();
            }
            toldTooSoon |= StepShown("pines_goal") && (!loaded || Clock::PreciseTime() < *loaded + 0.9);
        };
        Testing::Player::Press(*press);
        const double released = Clock::PreciseTime() + 3;
        StepUntil(
            [&] {
                watch();
                return Clock::PreciseTime() >= released;
            },
            600);
        Testing::Player::Release();
        StepUntil(
            [&] {
                watch();
                return loaded && Clock::PreciseTime() > *loaded + 1.5;
            },
            6000);
        EXPECT_FALSE(toldTooSoon) << "the pines' task was told before they had been seen for a second";
        ArriveInTheLocation();
        ASSERT_EQ(Scenes::Active().Name(), "whispering_pines") << "the arch does not lead to the pines";
    }

    static bool StepShown(std::string_view step) {
        return std::ranges::any_of(
            Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
            [&](const Model::ActiveStep& active) { return active.Id == Core::IdOf<Core::TutorialStepId>(step); });
    }

    static bool BannerStands() {
        const auto greetings = Scenes::FindComponent<Client::Tutorial::TutorialObjectEnablerController>();
        const Handle<SceneObject> banner = greetings ? greetings->Owner().FindChild("WardensBanner") : nullptr;
        return banner && banner->IsActiveInHierarchy();
    }
};

// The Hollow Crypt's reward taken, the crypt is stored as won. Home in Lantern Camp, the elder hears of it in a
// dialogue of its own, which is stored as seen for that location; the keep's reward, taken before and greeted by no
// one, holds it back in nothing. The wardens' banner stands by the fire from then on, and the next homecoming brings
// no second greeting.
TEST_F(LocationTutorialsRoad, HomeFromTheCryptTheElderHearsOfItOnceAndItsBannerStands) {
    StartInTheKeep();
    CompleteTheTutorial();
    Store()->Dispatch(State::LocationRewardCollectedEvent{.LocationId = TutorialCatacombId});
    ASSERT_NO_FATAL_FAILURE(GoTo(HomeLocationId, "lantern_camp"));
    EXPECT_FALSE(BannerStands()) << "the banner stands before the crypt is won";
    StepSeconds(2);
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "the keep's reward brought a greeting";

    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    EXPECT_FALSE(CryptWon());
    // What the crypt's final chest stores when its rewards are taken.
    Store()->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Crypt});
    StepFrames(2);
    EXPECT_TRUE(CryptWon()) << "taking the crypt's reward did not store it as won";

    ASSERT_NO_FATAL_FAILURE(GoTo(HomeLocationId, "lantern_camp"));
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "the elder does not greet the player";
    StepSeconds(8);
    EXPECT_TRUE(Shows("You came back from the Hollow Crypt"));
    LookAtBothSizes("location_tutorials_elder");
    const std::string viewed = fmt::format("location_tutorial_completed_{0}", Crypt.Value);
    CampTutorials::ReadTheDialogueToItsEnd();
    EXPECT_TRUE(CampTutorials::Viewed(viewed)) << "the crypt's greeting is not stored as seen";
    EXPECT_TRUE(BannerStands()) << "the wardens' banner does not stand by the fire";
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    Testing::Picture::Take("location_tutorials_banner");

    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    ASSERT_NO_FATAL_FAILURE(GoTo(HomeLocationId, "lantern_camp"));
    StepSeconds(3);
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "the elder greets the player twice";
    EXPECT_TRUE(BannerStands());
}

// Come into the Whispering Pines through the Hollow Crypt's arch, the pines tell of their task once the notice that
// names it has gone, pointing at its bar; tapped away, the tip is stored as seen, and the next way through the arch
// tells nothing.
TEST_F(LocationTutorialsRoad, ThroughTheCryptsArchThePinesTellOfTheirTaskOnce) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    ASSERT_NO_FATAL_FAILURE(WinTheCryptAndGoThroughItsArch());
    StepUntil([] { return StepShown("pines_goal"); }, 300);
    ASSERT_TRUE(StepShown("pines_goal")) << "the pines do not tell of their task";
    // The tip waits for the notice of the pines' own task, which comes as the player does, to end.
    StepUntil([] { return Shows("Your task in the Whispering Pines"); }, 600);
    EXPECT_TRUE(Shows("Your task in the Whispering Pines")) << "the task's tip does not show";
    LookAtBothSizes("location_goal_pines");
    ExpectTheTipOffThePlayer();
    ExpectTheTipOffThePanels();
    TapAwayTheTutorialStep("pines_goal");
    EXPECT_TRUE(CampTutorials::Viewed("location_goal_tutorial")) << "the task's tip is not stored as seen";

    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    ASSERT_NO_FATAL_FAILURE(WinTheCryptAndGoThroughItsArch());
    StepSeconds(3);
    EXPECT_FALSE(StepShown("pines_goal")) << "the pines tell of their task twice";
}

} // namespace
} // namespace Orvane::App
