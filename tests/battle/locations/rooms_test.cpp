/*
 * Checks how a location's configuration becomes rooms, terminals, spawners, transitions and doors,
 * and how locks, resets, ranks and the player's position act on them afterwards. The tests fill
 * the registries first, load a small blueprint as the scene's logic, then change a component, send
 * an event or move the player and look at the result. Where events matter, a Heard listener is
 * spawned on the scene object concerned before the action, since it can only gather what is raised
 * while it exists.
 */
#include "battle/client/attack/distance_to_player.h"
#include "battle/client/locations/location_part_door.h"
#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/match/terminal.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/location_world_test_fixture.h"
#include "battle/locations/rooms/room.h"
#include "battle/locations/scene/location_groups.h"
#include "model/locations/location_events.h"
#include "model/locations/spawn_restrictions.h"
#include "platform/content/catalog.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

using Ecs::Entity;
using Testing::Heard;

// One locked room with its unit at z 9 and a player start at x -6. The terminal is turned by 90
// degrees about y, so its forward direction must come out as +x.
constexpr std::string_view LockedRoom = R"({"1": {"PlayerSpawners": [{"Position": {"x": -6}}], "Rooms": [
    {"Id": 4, "IsLocked": true, "Terminal": {"TerminalId": 3, "EulerY": 90}, "Spawners": [{"UnitId": 1, "Position": {"z": 9}}]}]}})";

struct Rooms : Testing::LocationWorldTest {};

TEST_F(Rooms, TheGateBlocksUntilTheTerminalOpensTheRoomAndItsUnitsAppear) {
    Configure<Rules::LocationRegistry>(LockedRoom);
    Ecs::World& world = Solo();
    const auto logic = LoadLogic(
        world,
        R"(<RoomGroup id="4"><RoomGate with="NavigationObstacle" NavigationObstacle.size="8 4 1" position="0 0 4"/></RoomGroup>)");
    const auto updates = Spawn<Heard<Model::RoomGateLockUpdated>>(logic);
    // The gate's obstacle stands at z 4, across this ray from z 0 to z 8, so a hit means that the
    // way into the room is shut. The group's id 4 in the blueprint matches the room's Id and ties
    // the gate to it.
    const auto isBlocked = [] { return NavigationUtils::Raycast({}, {0, 0, 0}, {0, 0, 8}).has_value(); };
    FinishLoading();
    const Entity terminal = Only<Core::RoomTerminalId>(world);
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(world.Get<InteractionObjectState>(terminal).IsActive);
    EXPECT_NEAR(world.Get<Ecs::LocalTransform>(terminal).Forward().x, 1, 1e-5);
    EXPECT_EQ(Count<UnitTag>(world), 0);

    world.Write<IsLocked>(terminal).Value = false;
    // Five steps are enough for the unit to appear but not for the gate to open: it still blocks
    // here and gives way only after another 0.3 seconds.
    Step(5);
    EXPECT_EQ(Count<UnitTag>(world), 1);
    EXPECT_TRUE(isBlocked());
    StepFor(0.3);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(updates->Events.size(), 2u);

    // A lock that returns while the gate is opening keeps it shut.
    for (const bool isLocked : {true, false, true}) {
        // Three steps are too few for the gate to finish opening, so the unlock in the middle is
        // overtaken by the next lock. The half second afterwards would have been long enough for
        // it to open if that unlock still counted.
        world.Write<IsLocked>(terminal).Value = isLocked;
        Step(3);
    }
    StepFor(0.5);
    EXPECT_TRUE(isBlocked());
}

TEST_F(Rooms, AnotherMemberOpensOneAndALateOneFindsItOpen) {
    Configure<Rules::LocationRegistry>(LockedRoom);
    Ecs::World& host = Authority().World();
    Ecs::World& ann = Member();
    LoadLogic(host, "");
    FinishLoading();
    EXPECT_TRUE(RoomAspect(ann, Only<Room>(ann)).IsLocked);

    // Ann does not write the lock herself; she sends an event on the terminal, and the room, the
    // terminal and the unit must then agree in every world. Bob joins after the opening, so his
    // world has to start from the open state.
    SendNetworkEvent(ann, Only<Core::RoomTerminalId>(ann), ActivateTerminalNetworkEvent{});
    Step(10);
    Ecs::World& bob = Member();
    Step(5);
    for (Ecs::World* world : {&host, &ann, &bob}) {
        EXPECT_EQ(RoomAspect(*world, Only<Room>(*world)).RoomId, 4);
        EXPECT_FALSE(world->Get<IsLocked>(Only<Room>(*world)).Value);
        EXPECT_FALSE(world->Get<IsLocked>(Only<Core::RoomTerminalId>(*world)).Value);
        EXPECT_EQ(Count<UnitTag>(*world), 1);
    }
}

