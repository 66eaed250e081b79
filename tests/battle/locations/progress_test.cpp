/*
 * Drives a location's progress in whole test worlds: it kills the units that carry
 * LocationProgressTarget, steps, and reads the outcome from the store, from world singletons or
 * from the chest entities. Every test fills the registries before it creates a world with Solo,
 * Authority or Member, because rooms, goals and rewards are built from that configuration. The
 * networked tests act in one world and expect the same facts in the others, including a world that
 * joins after everything has happened.
 */
#include "battle/client/locations/activity_points_state.h"
#include "battle/client/player/player_entity.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/locations/location_world_test_fixture.h"
#include "battle/locations/progress/final_container.h"
#include "battle/locations/progress/location_progress.h"
#include "core/container/markers.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {
namespace {

struct LocationProgress : Testing::LocationWorldTest {
    // Three opponents that count, and one that does not.
    void ConfigureCave() {
        // The 0.2 cooldown brings the first unit back, which a test needs to kill the same entity
        // twice. The fourth spawner lacks IncludeInLocationProgress, so four units stand in the
        // room but the total is 3.
        Configure<Rules::LocationRegistry>(R"({"1": {
            "FinalRewardConfig": {"FinalContainerId": 1, "GeneratorGroupId": 1},
            "Rooms": [{"Spawners": [
                {"UnitId": 1, "Position": {"x": 5}, "IncludeInLocationProgress": true, "Cooldown": 0.2},
                {"UnitId": 1, "Position": {"x": 7}, "IncludeInLocationProgress": true},
                {"UnitId": 1, "Position": {"x": 9}, "IncludeInLocationProgress": true},
                {"UnitId": 1, "Position": {"x": 11}}]}]}})");
    }

    // Reads the store anew at each call, so a test that steps between two calls sees the later
    // values.
    const Model::LocationProgressState& State() const { return *store->Get<Model::LocationProgressState>(); }
};

TEST_F(LocationProgress, KillingTheCountedOpponentsReachesTheStoreAndBringsTheChest) {
    ConfigureCave();
    // The delay separates completion from reward: two steps after the last kill CanTakeRewards is
    // still false, and one second later, past the 0.5, it is true.
    ConfigureSingleton<Rules::BattleConfigRegistry>(R"({"LocationCompleteDelay": 0.5})");
    Ecs::World& world = Solo();
    world.CreateEntityWith(StoreReference{store});
    const auto logic = LoadLogic(world, "<LocationProgressController/>");
    FinishLoading();
    const Entity player = EnterAsLocalPlayer(world);
    const std::vector<Entity> counted = All<LocationProgressTarget>(world);
    ASSERT_EQ(counted.size(), 3u);

    // One that comes back counts once.
    Kill(world, counted[0]);
    // Longer than the cooldown of 0.2, so the unit stands again. The assertion below proves that
    // the second kill hits a living unit; without it the count would say nothing about repeated
    // kills.
    StepFor(0.5);
    ASSERT_GT(HealthOf(world, counted[0]), 0);
    Kill(world, counted[0]);
    Kill(world, counted[1]);
    Step(2);
    // Three kills on two different targets give a total of 3 and a progress of 2, and the way out
    // stays locked until the third target falls.
    EXPECT_EQ(State().Progress, (LocationOpponentsProgress{3, 2}));
    EXPECT_TRUE(State().IsTransitionLocked);

    Kill(world, counted[2]);
    Step(2);
    EXPECT_TRUE(State().LocationCompleted);
    EXPECT_FALSE(State().IsTransitionLocked);
    EXPECT_FALSE(State().CanTakeRewards);
    StepFor(1);
    EXPECT_TRUE(State().CanTakeRewards);
    const Vector3 offset = PositionOf(world, Only<FinalContainerState>(world)) - PositionOf(world, player);
    // In the open the chest stands at the player's side, across the camera's view and clear of the player's figure.
    EXPECT_LT(glm::distance(offset, Vector3(2.25f, 0, 0)), 0.2f);

    // The message clears the completed flag at once: no step lies between sending it and the
    // check.
    group->Send(Model::CleanStatic{});
    EXPECT_FALSE(State().LocationCompleted);
}

TEST_F(LocationProgress, TheWeakestPlayerLowersTheGoal) {
    ConfigureCave();
    // Both goals come from this list instead of the three counted units: 2 while nobody has
    // entered, then 1, the entry at index 0, once a player of rank 0 is in.
    Configure<Rules::LocationRankModifierRegistry>(R"({"1": {"RequiredKills": [1, 0, 2]}})");
    Ecs::World& world = Solo();
    LoadLogic(world, "");
    FinishLoading();
    EXPECT_EQ(world.Singleton<LocationOpponentsProgress>().OpponentsTotal, 2);
    EnterAsLocalPlayer(world, 0);
    EXPECT_EQ(world.Singleton<LocationOpponentsProgress>().OpponentsTotal, 1);
}

