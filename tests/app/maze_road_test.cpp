#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/maze_road.h"
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/life/health_change.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_change/class_cards.h"
#include "client/maze/maze_altar_controllers.h"
#include "client/maze/maze_floor_controllers.h"
#include "client/maze/maze_hud.h"
#include "client/maze/maze_result_notification.h"
#include "client/maze/maze_select_ability_screen.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/unit_parameters/unit_parameters_notification.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/items/item_received_state.h"
#include "model/maze/maze_ability_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/exception.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/screens/notification_type.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

// A new warden leaves the keep before its first trial is done and taps the maze's tower on the map: it is told to
// finish the keep's trial first, and the tower stays shut, so the first quest's step cannot come back on a floor.
TEST_F(MazeRoad, AWardenWhoLeftTheKeepEarlyIsToldToFinishItsTrialFirst) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    ASSERT_EQ(Store()->Get<State::TutorialState>()->ActiveQuestId, Core::IdOf<Core::QuestId>("clear_the_keep"));
    Tap(NodeOnScreen("maze_node"));
    StepSeconds(0.7);
    EXPECT_EQ(Screen(), ScreenType::None) << "the tower opened before the keep's first trial was done";
    EXPECT_TRUE(Testing::Player::FindText("Finish the keep's trial first.")) << "the map does not say why";
    Testing::Picture::Take("road_maze_tower_shut");
}

// A warden on the first floor, called home by the elder and not yet there, taps the map to leave: the floor asks first
// whether to leave it, and the warden stays on the stage. The elder's call leads home from any completed location and
// a maze stage counts as completed from its start, so the floor's question must come before it.
TEST_F(MazeRoad, AFloorLeftWhileTheEldersCallIsOpenAsksFirst) {
    OpenTheTowerFromTheMap();
    ASSERT_EQ(Store()->Get<State::TutorialState>()->ActiveQuestId, Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    EnterTheSelectedFloor();
    StepSeconds(1);
    const Handle<Battle::BattleGroup> floor = CurrentBattle();
    Tap(*floor->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root/Minimap"));
    StepSeconds(1);
    EXPECT_TRUE(floor) << "one tap on the map left the floor for " << Scenes::Active().Name();
    EXPECT_TRUE(Testing::Player::FindText("Leave the floor?")) << "the floor did not ask first";
}

// The warden, back on the map from the keep with its first trial done, taps the maze's tower: its floors open on the
// first, with the best times of the selected floor and its fee; the bonuses on the way up and at the player's floor,
// one picked, and back; then the first floor is paid for and its first stage, one of the biome's small ones, is
// entered.
TEST_F(MazeRoad, AWardenOpensTheMazesTowerFromItsNodeOnTheMap) {
    OpenTheTowerFromTheMap();
    EXPECT_TRUE(Testing::Player::FindText("Best times"));
    EXPECT_TRUE(Testing::Player::FindText("Enter"));
    for (const std::string_view floor : {"1", "2", "3"}) {
        EXPECT_TRUE(Testing::Player::FindText(floor)) << "floor " << floor << " is not shown";
    }
    Testing::Picture::Take("road_maze_tower");
    TapText("Bonuses");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeProgress);
    EXPECT_TRUE(Testing::Player::FindText("On the way up"));
    EXPECT_TRUE(Testing::Player::FindText("Rare abilities")) << "the rare abilities are offered from the first floor";
    TapText("Rare abilities");
    StepSeconds(0.3);
    EXPECT_FALSE(Testing::Player::FindText("Pick a bonus to read about it.")) << "the bonus picked is not told";
    Testing::Picture::Take("road_maze_bonuses");
    TapText("Floors");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);

    const int gold = Owned("gold");
    EnterTheSelectedFloor();
    EXPECT_EQ(Owned("gold"), gold - 10) << "the first floor's fee";
    // The first arena's dead rise at once; the cultists wait behind the gate of the second.
    StepSeconds(1);
    EXPECT_EQ(Standing({"skeleton"}), 2u);
    EXPECT_EQ(Standing({"cultist"}), 0u);
    EXPECT_FALSE(Model::TutorialUtils::HasActiveStep(*Store()->Get<Model::ActiveTutorialStepsState>(),
                                                     Core::IdOf<Core::TutorialStepId>("strike")))
        << "the keep's first step came back on the floor";
    ExpectOnlyWhatIsOffInSoloPlayWaits(MazeStageWaits());

    // The first arena cleared, three cards are dealt after a moment and spin; none is taken while they spin.
    const int experience = ClassExperience();
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton"}));
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton"}));
    EXPECT_EQ(ClassExperience(), experience) << "kills on a maze floor give no experience";
    StepSeconds(1.2);
    ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the first arena";
    StepFrames(2);
    TapText("Take");
    StepFrames(2);
    EXPECT_EQ(Screen(), ScreenType::MazeSelectAbility) << "a card was taken while the reels spun";
    StepSeconds(2.5);
    Testing::Picture::Take("road_maze_cards");
    EXPECT_TRUE(Testing::Player::FindText("Choose an ability"));
    TapText("Take");
    StepFrames(5);
    EXPECT_EQ(Screen(), ScreenType::None);
    ASSERT_EQ(Abilities().CurrentAbilities.size(), 1u);
    EXPECT_FALSE(Abilities().CanTakeAbility);
    EXPECT_TRUE(Testing::Player::FindText("1/5")) << "the HUD does not count the ability taken";
    ExpectThePanelClearOfTheControls();
}

