#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "app/road.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/altar/altar_interaction.h"
#include "client/altar/altar_screen.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/lootboxes/client_lootbox_service.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/player_items_transfers.h"
#include "state/classes/player_class_state.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;

// Home in the camp on the real client, played by touches and keys.
struct RewardsRoad : Road {
    void GoHome() {
        StartInTheKeep();
        GoFromTheKeepToTheCamp();
    }

    template <class T>
    static Handle<T> Find() {
        const auto found = Scenes::FindComponents(TypeId<T>());
        return found.empty() ? nullptr : found.front().template As<T>();
    }
    template <class T>
    static SceneObject& In(std::string_view path) {
        const Handle<SceneObject> found = Find<T>()->Owner().FindChild(path);
        if (!found) {
            throw KeyNotFoundException("No {0}", path);
        }
        return *found;
    }
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static ScreenType Screen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }
    static const State::AltarState& Altar() {
        return Store()->Get<State::AltarsState>()->Altars.At(Core::IdOf<Core::AltarId>("keep_altar"));
    }

    // The altar's screen opened, as by a player who has had its tutorial, which the screen tutorials' road plays.
    static void OpenTheAltarAsAPlayerWhoKnowsIt() {
        Store()->Dispatch(State::TutorialViewedEvent{.TutorialId = "AltarDesires"});
        OpenTheAltar();
        ASSERT_EQ(Screen(), ScreenType::AltarDesires) << "the altar's screen does not open";
    }
};

TEST_F(RewardsRoad, TheCampsAltarIsChargedStepByStepAndADropOfTheWishUsesItUp) {
    GoHome();
    Rules::RouteToInventoryOrStorage(*StaticGroup::Instance()->Cast<Rules::IPlayerItems>(),
                                     {{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 10, .Durability = 1}}, 0, "",
                                     "");
    Rules::AddCurrency(*Store(), Core::IdOf<Core::ItemId>("gems"), 2000);
    const Handle<Client::Altar::AltarDesiresGroup> altar = Find<Client::Altar::AltarDesiresGroup>();
    ASSERT_TRUE(altar);
    EXPECT_TRUE(altar->Owner().FindChild("Dormant")->IsActiveSelf());
    ASSERT_NO_FATAL_FAILURE(OpenTheAltarAsAPlayerWhoKnowsIt());
    using Root = Client::Altar::AltarDesiresRootUIComponent;

    Testing::Player::Tap(In<Root>("Altar/Body/Chance/Buttons/Token"));
    StepFrames(2);
    Testing::Player::Tap(In<Root>("Altar/Body/Chance/Buttons/Token"));
    StepFrames(2);
    EXPECT_FLOAT_EQ(Altar().AdditionalChance, 0.1f) << "two token steps";
    // The gem step asks once, with Cancel and Raise and no other way out on the window; the back key closes it.
    Testing::Player::Tap(In<Root>("Altar/Body/Chance/Buttons/Premium"));
    StepFrames(2);
    ASSERT_TRUE(Store()->Get<Model::YesNoNotificationState>()->IsActive) << "the gem step asks nothing";
    using Question = Client::Dialogs::YesNoNotificationRootUIComponent;
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const SceneObject& panel = In<Question>("View/Panel");
        EXPECT_TRUE(panel.FindChild("Buttons/Cancel")->IsActiveInHierarchy()) << width;
        EXPECT_TRUE(panel.FindChild("Buttons/Apply")->IsActiveInHierarchy()) << width;
        EXPECT_FALSE(panel.FindChild("Close")->IsActiveInHierarchy()) << "a cross beside Cancel at " << width;
        EXPECT_FALSE(panel.FindChild("BackArea")->GetComponent<Canvas::Button>()->IsInteractable())
            << "an arrow that closes it beside Cancel at " << width;
    }
    LookAtBothSizes("app/rewards/altar_gem_step");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_FALSE(Store()->Get<Model::YesNoNotificationState>()->IsActive) << "the back key leaves the question open";
    EXPECT_FALSE(Altar().IsPaidChanceUsed);
    EXPECT_EQ(Screen(), ScreenType::AltarDesires) << "the back key closed the altar with its question";
    Testing::Player::Tap(In<Root>("Altar/Body/Chance/Buttons/Premium"));
    StepFrames(2);
    Testing::Player::TapText("Raise");
    StepFrames(3);
    EXPECT_TRUE(Altar().IsPaidChanceUsed);
    EXPECT_FLOAT_EQ(Altar().AdditionalChance, 0.2f);
    // The selected altar's marker rings its tab, at either width.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const auto tabs = Scenes::FindComponents(TypeId<Client::Altar::AltarDesiresTabUIComponent>());
        const auto shown =
            std::ranges::find_if(tabs, [](const auto& tab) { return tab->Owner().IsActiveInHierarchy(); });
        ASSERT_NE(shown, tabs.end()) << "the altar shows no tab";
        const Rect tab = Testing::Player::ScreenRectOf((*shown)->Owner());
        const Rect marker = Testing::Player::ScreenRectOf(In<Root>("Altar/Tabs/Marker"));
        EXPECT_LT(Distance(tab.Center(), marker.Center()), 2.0f)
            << "the marker stands at " << marker.Center().x << ", " << marker.Center().y << " away from its tab at "
            << tab.Center().x << ", " << tab.Center().y << " at " << width;
    }
    LookAtBothSizes("app/rewards/altar");
    Testing::Player::Tap(In<Root>("Altar/Close"));
    StepFrames(2);
    EXPECT_EQ(Screen(), ScreenType::None);
    EXPECT_TRUE(altar->Owner().FindChild("Charged")->IsActiveSelf()) << "the altar glows while charged";

    // The wish, a Rare piece of the wardens', drops from the reliquary at last, which uses the altar up.
    const auto lootboxes = StaticGroup::Instance()->Cast<Client::Lootboxes::ClientLootBoxService>();
    ASSERT_TRUE(lootboxes);
    Rules::LootBoxOpenResult opened;
    for (int tries = 0; tries < 100 && opened.UsedAltars.empty(); ++tries) {
        opened = Await(lootboxes->OpenLootBoxAsync(Core::IdOf<Core::LootBoxId>("reliquary"), 1, 0, ""));
    }
    ASSERT_FALSE(opened.UsedAltars.empty());
    StepFrames(2);
    EXPECT_EQ(Altar().AdditionalChance, 0);
    EXPECT_FALSE(Altar().IsPaidChanceUsed);
    EXPECT_TRUE(altar->Owner().FindChild("Dormant")->IsActiveSelf());
}

