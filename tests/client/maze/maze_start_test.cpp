/*
 * Checks how a maze floor starts: the installed activators supply the services, a started match
 * leaves its floor data in the group while the scene object lives, and the highest floor shown
 * follows both the player's progress and the leaderboard. Two test doubles give control: one keeps
 * the request for a match, the other holds its answer back until the test releases it.
 */
#include <gtest/gtest.h>

#include "client/maze/client_maze_reward_services.h"
#include "client/maze/maze_abilities_roll_service.h"
#include "client/maze/maze_activators.h"
#include "client/maze/maze_entrance_controllers.h"
#include "client/maze/maze_match_utils.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_utils.h"
#include "platform/base/async/completion_source.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_visual_registries.h"
#include "support/configuration/registries.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Maze {
namespace {

using Core::LocationId;

struct RecordingSwitcher final : Model::IMatchSwitcher {
    Task<> GoToMatchAsync(Model::GoToMatch request) override {
        // Each request replaces the one before, so after several starts the checks see the last.
        Request = std::move(request);
        return {};
    }
    Task<> GoToGlobalMapAsync() override { return {}; }
    Task<> SwitchStageAsync(LocationId) override { return {}; }

    Model::GoToMatch Request;
};

struct SlowLeaderboard final : Model::IFloorLeaderboardProvider {
    using Records = std::vector<Model::MazeLeaderboardRecord>;

    // The task stays unfinished until the test sets a result on Answer, so the state can be looked
    // at both before and after the reply.
    Task<Records> GetFloorLeaderboardAsync() override { return Answer.GetTask(); }

    CompletionSource<Records> Answer;
};

struct MazeStart : Testing::GoodsPackTest {};

TEST_F(MazeStart, TheActivatorsBuildTheLocationTablesAndTheServices) {
    // The two tables link up: the first floor lists biom 1, and the entry with key 1 names
    // location 7 as its big one. That is why location 7 is found below to be of the Big stage.
    group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"FloorToBioms": [{"Bioms": [1]}]})"));
    group->Define(Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>(R"({"1": {"BigLocationId": 7}})"));
    Configure<Rules::MazeFloorRewardsRegistry>(R"({"1": {}})");
    Configure<Rules::MazeAbilitiesRegistry>(R"({"1": {}})");
    Configure<Rules::MazeAbilityVisualRegistry>();
    DefineStates<State::MazeSeasonProgressState>();
    DefineNew<Testing::TestTime>();
    DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
    DefineNew<Services::AnonymousConnector>();
    Install(&Rules::GoodsPackUnpackingServiceActivator::Install);
    Install([](DependencyTree& tree) {
        tree.Register<MazeLocationProviderActivator>();
        tree.Register<MazePackageActivator>();
        tree.Register<Rules::ConfigRegistryProvider<Rules::MazeRegistry>>();
        tree.Register<Rules::ConfigRegistryProvider<Rules::MazeBiomLocationsRegistry>>();
    });
    EXPECT_EQ(group->Cast<Rules::IMazeLocationsService>()->GetLocationStage(LocationId(7)), Rules::MazeStage::Big);
    EXPECT_TRUE(group->Cast<Model::MazeRuntimeState>());
    EXPECT_TRUE(group->Cast<ClientMazeRewardService>());
    EXPECT_TRUE(group->Cast<ClientMazeSeasonRewardService>());
    EXPECT_TRUE(group->Cast<Model::IMazeAbilitiesRollService>());
    EXPECT_TRUE(group->GetComponent<NoServerMazeEntranceController>());
}

TEST_F(MazeStart, AFloorIsDefinedForAsLongAsItsGroupLives) {
    const auto switcher = MakeRef<RecordingSwitcher>();
    const Handle<GroupComponent> scene = Add<GroupComponent>();
    const std::vector stages{LocationId(1), LocationId(2), LocationId(3)};
    // Both starts use the same scene, so the second has to take the place of the first: the checks
    // below expect floor 4.
    for (const std::uint16_t floor : {3, 4}) {
        MazeMatchUtils::StartMatch(floor, stages, *scene, *switcher, nullptr, Rules::MatchMakingSearchType::Solo, 9);
    }

    EXPECT_EQ(switcher->Request.LocationId, stages[0]);
    EXPECT_EQ(switcher->Request.LocationRank, 4);
    EXPECT_EQ(switcher->Request.MatchType, Rules::MatchType::Maze);
    EXPECT_EQ(group->Cast<Rules::MazeFloorState>()->FloorIndex, 4);
    EXPECT_TRUE(group->Cast<Model::IQuestTargetingBlocker>());
    const auto data = group->Cast<Model::MazeFloorData>();
    EXPECT_EQ(GetNextStageLocationId(*data, stages[1]), stages[2]);
    // Stage 3 is the last and location 8 is not among the stages; both give the default id.
    EXPECT_EQ(GetNextStageLocationId(*data, stages[2]), LocationId());
    EXPECT_EQ(GetNextStageLocationId(*data, LocationId(8)), LocationId());

    // The definitions hang on the scene's object, so destroying it must take them out of the
    // group, even though the group itself lives on.
    scene->Owner().DestroyNow();
    EXPECT_FALSE(group->Cast<Model::MazeFloorData>());
    EXPECT_FALSE(group->Cast<Rules::MazeFloorState>());
}

TEST_F(MazeStart, TheLeaderRaisesTheFloorsShown) {
    const auto leaderboard = MakeRef<SlowLeaderboard>();
    const auto highest = [&] {
        return Model::MazeUtils::GetMaxMazeLevel(store->GetSnapshot<Model::MazeRuntimeState>());
    };
    store->Dispatch(State::MazeFloorOpenedEvent{.Delta = 7});

    // The task is not awaited, as it cannot finish before Answer is set. The player's own progress
    // must therefore count before the leaderboard replies: a Delta of 7 gives 8, above the 5 of
    // the settings.
    Model::MazeUtils::UpdateMazeMaxOpenedFloorAsync({.MaxVisibleFloorIndex = 5}, *leaderboard,
                                                    *store->Get<State::MazeProgressState>(), *store);
    EXPECT_EQ(highest(), 8);
    // Of the floors 20 and 12 the higher counts, giving 21. No frame is stepped before the check,
    // so the update has to run within SetResult.
    leaderboard->Answer.SetResult(SlowLeaderboard::Records{{.Floor = 20}, {.Floor = 12}});
    EXPECT_EQ(highest(), 21);
}

} // namespace
} // namespace Orvane::Client::Maze