TEST_F(LocationProgress, OtherMembersSeeItAndOpenTheirChests) {
    ConfigureCave();
    Ecs::World& host = Authority().World();
    Ecs::World& ann = Member();
    LoadLogic(host, "");
    const Entity player = Enter(ann);
    FinishLoading();
    EXPECT_EQ(Count<LocationProgressTarget>(ann), 3);

    for (const Entity unit : All<LocationProgressTarget>(host)) {
        Kill(host, unit);
    }
    Step(10);
    EXPECT_EQ(ann.Singleton<LocationOpponentsProgress>(), (LocationOpponentsProgress{3, 3}));
    const Entity chest = Only<FinalContainerState>(ann);
    // The chest carries the network object id of its player, which is how a world tells whose
    // chest it is.
    EXPECT_EQ(ann.Get<BattleObjectId>(chest).Value, ObjectIdOf(ann, player));

    // Ann only sends the event. The late member joins after it has been handled, so that world has
    // to learn of the completion and of the consumed chest from kept state, not from the event.
    SendNetworkEvent(ann, chest, FinalContainerOpenNetworkEvent{});
    Step(6);
    Ecs::World& late = Member();
    Step(3);
    for (Ecs::World* world : {&host, &ann, &late}) {
        EXPECT_EQ(Count<LocationCompleteTag>(*world), 1);
        EXPECT_EQ(world->Singleton<FinalContainerState>().State, FinalContainerState::Consumed);
    }
}

// The member that computes the world hears no echo of its own event, so its open must count where it is made.
TEST_F(LocationProgress, TheComputingMembersOwnChestIsConsumedForEveryone) {
    ConfigureCave();
    Ecs::World& host = Authority().World();
    Ecs::World& ann = Member();
    LoadLogic(host, "");
    const Entity player = Enter(host);
    Enter(ann);
    FinishLoading();
    for (const Entity unit : All<LocationProgressTarget>(host)) {
        Kill(host, unit);
    }
    Step(10);
    const Relay::NetworkObjectId owner = ObjectIdOf(host, player);
    // Looks the chest up by its owner's id in each world, because an Entity is valid only in the
    // world it came from while the network id is shared. A world without such a chest gives a null
    // Entity, which the assertions catch before it is used.
    const auto chestOf = [&](Ecs::World& world) {
        for (const Entity chest : All<FinalContainerState>(world)) {
            if (world.Get<BattleObjectId>(chest).Value == owner) {
                return chest;
            }
        }
        return Entity{};
    };
    ASSERT_FALSE(chestOf(host).IsNull());

    // Consumes the chest directly in the host's world and passes the host's own writer, so the
    // change is made locally and can still reach ann and the late member.
    FinalContainerUtils::ConsumeFinalContainer(host, chestOf(host),
                                               host.Singleton<NetworkClientComponent>().Value->Writer);
    Step(6);
    Ecs::World& late = Member();
    Step(3);
    for (Ecs::World* world : {&host, &ann, &late}) {
        ASSERT_FALSE(chestOf(*world).IsNull());
        EXPECT_EQ(world->Get<FinalContainerState>(chestOf(*world)).State, FinalContainerState::Consumed);
    }
}

TEST_F(LocationProgress, ALocationWithoutOpponentsOrRewardsIsCompleteAtOnceAndHasNoChest) {
    // No Rooms means nothing to kill, so the goal is met from the start; no FinalContainerId means
    // there is no chest to bring.
    Configure<Rules::LocationRegistry>(R"({"1": {"FinalRewardConfig": {"GeneratorGroupId": 1}}})");
    Ecs::World& host = Authority().World();
    Ecs::World& ann = Member();
    Enter(ann);
    LoadLogic(host, "");
    Step(12);
    EXPECT_EQ(Count<LocationCompleteTag>(ann), 1);
    // Neither count can be negative, so a sum of 0 rules out both a chest and a request still
    // waiting to spawn one.
    EXPECT_EQ(Count<FinalContainerState>(host) + Count<SpawnFinalContainerRequest>(host), 0);
}

TEST_F(LocationProgress, TheMinesAndLocalUnitsOfACapitalStayWithTheirMember) {
    Configure<Rules::MineRegistry>(R"({"1": {}})");
    Configure<Rules::LocationRegistry>(
        R"({"1": {"LocationType": "Capital", "Rooms": [{"Mines": [{"MineId": 1}], "LocalSpawners": [{"UnitId": 1}]}]}})");
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    LoadLogic(ann, "<HubMineSpawnController/><LocalUnitSpawnersController/>");
    FinishLoading();
    EXPECT_EQ(Count<Core::MineId>(ann), 1);
    EXPECT_EQ(Count<UnitTag>(ann), 1);
    EXPECT_TRUE(ann.HasSingleton<IsMineCalculationAllowed>());
    // Only ann's logic holds the two controllers. Bob is in the same session, and his world must
    // receive neither the mine nor the unit.
    EXPECT_EQ(Count<Core::MineId>(bob) + Count<UnitTag>(bob), 0);
}

TEST_F(LocationProgress, ALonePlayerGoesOnFromTheHighestActivityPoints) {
    Configure<Rules::LocationRegistry>(R"({"1": {}})");
    DefineNew<Core::NoServer>();
    group->Define(Model::BattleTicket{});
    Ecs::World& world = Solo();
    LoadLogic(world, "<CreateSelfActivityPointsController/>");
    const Entity player = EnterAsLocalPlayer(world);
    // The points are in the store before the id event arrives. One step later they show on the
    // entity that the player's ActivityPointsReference names, not on the player itself.
    store->Dispatch(ActivityPointsChangedEvent{.Points = {7}});
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{});
    Step();
    EXPECT_EQ(world.Get<ActivityPointsProgress>(world.Get<ActivityPointsReference>(player).Value).Count, 7);
}

} // namespace

} // namespace Orvane::Battle
