/*
 * Plays mines and loot boxes through from spawning to use and return, in a lone world and between
 * an authority and a member. Place turns a spawner config into an entity, Work starts a timed
 * interaction on it, and Stands, OwnerOf and IsInTheWay read back what changes. Ownership, the end
 * of the work and the cooldown need simulated time, so the steps between a request and its check
 * matter.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/mines/mine_network_events.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/replication/network_client_component.h"
#include "rules/battle/mine_registry.h"
#include "support/world_content/world_content_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct Mines : Testing::WorldContentTest {
    static constexpr Core::MineId Vein{1};
    static constexpr Core::MineId Box{2};

    Mines() {
        Configure<Rules::MineRegistry>(
            R"({"1": {"ContainerType": "Mine", "Radius": 1}, "2": {"ContainerType": "Box", "Radius": 1}})");
    }

    // The room must hold the config before ResetLocation runs, because the mine is expected to
    // come out of that reset. Each test places a single mine, so Only can find it by its id
    // component alone.
    static Entity Place(Ecs::World& world, const Rules::MineSpawnerConfig& spawner) {
        world.Write<Rules::MineSpawnerConfig>(AddRoom(world)).Add(spawner);
        ResetLocation(world);
        Step(3);
        return Only<Core::MineId>(world);
    }

    // It takes 0.2 s.
    static void Work(Ecs::World& world, Entity player, Entity mine) {
        RequestInteraction(world, player, Core::InteractionId(3), 0.2f, InteractableFor(world, mine));
    }

    static bool Stands(const Ecs::World& world, Entity mine) {
        return world.Get<InteractionObjectState>(mine).IsActive;
    }
    static Entity OwnerOf(const Ecs::World& world, Entity mine) { return world.Get<ExecuteParameters>(mine).Owner; }

    // Takes both a reference to an obstacle and navigation parameters on the entity it names; a
    // reference left behind after the parameters are gone does not count.
    static bool IsInTheWay(const Ecs::World& world, Entity mine) {
        const auto* obstacle = world.Find<ObstacleReference>(mine);
        return obstacle && world.Has<NavObjectParameters>(obstacle->Entity);
    }
};

TEST_F(Mines, OneIsWorkedByTheFirstUsedUpAndComesBack) {
    Ecs::World& world = Solo();
    const Entity mine = Place(world, {.MineId = Vein, .Position = {5, 0, 5}, .Cooldown = 1});
    const Entity first = Enter(world);
    const Entity second = Enter(world);
    EXPECT_TRUE(IsInTheWay(world, mine));

    Work(world, second, mine);
    Step(2);
    // The 0.4 s that follow would be enough to finish 0.2 s of work, so a mine that still stands
    // shows that the work was dropped.
    world.SetEnabled<InterruptActionRequest>(second, true);
    StepFor(0.4);
    EXPECT_TRUE(OwnerOf(world, mine).IsNull());
    EXPECT_TRUE(Stands(world, mine));

    Work(world, second, mine);
    Step(2);
    // The first player asks while the second already holds the mine, and the owner must not
    // change.
    Work(world, first, mine);
    Step(2);
    EXPECT_EQ(OwnerOf(world, mine), second);
    // Work of 0.2 s and a cooldown of 1 s bring the mine back after roughly 1.2 s: still gone
    // here, back after the next 0.3 s.
    StepFor(1);
    EXPECT_FALSE(Stands(world, mine) || IsInTheWay(world, mine));

    StepFor(0.3);
    EXPECT_TRUE(Stands(world, mine) && IsInTheWay(world, mine));
    EXPECT_TRUE(OwnerOf(world, mine).IsNull());
}

TEST_F(Mines, APrivateBoxHasNoOwnerAndStaysEmptyAndInTheWay) {
    Ecs::World& world = Solo();
    const Entity box = Place(world, {.MineId = Box, .Position = {5, 0, 5}, .IsPrivateLoot = true});
    Work(world, Enter(world), box);
    // Well past the 0.2 s of work. Unlike the vein, the emptied box keeps its obstacle.
    StepFor(1);
    EXPECT_TRUE(OwnerOf(world, box).IsNull());
    EXPECT_FALSE(Stands(world, box));
    EXPECT_TRUE(IsInTheWay(world, box));
}

TEST_F(Mines, AMemberOpensAndUsesUpOneThatIsComputedElsewhere) {
    Ecs::World& world = Authority().World();
    Ecs::World& ann = Member();
    const Entity mine =
        Place(world, {.InstanceId = Core::InstanceId(6), .MineId = Vein, .Position = {5, 0, 5}, .Cooldown = 1});
    const Entity player = Enter(ann);
    const Entity copy = CopyOf(world, mine, ann);
    EXPECT_EQ(ann.Get<Core::InstanceId>(copy).Value, 6);
    EXPECT_EQ(PositionOf(ann, copy), Vector3(5, 0, 5));

    const auto open = [&](const Relay::NetworkObjectId& user) {
        SendNetworkEvent(ann, copy, OpenMineNetworkEvent{user});
    };
    // The same user opens twice: both requests are answered, but the list of miners gets one
    // entry.
    open(ObjectIdOf(ann, player));
    open(ObjectIdOf(ann, player));
    const auto answers = [&] {
        return ClientOf(ann).Reader.GetEvents<MineOpenedNetworkEvent>(MineOpenedNetworkEvent::EventId);
    };
    StepUntil([&] { return !answers().empty(); });
    EXPECT_EQ(answers().size(), 2u);
    Step(2);
    EXPECT_EQ(ann.Get<MinerBufferElement>(copy).Count(), 1);

    // These 19 ids join the first user to fill the list. The count must then equal the capacity,
    // so a capacity above 20 would need a longer loop.
    for (std::uint32_t stranger = 1; stranger < 20; ++stranger) {
        open(Relay::NetworkObjectId::CreateRoomObjectId(stranger));
    }
    Work(ann, player, copy);
    StepFor(0.5);
    EXPECT_EQ(ann.Get<MinerBufferElement>(copy).Count(), static_cast<int>(MinerList::capacity()));
    EXPECT_EQ(OwnerOf(ann, copy), player);
    EXPECT_FALSE(Stands(ann, copy) || IsInTheWay(ann, copy));

    // With the 0.5 s before, 1.6 s have passed, more than the 1.2 s of work and cooldown. The
    // return also empties the list of miners.
    StepFor(1.1);
    EXPECT_TRUE(Stands(ann, copy) && IsInTheWay(ann, copy));
    EXPECT_TRUE(ann.Get<MinerBufferElement>(copy).IsEmpty());
}

} // namespace

} // namespace Orvane::Battle