TEST_F(Rooms, AResetOfACatacombRebuildsThemAndTakesThePlayerOut) {
    Configure<Rules::LocationRegistry>(LockedRoom);
    Ecs::World& world = Solo();
    LoadLogic(world, "<PlayerSpawnersAuthoring/>");
    FinishLoading();
    const Entity player = EnterAsLocalPlayer(world);
    const Entity firstRoom = Only<Room>(world);
    // Puts the player at the far end, by the unit's place, so that standing near x -6 afterwards
    // can only be the work of the reset.
    Teleport(world, player, {0, 0, 9});

    // The literal is larger than the greatest int; the cast keeps its 32 bits, which makes the
    // value negative.
    world.WriteSingleton<LocationParameters>().LocationKindId = Core::LocationKindId(static_cast<int>(0xCD25405D));
    ResetLocation(world);
    // A different entity shows that the room was built again and not just locked again.
    EXPECT_NE(Only<Room>(world), firstRoom);
    EXPECT_LT(glm::distance(PositionOf(world, player), Vector3(-6, 0, 0)), 0.3f);
}

// One object serves as both restrictions. Instance 7 is refused and any other id is allowed, which
// includes spawners configured without an InstanceId.
struct Emptied final : Model::IUnitSpawnRestriction, Model::IMineSpawnRestriction {
    bool IsUnitSpawnAllowed(Core::InstanceId id) const override { return id.Value != 7; }
    bool IsMineSpawnAllowed(Core::InstanceId id) const override { return id.Value != 7; }
};

TEST_F(Rooms, LeaveOutWhatWasEmptiedAndDrawOneUnitForARunOfArenaSpawners) {
    // The units are 5, 6 and 7 with equal weights, so a drawn UnitId is at least 5. The 7 here is
    // a unit and has nothing to do with the instance 7 that Emptied refuses.
    Configure<Rules::UnitSpawnerGroupRegistry>(R"({"1": {"DiversityLimiter": 3, "UnitVariants": [
        {"Value": 5, "Weight": 1}, {"Value": 6, "Weight": 1}, {"Value": 7, "Weight": 1}]}})");
    Rules::RoomConfig room = Testing::ReadEntry<Rules::RoomConfig>(R"({"IsLocked": true, "Arena": {},
        "Spawners": [{"InstanceId": 7}, {"UnitSpawnerGroupId": 1}], "Mines": [{"InstanceId": 7}, {"InstanceId": 8}]})");
    for (std::uint32_t index = 0; index < 40; ++index) {
        // Halving the index gives neighbours the same number: spawners 0 and 1 get 0, spawners 38
        // and 39 get 19, so the 40 spawners form 20 runs of two.
        room.Arena->Spawners.push_back({index / 2, {.UnitSpawnerGroupId = Core::UnitSpawnerGroupId(1)}});
    }
    Configure<Rules::LocationRegistry>().Add(Location, {.Rooms = {room}});
    DefineNew<Emptied>();
    Ecs::World& world = Solo();
    LoadLogic(world, "");
    FinishLoading();

    // Of the two spawners only the one with a group is left, at index 0, with its unit already
    // drawn. Of the two mines only instance 8 remains.
    ASSERT_EQ(world.Get<Rules::UnitSpawnerConfig>(Only<Room>(world)).Count(), 1);
    EXPECT_GE(world.Get<Rules::UnitSpawnerConfig>(Only<Room>(world))[0].UnitId.Value, 5);
    EXPECT_EQ(world.Get<Rules::MineSpawnerConfig>(Only<Room>(world)).Count(), 1);
    const Entity arena = world.Get<ArenaEntityProvider>(Only<Room>(world)).ArenaEntity;
    EXPECT_FALSE(world.Get<ArenaState>(arena).IsActive);
    const auto& spawners = world.Get<Rules::ArenaUnitSpawnerConfig>(arena);
    std::set<int> units;
    for (int index = 0; index < 40; index += 2) {
        // Both spawners of a run must hold the same unit, while the set collected over all 20 runs
        // must hold more than one, so the draw is made for each run and not once for the arena.
        EXPECT_EQ(spawners[index].Spawner.UnitId, spawners[index + 1].Spawner.UnitId);
        units.insert(spawners[index].Spawner.UnitId.Value);
    }
    EXPECT_GT(units.size(), 1u);
}

