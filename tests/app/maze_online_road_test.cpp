#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/maze_road.h"
#include "client/maze/maze_leaderboard.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/screens/notification_state.h"
#include "platform/base/file.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/screens/notification_type.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.battlepass.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Ratings = matches::ratings::public_::RatingsPublicService;
using MazeRewards = meta::goodspack::public_::MazeRewardPublicService;

// A player signed in to a backend that runs the maze by the game's own rules: the floors let into, their ends and
// rewards, the boards of best times and the season.
struct SignedInMazeRoad : MazeRoad {
    SignedInMazeRoad() {
        ServeTheClient(backend);
        backend.Answer(meta::battlepass::public_::BattlePassPublicService::Update, {});
        backend.Get<Testing::BackendMaze>();
    }

    // A new player past the tutorial, as the backend holds it, starts again in the camp.
    void ComeToTheCamp() {
        StartSignedIn(backend);
        EnterTheTutorial();
        StepSeconds(1);
        ASSERT_FALSE(backend.Get<Testing::BackendUsers>().Registered.empty());
        user = backend.Get<Testing::BackendUsers>().Registered.front();
        backend.Get<Testing::BackendMetaStore>().Change(
            user,
            {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
             State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
             State::TutorialCompletedEvent{},
             State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId},
             State::GlobalMapIsActiveStateChangedEvent{.IsActive = false},
             State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()},
             State::EnterRewardCollectedEvent{.CollectedTime = DateTime::UtcNow(), .Version = 1, .Day = 1},
             Testing::TheNewCraftsToldOf()},
            Testing::BackendMetaStore::Notice::Withheld);
        ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
        CloseTheDiaryAnnouncement(300);
    }

    // The tower, opened from the map by the player come to the camp, with the floors let in from now on fought by the
    // rooms' members.
    Testing::BackendMaze& ComeToTheTowerOfFoughtFloors() {
        Testing::BackendMaze& maze = backend.Get<Testing::BackendMaze>();
        maze.FightsTheStages = true;
        ComeToTheCamp();
        LeaveByTheMinimapFor("World map");
        WaitForTheMap();
        OpenTheTower();
        return maze;
    }

    // The floor's progress as the backend stores it: still on the first floor, with no time kept.
    void ExpectTheBackendToKeepTheFloorAsItWas() {
        const auto& stored = *backend.Get<Testing::BackendMetaStore>().Get<State::MazeProgressState>(user);
        EXPECT_EQ(stored.OpenedFloorIndex, 0) << "the backend opened the second floor";
        EXPECT_FALSE(stored.FloorToRecord.Find(0)) << "the backend kept a time of the floor";
    }

    // The tower, from the maze's node on the map; its board of best times loaded.
    void OpenTheTower() {
        const std::size_t asked = backend.Calls(Ratings::GetMazeSeasonParameters).size();
        Tap(NodeOnScreen("maze_node"));
        StepSeconds(0.7);
        ASSERT_EQ(Screen(), ScreenType::MazeFloors) << "the maze's node did not open its tower";
        WaitForTheBoard(asked);
    }
    // The tower's row of the floor with this number, tapped to show its board.
    void PickTheFloor(std::string_view number) {
        const std::size_t asked = backend.Calls(Ratings::GetMazeSeasonParameters).size();
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            if (text->Owner().Name() == "Number" && text->GetText() == number) {
                Tap(*text->Owner().Parent());
                WaitForTheBoard(asked);
                return;
            }
        }
        ADD_FAILURE() << "the tower shows no floor " << number;
    }
    // The board asks for its floor's times and then for the season, and shows them once both have come.
    void WaitForTheBoard(std::size_t askedBefore) {
        StepWithBackendUntil(
            [&] { return backend.Calls(Ratings::GetMazeSeasonParameters).size() > askedBefore && IsTheBoardLoaded(); });
        StepSeconds(0.5);
    }

    static Handle<SceneObject> BoardPart(std::string_view path) {
        const Handle<Client::Maze::MazeLeaderboardUIComponent> board =
            Scenes::FindComponent<Client::Maze::MazeLeaderboardUIComponent>();
        return board ? board->Owner().FindChild(path) : nullptr;
    }
    // Its spinner is gone.
    static bool IsTheBoardLoaded() {
        const Handle<SceneObject> loading = BoardPart("Loading");
        return loading && !loading->IsActiveInHierarchy();
    }

    // The texts of the board of best times that can be seen, in the order drawn; empty while it loads.
    static std::vector<std::string> BoardShown() {
        std::vector<std::string> shown;
        if (!IsTheBoardLoaded()) {
            return shown;
        }
        const SceneObject& rows = *BoardPart("Rows");
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            for (Handle<SceneObject> above = text->Owner().Parent(); above; above = above->Parent()) {
                if (above.Get() == &rows) {
                    shown.push_back(text->GetText());
                    break;
                }
            }
        }
        return shown;
    }

    std::string Name() { return backend.Get<Testing::BackendMetaStore>().Get<State::PlayerState>(user)->Name; }

    Testing::TestBackend backend;
    Core::UserId user;
};