// Each wish the altar offers has a box of its fraction in the shop's reliquaries, and the altar's button leads to it.
TEST_F(RewardsRoad, TheAltarsWishOfTheWatchLeadsToTheWatchsCache) {
    GoHome();
    ASSERT_NO_FATAL_FAILURE(OpenTheAltarAsAPlayerWhoKnowsIt());
    using Root = Client::Altar::AltarDesiresRootUIComponent;
    Testing::Player::Tap(In<Root>("Altar/Body/Wish/Fraction/Next"));
    StepFrames(3);
    ASSERT_TRUE(Testing::Player::FindText("Greenwood Watch")) << "the wish after the wardens' is the watch's";
    Testing::Player::Tap(In<Root>("Altar/Body/Wish/LootBoxes"));
    StepFrames(3);
    ASSERT_EQ(Screen(), ScreenType::LootBox) << "\"To the lootboxes\" leads nowhere for the watch";
    EXPECT_EQ(Store()->Get<Model::LootBoxUIState>()->LootBoxId, Core::IdOf<Core::LootBoxId>("watch_cache"));
    EXPECT_EQ(Store()->Get<Model::LootBoxUIState>()->PackId, Core::IdOf<Core::LootBoxPackId>("reliquary_pack"));
    EXPECT_TRUE(Testing::Player::FindText("Watch cache"));
    LookAtBothSizes("app/rewards/altar_watch_cache");
}

TEST_F(RewardsRoad, TheDailyRewardIsCollectedInTheCampAndTheNextWaitsForTheDayStart) {
    StartInTheKeep();
    CompleteTheTutorial();
    GoFromTheKeepToTheCamp();
    StepUntil([] { return Active() == NotificationType::EnterRewards; }, 600);
    StepSeconds(0.5);
    LookAtBothSizes("app/rewards/enter_rewards");
    using Window = Client::EnterRewards::EnterRewardsNotificationRootUIComponent;
    Testing::Player::Tap(In<Window>("Window/Body/Footer/Buttons/Collect"));
    StepUntil([] { return Active() == NotificationType::ItemReceived; }, 300);
    EXPECT_EQ(Store()->Get<State::EnterRewardsState>()->Day, 1);

    Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrames(2);
    using Screen = Client::EnterRewards::EnterRewardsScreenRootUIComponent;
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::EnterRewards});
    StepFrames(3);
    EXPECT_TRUE(In<Screen>("Screen/Body/Footer/Buttons/Blocked").IsActiveInHierarchy()) << "tomorrow's waits";

    // A developer moves the clock to just before the day start from the console; the open screen turns tomorrow's
    // reward ready as the day begins, with nothing else changed.
    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    Testing::Player::Type("ToTheDayStart");
    Testing::Player::HitKey(Input::Key::Enter);
    StepFrames(2);
    const Ref<Core::ITimeProvider> clock = Testing::ClientStartTest::Find<Core::ITimeProvider>();
    EXPECT_NEAR((clock->NextDayStart() - clock->Current()).TotalSeconds(), 5.5, 0.6) << "the clock did not move";
    EXPECT_TRUE(In<Screen>("Screen/Body/Footer/Buttons/Blocked").IsActiveInHierarchy()) << "ready before the day";
    LookAtBothSizes("app/rewards/enter_rewards_before_the_day_start");
    StepSeconds(6);
    EXPECT_FALSE(In<Screen>("Screen/Body/Footer/Buttons/Blocked").IsActiveInHierarchy()) << "the day began in vain";
    LookAtBothSizes("app/rewards/enter_rewards_at_the_day_start");
    Testing::Player::Tap(In<Screen>("Screen/Body/Footer/Buttons/Collect"));
    StepUntil([] { return Active() == NotificationType::ItemReceived; }, 300);
    EXPECT_EQ(Store()->Get<State::EnterRewardsState>()->Day, 2);
}