// The first floor climbed. The result counts the time and the experience up, the floor's items arrive, the next floor
// opens and the time is kept as the floor's record.
TEST_F(MazeRoad, AWardenClimbsTheFirstFloorThroughItsThreeStages) {
    OpenTheTowerFromTheMap();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    const int experience = ClassExperience();
    ClimbTheFirstFloor(true, Online::No);
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "the altar did not end the floor";

    // Watched from the frame the result opens: the clock counts up from nothing to the floor's time, then the
    // experience gained counts up to what the floor gives; both stop where the result says.
    const std::vector<std::vector<int>> counts =
        WatchTheCounts({"View/Panel/Timer/Counting/Text", "View/Panel/Experience/Delta/Text"}, 5);
    EXPECT_TRUE(CountedUpTo(counts[0], ShownNumber("View/Panel/Timer/Final/Text"))) << "the floor's time";
    EXPECT_TRUE(CountedUpTo(counts[1], 120)) << "the first floor's 120 experience";
    EXPECT_TRUE(Testing::Player::FindText("Floor 1 cleared"));
    Testing::Picture::Take("road_maze_result");
    EXPECT_TRUE(Testing::Player::FindText("The next floor is open, and its rewards are yours"));
    LeaveTheResultForTheMap();
    // Back at the tower, the second floor opens and the first floor's items are shown as received. The elder, whose
    // call home is still open, waits until the tower is closed.
    ASSERT_EQ(Screen(), ScreenType::MazeFloors) << "the map did not open the tower back from its floor";
    StepUntil([] { return Notification() == NotificationType::ItemReceived; }, 300);
    ASSERT_EQ(Notification(), NotificationType::ItemReceived) << "the tower did not hand over the floor's items";
    EXPECT_EQ(Store()->Get<Model::ItemReceivedNotificationState>()->Items.size(), 2u)
        << "the first floor's common and milestone rewards";
    StepSeconds(1);
    LookAtBothSizes("road_maze_floor_items");
    for (int page = 0; page < 5 && Notification() == NotificationType::ItemReceived; ++page) {
        Tap(Testing::Player::Spot(960, 1000));
        StepSeconds(1);
    }
    ASSERT_NE(Notification(), NotificationType::ItemReceived) << "the floor's items stay on the screen";
    // The second floor's fee is iron ore, of which the warden has none: Enter says so, and nothing is set aside.
    TapText("Enter");
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::Player::FindText("Not enough to enter: Iron ore")) << "Enter with too little said nothing";
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    LookAtBothSizes("road_maze_no_fee");
    EXPECT_EQ(Progress().OpenedFloorIndex, 1) << "the second floor did not open";
    ASSERT_TRUE(Progress().FloorToRecord.Find(0)) << "the floor's time was not kept";
    EXPECT_GT(Progress().FloorToRecord.At(0), 0);
    EXPECT_EQ(Owned("gold"), gold - 10 + 25) << "the fee was paid and the floor's gold given";
    EXPECT_GT(ItemsBesidesGold(), items) << "the floor's items did not arrive";
    EXPECT_NE(ClassExperience(), experience) << "the floor gave no experience";

    EXPECT_NE(Screen(), ScreenType::NpcDialogue) << "the elder spoke over the tower";
    Testing::Player::HitKey(Input::Key::Escape);
    StepUntil([] { return Screen() == ScreenType::NpcDialogue; }, 600);
    EXPECT_EQ(Screen(), ScreenType::NpcDialogue) << "the elder's call did not follow once the tower was closed";
}