// Signed in, the tower's board of best times loads from the backend with the season. A player who has cleared the first
// floor in 1:35, as the backend holds it, finds the tower open on the second floor, whose board has nobody on it yet,
// and on the first floor's board finds itself with that time.
TEST_F(SignedInMazeRoad, TheBoardOfBestTimesLoadsFromTheBackendWithThePlayersOwnTime) {
    ComeToTheCamp();
    backend.Get<Testing::BackendMetaStore>().Change(
        user, {State::MazeFloorOpenedEvent{.Delta = 1},
               State::MazeFloorRecordChangedEvent{.FloorIndex = 0, .Record = 95.5f}});
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenTheTower();
    EXPECT_TRUE(Testing::Player::FindText("Best times"));
    EXPECT_FALSE(BoardPart("SeasonOver")->IsActiveInHierarchy()) << "the board says that the season is over";
    EXPECT_TRUE(BoardShown().empty()) << "somebody is on the second floor's board before anyone cleared it";
    EXPECT_FALSE(backend.Calls(Ratings::GetMazeSeasonParameters).empty()) << "the season was not asked for";
    EXPECT_EQ(backend.LastRequest(Ratings::GetTimeLeaderboard).floor_number(), 1) << "the second floor's board";

    PickTheFloor("1");
    EXPECT_EQ(backend.LastRequest(Ratings::GetTimeLeaderboard).floor_number(), 0);
    const std::vector<std::string> shown = BoardShown();
    EXPECT_NE(std::ranges::find(shown, Name()), shown.end()) << "the player is not on the board of best times";
    EXPECT_NE(std::ranges::find(shown, "01:35"), shown.end()) << "the board does not show the player's time";
    LookAtBothSizes("road_maze_online_best_times");
}

// Signed in, the first floor is fought over the relay. The room's other member computes each stage in a battle world of
// its own: it fills the arenas, counts them, pauses the clock for the cards and lets the vote for the way on move the
// room to the next stage; at the sanctum's altar it ends the floor, and the backend gives its reward.
TEST_F(SignedInMazeRoad, AWardenClimbsTheFirstFloorFoughtByTheRoomsMember) {
    Testing::BackendMaze& maze = ComeToTheTowerOfFoughtFloors();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    ClimbTheFirstFloor(false, Online::Yes);
    StepWithBackendUntil([] { return Notification() == NotificationType::MazeResult; });
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "the altar did not end the floor";
    // The window reveals its title as its time runs, which stands still while a call is on its way.
    StepSeconds(1);
    EXPECT_TRUE(Testing::Player::FindText("Floor 1 cleared"));
    EXPECT_EQ(std::tuple(maze.Entered, maze.Completed, maze.Rewarded), std::tuple(1, 1, 1));
    const Testing::BackendMaze::FloorRun& run = *maze.RunOf(user);
    ASSERT_TRUE(run.Result);
    EXPECT_TRUE(run.Result->IsSuccess) << "the floor was not cleared in time";
    EXPECT_TRUE(run.Result->IsNextFloorOpened);
    const auto& stored = *backend.Get<Testing::BackendMetaStore>().Get<State::MazeProgressState>(user);
    EXPECT_EQ(stored.OpenedFloorIndex, 1) << "the backend did not open the second floor";
    ASSERT_TRUE(stored.FloorToRecord.Find(0)) << "the backend kept no record of the floor";
    StepSeconds(6);
    EXPECT_TRUE(Testing::Player::FindText("The next floor is open, and its rewards are yours"));
    LookAtBothSizes("road_maze_online_result");
    LeaveTheResultForTheMap();
    EXPECT_EQ(Progress().OpenedFloorIndex, 1) << "the client did not hear of the second floor";
    EXPECT_EQ(Owned("gold"), gold - 10 + 25) << "the fee was paid and the floor's gold given";
    EXPECT_GT(ItemsBesidesGold(), items) << "the floor's items did not arrive";
}