// A developer who wants the camp as it is after the tutorial skips it from the console in the keep: the player goes
// home with the tutorial done, and the day's first reward is offered there.
TEST_F(RewardsRoad, TheConsoleSkipsTheTutorialHomeToTheDaysReward) {
    StartInTheKeep();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    Testing::Player::Type("SkipTheTutorial");
    Testing::Player::HitKey(Input::Key::Enter);
    StepUntil([&] { return !keep && CurrentBattle() && Scenes::Active().Name() == "lantern_camp"; }, 6000);
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    EXPECT_TRUE(Store()->Get<State::TutorialState>()->IsTutorialCompleted);
    StepUntil([] { return Active() == NotificationType::EnterRewards; }, 600);
    EXPECT_EQ(Active(), NotificationType::EnterRewards) << "the day's reward is not offered at home";
}

// A developer who skips the tutorial before the class is taken, with the name question open, has no home to go to
// yet: the question stays, and once the name is given the start goes to the camp with the class, not to the keep.
TEST_F(RewardsRoad, TheConsoleSkipsTheTutorialAtTheNameQuestionAndTheStartGoesHome) {
    Start();
    StepUntilFirstScene();
    ASSERT_TRUE(ExpectTheClassSelection());
    ChooseTheClass("Preview1");
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, NotificationType::ChangeName);
    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    Testing::Player::Type("SkipTheTutorial");
    Testing::Player::HitKey(Input::Key::Enter);
    StepFrames(10);
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, NotificationType::ChangeName)
        << "the name question went";
    EXPECT_TRUE(Store()->Get<State::TutorialState>()->IsTutorialCompleted);

    ConfirmTheName();
    StepUntil([] { return CurrentBattle() && Scenes::Active().Name() == "lantern_camp"; }, 6000);
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    EXPECT_NE(Store()->Get<State::PlayerClassState>()->CurrentClassId.Value, 0);
    EXPECT_TRUE(Store()->Get<State::TutorialState>()->IsTutorialCompleted);
    StepUntil([] { return Active() == NotificationType::EnterRewards; }, 600);
    EXPECT_EQ(Active(), NotificationType::EnterRewards) << "the day's reward is not offered at home";
}

// Home with the day's reward among the player's belongings, the player leaves for the map at once: the note that tells
// where the reward went, which the window of where to go holds and gives back as it closes, is never seen over the
// map's loading screen, nor on the map.
struct DaysRewardNoteRoad : MapRoad {};

TEST_F(DaysRewardNoteRoad, TheNoteOfTheDaysRewardIsNotSeenOverTheMapsLoad) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    StepFrames(3);
    ASSERT_TRUE(Testing::Player::FindText("Added to your belongings")) << "the note of the day's reward is not shown";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

// The note of where the day's reward went shows over the camp, at the middle of the screen where the player stands:
// it lies clear of the player's figure and the bar over it, at either width, so that the player and the line it says
// over its head stay in sight.
TEST_F(DaysRewardNoteRoad, TheNoteOfTheDaysRewardKeepsOffThePlayer) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    StepFrames(3);
    const Handle<Canvas::Text> note = Testing::Player::FindText("Added to your belongings");
    ASSERT_TRUE(note && note->Owner().Parent()) << "the note of the day's reward is not shown";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect band = Canvas::ShownBoxOnScreen(std::array{note->Owner().Parent()});
        const Rect figure = Battle::ShownOwnUnitFigureBox();
        const Rect bar = Battle::ShownOwnUnitBarBox();
        ASSERT_FALSE(band.IsEmpty()) << "the note is not shown at " << width;
        ASSERT_FALSE(figure.IsEmpty() || bar.IsEmpty()) << "the player is not seen at " << width;
        EXPECT_FALSE(band.Overlaps(figure))
            << "the note lies on the player at " << width << ": the note at " << band.X << "," << band.Y << " to "
            << band.Max().x << "," << band.Max().y << ", the player at " << figure.X << "," << figure.Y << " to "
            << figure.Max().x << "," << figure.Max().y;
        EXPECT_FALSE(band.Overlaps(bar)) << "the note lies on the player's bar at " << width;
        Testing::Picture::Take(fmt::format("days_reward_note_over_the_camp_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