// A warden that has cleared the first floor before, as the store keeps it: the tower opens on the second, the first is
// picked and climbed again, and gives its experience alone. Its record is never worse than the time it had.
TEST_F(MazeRoad, AWardenPlaysTheFirstFloorAgainForItsExperienceAlone) {
    ComeOntoTheMapPastTheKeepsTrial();
    constexpr float record = 7 * 60 + 30;
    Store()->Dispatch(State::MazeFloorOpenedEvent{.Delta = 1},
                      State::MazeFloorRecordChangedEvent{.FloorIndex = 0, .Record = record});
    OpenTheTower();
    Tap(FloorRow("1"));
    StepSeconds(0.3);
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    const int experience = ClassExperience();
    ClimbTheFirstFloor(false, Online::No);
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult);
    LeaveTheResultForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor played again gave its gold again";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor played again gave its items again";
    EXPECT_NE(ClassExperience(), experience) << "a floor played again gave no experience";
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_LE(Progress().FloorToRecord.At(0), record) << "a record is never worse than the time it replaced";
}

// The season ended while the warden was away: the tower sank by three floors, and the warden was the first of its
// class. Local play never ends a season, so the road begins from that state as the backend would have stored it. The
// tower collects the season's reward and shows the place; closed, the floors roll back, and a window tells how many.
TEST_F(MazeRoad, AWardenWhoseSeasonEndedCollectsItsPlaceAndSeesTheTowerSink) {
    ComeOntoTheMapPastTheKeepsTrial();
    const Core::ClassId warden = Store()->Get<State::PlayerClassState>()->CurrentClassId;
    Store()->Dispatch(
        State::MazeFloorOpenedEvent{.Delta = 4}, State::MazeFloorRollbackEvent{.Delta = -3},
        State::MazeSeasonRewardsChangedEvent{.Floor = 4,
                                             .Place = 0,
                                             .ClassId = warden,
                                             .RewardId = Core::IdOf<Core::GoodsPackConfigId>("maze_season_laurels"),
                                             .MaxRewardPlacePerPlayer = 1},
        State::MazeSeasonCompletedEvent{.Delta = -3, .SeasonId = 1});
    const int gems = Owned("gems");
    const int gold = Owned("gold");

    OpenTheTower();
    StepUntil([] { return Notification() == NotificationType::MazeSeasonResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeSeasonResult) << "the season's end showed no result";
    StepSeconds(1);
    EXPECT_TRUE(Testing::Player::FindText("The season's end"));
    EXPECT_TRUE(Testing::Player::FindText("Place 1"));
    EXPECT_TRUE(Testing::Player::FindText("Floor 5"));
    EXPECT_EQ(Owned("gems"), gems + 20) << "the season's reward was not collected";
    EXPECT_EQ(Owned("gold"), gold + 100);
    for (const auto& [width, name] :
         {std::pair{1920, "road_maze_season_16x9"}, std::pair{2400, "road_maze_season_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    // Closed beside the window, the tower sinks from the floor reached to the one that is kept.
    Tap(Vector2{60, 1000});
    StepSeconds(0.3);
    // The floors lost close in view as the tower scrolls down to the one kept.
    Testing::Picture::Take("road_maze_season_sinking");
    StepSeconds(5.7);
    EXPECT_TRUE(Testing::Player::FindText("The season has ended and the tower has sunk by 3 floors. Climb it again!"));
    Testing::Picture::Take("road_maze_season_sunk");
    TapText("Onward");
    StepSeconds(0.5);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_TRUE(Progress().IsRollbackProgress);
    EXPECT_TRUE(Testing::Player::FindText("2")) << "the tower does not show the floor it sank to";
    EXPECT_FALSE(Store()->Get<State::MazeSeasonProgressState>()->IsCompleted) << "the season's reward waits still";
}

// A warden who stands still in the first arena falls: the notice offers to rise for floor time, which the clock then
// lacks, or for a token or its price, or to give the floor up. Risen every time it may, first for its token and then
// for time, it falls once more with none left, and the floor ends at once with a result that gives nothing for the
// first stage.
TEST_F(MazeRoad, AWardenWhoFallsRisesForFloorTimeUntilNoneIsLeftAndTheFloorEnds) {
    OpenTheTowerFromTheMap();
    EnterTheSelectedFloor();
    StepSeconds(1);
    // A warden of the tutorial's first quest is asked to strike before anything else.
    StrikeWhenTheTutorialAsks();
    ASSERT_NO_FATAL_FAILURE(FallAndRiseUntilNoneIsLeft("road_maze_death"));
    EXPECT_FALSE(Testing::Player::FindText("Rise for time"));
    StepSeconds(2);
    EXPECT_TRUE(Testing::Player::FindText("Floor 1: fallen"));
    Testing::Picture::Take("road_maze_fallen");
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Progress().OpenedFloorIndex, 0) << "a floor given up opened the next";
}

// The dead of the stair that brought a warden down forget it while it lies dead, and take it up again once it has
// risen where it fell for its token, after a while under the death notice. The rise shields the warden for a few
// seconds only, even when it does nothing: then the foes' blows land again, without the warden striking first.
TEST_F(MazeRoad, TheDeadThatFelledAWardenStrikeItAgainOnceItHasRisen) {
    OpenTheTowerFromTheMap();
    EnterTheSelectedFloor();
    StepSeconds(1);
    StrikeWhenTheTutorialAsks();
    const Ecs::Entity warden = PlayerUnit();
    const auto position = [](Ecs::Entity unit) { return World().Get<Ecs::LocalTransform>(unit).Position; };
    const auto health = [&] { return World().Get<Battle::HealthParameter>(warden).Value; };
    const auto hates = [&](Ecs::Entity foe) {
        const auto* mind = World().Find<Battle::AIAggressionReference>(foe);
        return mind && Battle::AggroUtils::FindEnemy(World(), mind->Entity, warden) != nullptr;
    };
    const auto stepWhile = [](double seconds, const std::function<bool()>& condition) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && condition(); ++frame) {
            StepFrame();
        }
    };
    // Up to the nearest of them, which takes the warden on and strikes it.
    std::vector<Ecs::Entity> foes = LivingEnemies(World());
    ASSERT_FALSE(foes.empty());
    std::ranges::sort(foes, {}, [&](Ecs::Entity foe) { return Distance(position(foe), position(warden)); });
    const Vector3 towards = position(foes.front()) - position(warden);
    WalkTo(position(warden) + towards * Max(0.0f, 1 - 1.5f / Length(towards)), 6);
    const float whole = health();
    stepWhile(10, [&] { return health() >= whole; });
    std::vector<Ecs::Entity> fighters;
    std::ranges::copy_if(LivingEnemies(World()), std::back_inserter(fighters), hates);
    ASSERT_FALSE(fighters.empty()) << "no foe took the warden on";
    ASSERT_LT(health(), whole) << "no foe struck the warden";

    World().Write<Battle::HealthChangeRequestElement>(warden).Add(
        {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = fighters.front()});
    StepUntil(IsPlayerDead, 120);
    ASSERT_TRUE(IsPlayerDead()) << "the warden did not fall";
    StepSeconds(6);
    EXPECT_TRUE(std::ranges::none_of(fighters, hates)) << "a foe kept the fallen warden as its enemy";
    ASSERT_TRUE(Testing::Player::FindText("Rise for free")) << "the token is not offered";
    TapText("Rise for free");
    StepUntil([] { return !IsPlayerDead(); }, 300);
    ASSERT_FALSE(IsPlayerDead()) << "the warden did not rise for its token";
    stepWhile(3, [&] { return !std::ranges::all_of(fighters, hates); });
    EXPECT_TRUE(std::ranges::all_of(fighters, hates)) << "a foe that felled the warden does not take it up again";
    // The rise gives the health back over a few frames, and its shield ends by itself.
    stepWhile(1, [&] { return health() < whole; });
    const float risen = health();
    EXPECT_TRUE(World().IsEnabled<Battle::DamageBlocker>(warden)) << "the rise gives the warden no moment's shield";
    stepWhile(5, [&] { return World().IsEnabled<Battle::DamageBlocker>(warden); });
    EXPECT_FALSE(World().IsEnabled<Battle::DamageBlocker>(warden)) << "the rise's shield outlasts a few seconds";
    stepWhile(8, [&] { return health() >= risen; });
    EXPECT_LT(health(), risen) << "the foes that felled the warden do not strike it once it has risen";
}

// A warden who clears the stair and falls in the vault gives the floor up: asked once more, it is sure; the floor ends
// with a result that gives the second stage's share of the floor's experience, a quarter, and nothing else.
TEST_F(MazeRoad, AWardenWhoGivesUpOnTheSecondStageTakesItsShareOfTheExperience) {
    OpenTheTowerFromTheMap();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    ASSERT_NO_FATAL_FAILURE(FallInTheVaultAndGiveUp(Online::No));
    EXPECT_FALSE(Testing::Player::FindText("Rise for time")) << "the death notice stays over the result";
    EXPECT_TRUE(Testing::Player::FindText("Fallen: 25% of the floor's experience")) << "the stage's share is not told";
    for (const auto& [width, name] :
         {std::pair{1920, "road_maze_given_up_16x9"}, std::pair{2400, "road_maze_given_up_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor given up gave gold";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor given up gave items";
    EXPECT_EQ(Progress().OpenedFloorIndex, 0) << "a floor given up opened the next";
    EXPECT_FALSE(Progress().FloorToRecord.Find(0)) << "a floor given up kept a time";
}

// A warden that has opened the mystic too tries to change to it on a floor of the maze. The classes open from the side
// menu as anywhere, and the mystic's details offer to play it; but the tap says only that the class cannot be changed
// here. No countdown begins, and the warden stays a warden with all it had, also once the floor's clock has run on.
TEST_F(MazeRoad, AWardenCannotChangeItsClassOnAFloorOfTheMaze) {
    const Core::ClassId mystic(-649885286); // the id that the content fixes
    OpenTheTowerFromTheMap();
    Store()->Dispatch(State::PlayerClassOpenedEvent{.ClassId = mystic});
    EnterTheSelectedFloor();
    StepSeconds(1);
    StrikeWhenTheTutorialAsks();
    const State::PlayerClassState classes = *Store()->Get<State::PlayerClassState>();
    const int experience = ClassExperience();

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Classes");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassChange) << "the side menu's classes open no screen in the maze";
    TapAwayTheTutorialStep("classes_cards");
    Handle<SceneObject> mysticsCard;
    for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>()) {
        if (card->ShownClassId() == mystic) {
            mysticsCard = Handle<SceneObject>(&card->Owner());
        }
    }
    ASSERT_TRUE(mysticsCard) << "the mystic has no card";
    Tap(*mysticsCard->FindChild("Content/Portrait"));
    StepFrames(20);
    ASSERT_EQ(Notification(), NotificationType::ClassChangeDetails) << "the card opens no details";
    TapText("Play this class");
    StepSeconds(0.4);
    EXPECT_TRUE(Testing::Player::FindText("You cannot change class here")) << "the refusal is not told";
    EXPECT_FALSE(Testing::Player::FindText("Stay still while your class changes")) << "a change was counted down";
    for (const auto& [width, name] : {std::pair{1920, "road_maze_class_change_refused_16x9"},
                                      std::pair{2400, "road_maze_class_change_refused_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepSeconds(6);
    EXPECT_EQ(Model::ClassChangeStart::Instance().ClassId, Core::ClassId()) << "a change is under way";
    const State::PlayerClassState& after = *Store()->Get<State::PlayerClassState>();
    EXPECT_EQ(after.CurrentClassId, classes.CurrentClassId) << "the class changed in the maze";
    EXPECT_EQ(after.ClassLevels.Count(), classes.ClassLevels.Count());
    EXPECT_EQ(ClassExperience(), experience);
    EXPECT_EQ(Scenes::Active().Name(), "maze_stair") << "the refusal took the player off the floor";
}

} // namespace
} // namespace Orvane::App