// Signed in, a warden who stands still in the stair's first arena falls, and the room's member counts each rise: the
// first is paid by the warden's token, which the backend then holds spent, and the others cost floor time, which the
// member takes off the floor's clock. Fallen with none left, the floor ends at once: the backend gives the first
// stage's share, nothing, and keeps the floor as it was.
TEST_F(SignedInMazeRoad, AWardenWhoFallsWithNoRisingLeftEndsTheFloorFoughtByTheRoomsMember) {
    Testing::BackendMaze& maze = ComeToTheTowerOfFoughtFloors();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    EnterTheSelectedFloor();
    StepSeconds(1);
    FallAndRiseUntilNoneIsLeft("road_maze_online_death");
    ASSERT_EQ(backend.Calls(MazeRewards::GiveReward).size(), 1u) << "the floor's end was not told to the backend";
    ASSERT_EQ(Notification(), NotificationType::MazeResult);
    EXPECT_FALSE(Testing::Player::FindText("Rise for time"));
    EXPECT_EQ(std::tuple(maze.Entered, maze.Completed, maze.Rewarded), std::tuple(1, 0, 1));
    const Testing::BackendMaze::FloorRun& run = *maze.RunOf(user);
    ASSERT_TRUE(run.Result);
    EXPECT_EQ(run.Result->DeathStage, Rules::MazeStage::Small);
    EXPECT_FALSE(run.Result->IsSuccess);
    ExpectTheBackendToKeepTheFloorAsItWas();
    EXPECT_EQ(backend.Get<Testing::BackendMetaStore>().Get<State::PlayerResurrectionState>(user)->Tokens, 0)
        << "the backend does not hold the token spent";
    StepSeconds(2);
    EXPECT_TRUE(Testing::Player::FindText("Floor 1: fallen"));
    LookAtBothSizes("road_maze_online_fallen");
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor given up gave gold";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor given up gave items";
}

// Signed in, a warden who clears the stair fought by the room's member and falls in the vault gives the floor up: the
// backend gives the second stage's share of the floor's experience, a quarter, and nothing else, and keeps neither a
// time nor the next floor.
TEST_F(SignedInMazeRoad, AWardenWhoGivesUpOnTheSecondStageTakesItsShareFromTheBackend) {
    Testing::BackendMaze& maze = ComeToTheTowerOfFoughtFloors();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    ASSERT_NO_FATAL_FAILURE(FallInTheVaultAndGiveUp(Online::Yes));
    EXPECT_TRUE(Testing::Player::FindText("Fallen: 25% of the floor's experience"));
    EXPECT_EQ(std::tuple(maze.Entered, maze.Completed, maze.Rewarded), std::tuple(1, 0, 1));
    const Testing::BackendMaze::FloorRun& run = *maze.RunOf(user);
    ASSERT_TRUE(run.Result && run.Rewards);
    EXPECT_EQ(run.Result->DeathStage, Rules::MazeStage::Medium);
    EXPECT_EQ(run.Rewards->ExperienceReward, 30) << "the backend gave another share";
    ExpectTheBackendToKeepTheFloorAsItWas();
    LookAtBothSizes("road_maze_online_given_up");
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor given up gave gold";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor given up gave items";
}

// What the backend stores when a season has ended while the player was away: the tower sank by three floors from the
// fifth, and the player's class was first on its board with the season's laurels to collect.
StoreEvents TheSeasonEnded(Core::ClassId placed) {
    return {State::MazeFloorOpenedEvent{.Delta = 4}, State::MazeFloorRollbackEvent{.Delta = -3},
            State::MazeSeasonRewardsChangedEvent{.Floor = 4,
                                                 .Place = 0,
                                                 .ClassId = placed,
                                                 .RewardId = Core::IdOf<Core::GoodsPackConfigId>("maze_season_laurels"),
                                                 .MaxRewardPlacePerPlayer = 1},
            State::MazeSeasonCompletedEvent{.Delta = -3, .SeasonId = 1}};
}

