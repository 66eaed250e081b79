/*
 * Checks that what the ECS world knows about the current location reaches the store that the HUD
 * reads. The fixture activates the states, starts a solo battle and spawns the lookups on its
 * battle group; a test then writes components to entities, steps the battle and reads the states
 * back. The leaderboard test needs no entity: it drives its state with events sent straight to the
 * store.
 */
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/hud/module.h"
#include "platform/ecs/world.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct LocationLookups : Testing::BattleTest {
    // Both activators run on the store before the battle starts and before the lookups spawn, so
    // the states are in place by the first step.
    LocationLookups() : BattleTest({&RegisterHudTypes}) {
        LookupStatesActivator(store).Activate();
        MazeBattleRenderActivator(store).Activate();
        world = &StartSolo();
        BattleGroup& battle = world->Singleton<BattleGroup>();
        Spawn<KillsToSpawnOpponentsProgressLookupAuthoring>(&battle);
        Spawn<MazeFloorTimerLookupAuthoring>(&battle);
        Spawn<MazeFloorStageLookupAuthoring>(&battle);
        Spawn<LocationModifierEffectsLookupAuthoring>(&battle);
    }

    Ecs::World* world = nullptr;
};

TEST_F(LocationLookups, FollowTheMazeFloorAndTheModifiersInForce) {
    Step();
    // With no KillsToSpawnOpponentsProgress entity in the world yet, the state must exist but read
    // as inactive.
    EXPECT_FALSE(store->Get<KillsToSpawnOpponentsProgressState>()->IsActive());
    // A reset stage of no arenas counts as completed.
    EXPECT_TRUE(store->Get<MazeFloorCurrentStageState>()->IsCompleted());

    // One of three arenas is done, so the stage must read as unfinished. The timer has a start of
    // 12 and a pause entry that starts at 20 and ends at 0; it is expected to count as started and
    // not paused.
    const Entity floor =
        world->CreateEntityWith(MazeFloorStage{.Index = 1, .ArenasCount = 3}, CompletedArenasCount{1},
                                MazeFloorStartTime{12}, MazeFloorPauseDuration{}, MazeFloorPenaltyDuration{},
                                MazeFloorTimerPause{.StartTime = 20, .EndTime = 0}, MazeFloorResurrectionsCount{2});
    auto& modifiers = world->AddBuffer<Core::LocationModifierId>(floor);
    modifiers.Add(Core::LocationModifierId(4));
    modifiers.Add(Core::LocationModifierId(9));
    world->CreateEntityWith(KillsToSpawnOpponentsProgress{.OpponentsTarget = 10, .OpponentsKilled = 3});
    Step();
    const MazeFloorTimerState& timer = *store->Get<MazeFloorTimerState>();
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(timer.ResurrectionsCount(), 2);
    EXPECT_FALSE(store->Get<MazeFloorCurrentStageState>()->IsCompleted());
    EXPECT_EQ(store->Get<KillsToSpawnOpponentsProgressState>()->Progress().OpponentsKilled, 3);
    const LocationModifierIdList ids = store->Get<LocationModifierEffectsState>()->LocationModifierIds();
    EXPECT_EQ(std::vector(ids.begin(), ids.end()),
              (std::vector{Core::LocationModifierId(4), Core::LocationModifierId(9)}));

    // Three of three arenas completes the stage, with no change to MazeFloorStage itself.
    world->Set(floor, CompletedArenasCount{3});
    Step();
    EXPECT_TRUE(store->Get<MazeFloorCurrentStageState>()->IsCompleted());
}

TEST_F(LocationLookups, KnowTheRanksThatWereAskedFor) {
    const Core::UserId user{Guid::Parse("8f0c4f5e-2a53-4a4c-9a5b-0d9f3a1e7b11")};
    const LeaderboardsState& ranks = *store->Get<LeaderboardsState>();
    EXPECT_EQ(LeaderboardStateUtil::FindRank(&ranks, user, Core::ClassId(1)), std::nullopt);
    // A rank of -1 is an answer that was stored, unlike nullopt, which means nobody has asked for
    // this user and class yet. The next event for the same pair replaces it with 7.
    store->Dispatch(LeaderboardAddInfoEvent{.UserId = user, .ClassId = Core::ClassId(1), .Rank = -1});
    EXPECT_EQ(LeaderboardStateUtil::FindRank(&ranks, user, Core::ClassId(1)), -1);
    store->Dispatch(LeaderboardAddInfoEvent{.UserId = user, .ClassId = Core::ClassId(1), .Rank = 7});
    EXPECT_EQ(LeaderboardStateUtil::FindRank(&ranks, user, Core::ClassId(1)), 7);
    // FindRank accepts a null state and answers as if nothing were known.
    EXPECT_EQ(LeaderboardStateUtil::FindRank(nullptr, user, Core::ClassId(1)), std::nullopt);
    store->Dispatch(LeaderboardCleanEvent{});
    EXPECT_EQ(LeaderboardStateUtil::FindRank(&ranks, user, Core::ClassId(1)), std::nullopt);
}

} // namespace
} // namespace Orvane::Battle