TEST_F(Rooms, TheSceneGivesTransitionsAndPointsForAlliesOnceEach) {
    Configure<Rules::MineRegistry>(R"({"1": {"ContainerType": "Box"}, "2": {"ContainerType": "StorageMine"}})");
    Configure<Rules::LocationRegistry>(
        R"({"1": {"Rooms": [{"IsLocked": true, "Mines": [{"MineId": 1}, {"MineId": 2}]}], "Transitions": [
        {"SpawnPointId": 1}, {"SpawnPointId": 1, "TransitionType": "Maze"}, {"SpawnPointId": 2}]}})");
    Catalog::Get().AddFile("cave/gate.blueprint", "<Object/>");
    Ecs::World& world = Solo();
    const auto logic = LoadLogic(world, R"(<AIInteractablePointsAuthoring/>
        <LocationTransitionSpawnersController transitionBlueprints="Stage @cave/gate"/>
        <LocationTransitionSpawner name="Spot" spawnPointId="1"/>)");
    group->Define(AIPointDescription{.Id = 1});
    Step();
    // Defined after the step, and counted without another one, so a description that comes late
    // must be picked up as it is defined.
    group->Define(AIPointDescription{.Id = 2});

    // Two transitions name spawn point 1, yet Spot gets one child: a blueprint is given for Stage
    // only, and the second transition is a Maze.
    EXPECT_EQ(logic->FindChild("Spot")->ChildCount(), 1);
    EXPECT_EQ(Count<AIInteractablePoint>(world), 3);
}

struct DoorCase {
    std::uint16_t PlayerRank;
    std::uint16_t RequiredRank;
    bool IsOpen;
};

struct RankDoor : Rooms, testing::WithParamInterface<DoorCase> {};

TEST_P(RankDoor, IsOpenFromItsRankOnAndSaysSoAtEachApproach) {
    const auto [playerRank, requiredRank, isOpen] = GetParam();
    Configure<Rules::LocationRegistry>().Add(Location, {.LocationParts = {{2, requiredRank}}});
    Ecs::World& world = Solo();
    const auto logic = LoadLogic(world, R"(<LocationPartDoorAuthoring/>
        <LocationPartGroup name="Part" id="2"><LocationPartDoorSpawnRequest><Object as="triggerPoint"/></LocationPartDoorSpawnRequest></LocationPartGroup>)");
    const auto access = Spawn<Heard<Model::LocationPartPlayerAccessChangedEvent>>(logic->FindChild("Part"));
    const auto approaches = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(logic->FindChild("Part"));
    EnterAsLocalPlayer(world, playerRank);
    // The access event is raised only when the door opens to the player: one for an open case,
    // none for a shut one.
    EXPECT_EQ(access->Events.size(), isOpen ? 1u : 0u);
    EXPECT_TRUE(approaches->Events.empty());

    // The squared distance is set by hand instead of moving the player. The values 16 and 9 make
    // one approach between them, 17 takes the player out, and 1 makes the second, so staying
    // inside raises nothing new. Two events are possible only if the border lies between 9 and 17.
    for (const float squaredDistance : {16.0f, 9.0f, 17.0f, 1.0f}) {
        world.Set(Only<LocationPartDoor>(world), DistanceToPlayer{squaredDistance});
        Step(2);
    }
    ASSERT_EQ(approaches->Events.size(), 2u);
    EXPECT_EQ(approaches->Events[0].IsOpenToPlayer, isOpen);
    EXPECT_EQ(approaches->Events[0].IsOpenToAllPartyMembers, isOpen);
}

// One rank below the requirement, one exactly at it, and one where the requirement is 0: 4 is less
// than 5 and stays shut, while 5 against 5 and 0 against 0 are open.
INSTANTIATE_TEST_SUITE_P(Ranks, RankDoor,
                         testing::Values(DoorCase{4, 5, false}, DoorCase{5, 5, true}, DoorCase{0, 0, true}));

TEST_F(Rooms, AnExitZoneRaisesOneEventForEachEntry) {
    Configure<Rules::LocationRegistry>(R"({"1": {}})");
    Ecs::World& world = Solo();
    const auto logic = LoadLogic(world, R"(<LocationExitZonesAuthoring/>
        <LocationExitZone BoxCollider.size="4" position="10 0 0"/><LocationExitZone BoxCollider.size="4" position="13 0 0"/>)");
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(logic);
    const Entity player = EnterAsLocalPlayer(world);

    // The zones reach from x 8 to 12 and from 11 to 15, so they overlap. Going from 10 to 14
    // changes the zone without leaving the area and adds no event; only after the player has stood
    // outside at 0 does 9 raise the second.
    for (const auto& [x, events] : {std::pair(10.0f, 1u), {14.0f, 1u}, {0.0f, 1u}, {9.0f, 2u}}) {
        Teleport(world, player, {x, 0, 0});
        EXPECT_EQ(exits->Events.size(), events) << x;
    }
}

} // namespace

} // namespace Orvane::Battle