// Signed in, the season that ended while the warden was away is collected from the backend as the tower opens: the
// backend pays the place's laurels once and keeps the reward collected, the result shows the place, and closed, the
// tower sinks by the floors that the backend took.
TEST_F(SignedInMazeRoad, AWardenWhoseSeasonEndedCollectsItsPlaceFromTheBackendAndSeesTheTowerSink) {
    ComeToTheCamp();
    const Core::ClassId warden =
        backend.Get<Testing::BackendMetaStore>().Get<State::PlayerClassState>(user)->CurrentClassId;
    backend.Get<Testing::BackendMetaStore>().Change(user, TheSeasonEnded(warden),
                                                    Testing::BackendMetaStore::Notice::Withheld);
    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    CloseTheDiaryAnnouncement(300);
    const auto held = [&](std::string_view currency) {
        return static_cast<int>(
            backend.Get<Testing::BackendMetaStore>().Get<State::CurrencyState>(user)->Currency.GetOrDefault(
                Core::IdOf<Core::ItemId>(currency)));
    };
    const int gems = held("gems");
    const int gold = held("gold");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenTheTower();
    StepWithBackendUntil([] { return Notification() == NotificationType::MazeSeasonResult; });
    ASSERT_EQ(Notification(), NotificationType::MazeSeasonResult) << "the season's end showed no result";
    StepSeconds(1);
    EXPECT_TRUE(Testing::Player::FindText("The season's end"));
    EXPECT_TRUE(Testing::Player::FindText("Place 1"));
    EXPECT_TRUE(Testing::Player::FindText("Floor 5"));
    EXPECT_EQ(held("gems"), gems + 20) << "the backend did not pay the season's reward";
    EXPECT_EQ(held("gold"), gold + 100);
    EXPECT_EQ(Owned("gems"), held("gems"));
    EXPECT_FALSE(backend.Get<Testing::BackendMetaStore>().Get<State::MazeSeasonProgressState>(user)->IsCompleted)
        << "the backend keeps the season's reward waiting after paying it";
    LookAtBothSizes("road_maze_online_season");

    Tap(Vector2{60, 1000});
    StepSeconds(6);
    EXPECT_TRUE(Testing::Player::FindText("The season has ended and the tower has sunk by 3 floors. Climb it again!"));
    LookAtBothSizes("road_maze_online_season_sunk");
    TapText("Onward");
    StepSeconds(0.5);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_EQ(held("gems"), gems + 20) << "the season's reward was paid twice";
}

// Not run by the suite: serves windows started by hand, whose floors are fought by the rooms' members. A player who has
// chosen a class and a name and closed the window comes back past the tutorial, in the camp. The frames that the
// members' worlds run on follow the wall clock. Nobody is banned, so that the players' cards befriend each other. A
// line "climbed NAME" written to the file "orders" beside the settings gives that player the first floor climbed in
// 95 s, so that the boards list it; the file is then removed.
TEST_F(SignedInMazeRoad, DISABLED_ServesFoughtFloorsForHandPlay) {
    backend.Get<Testing::BackendMaze>().FightsTheStages = true;
    backend.Answer(meta::moderation::blocked::public_::BlockedPublicService::IsCurrentUserBlocked,
                   meta::moderation::blocked::public_::IsCurrentUserBlockedResponse());
    Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
    const Path orders = device / "orders";
    const auto carryOut = [&](const std::vector<Core::UserId>& made) {
        const std::optional<std::string> written = Testing::TakeOrders(orders);
        if (!written) {
            return;
        }
        std::istringstream lines(*written);
        std::string order;
        std::string name;
        while (lines >> order >> name) {
            const auto player = std::ranges::find_if(
                made, [&](Core::UserId user) { return meta.Get<State::PlayerState>(user)->Name == name; });
            if (order != "climbed" || player == made.end()) {
                std::fprintf(stdout, "cannot carry out %s %s\n", order.c_str(), name.c_str());
                continue;
            }
            meta.Change(*player, {State::MazeFloorOpenedEvent{.Delta = 1},
                                  State::MazeFloorRecordChangedEvent{.FloorIndex = 0, .Record = 95}});
            std::fprintf(stdout, "%s %s: done\n", order.c_str(), name.c_str());
        }
        std::fflush(stdout);
    };
    auto last = std::chrono::steady_clock::now();
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json",
        [&](Core::UserId player, const std::vector<Core::UserId>&) {
            StoreEvents events = Testing::ThroughTheTutorialInTheCamp();
            events.push_back(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
            backend.Get<Testing::BackendMetaStore>().Change(player, events,
                                                            Testing::BackendMetaStore::Notice::Withheld);
        },
        [&](const std::vector<Core::UserId>& made) {
            carryOut(made);
            const auto now = std::chrono::steady_clock::now();
            SceneTest::StepFrame(std::chrono::duration<double>(now - last).count());
            last = now;
        });
}

// Not run by the suite: serves windows started by hand for players whose season ended while they were away, as
// TheSeasonEnded stores it for the class each chose. A player who has chosen a class and a name and closed the window
// comes back past the tutorial, in the camp, and finds the season's result on opening the tower.
TEST_F(SignedInMazeRoad, DISABLED_ServesASeasonThatEndedForHandPlay) {
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json", [&](Core::UserId player, const std::vector<Core::UserId>&) {
            Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
            StoreEvents events = Testing::ThroughTheTutorialInTheCamp();
            events.push_back(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
            for (auto& event : TheSeasonEnded(meta.Get<State::PlayerClassState>(player)->CurrentClassId)) {
                events.push_back(std::move(event));
            }
            meta.Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
        });
}

} // namespace
} // namespace Orvane::App
