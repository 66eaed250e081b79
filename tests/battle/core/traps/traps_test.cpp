/*
 * Places traps through a room's spawner config and follows them until they have fired. A trap is
 * spread over several entities: the root holds TrapState and refers to a unit, which carries
 * health, team and blockers, and to an obstacle, which stands in the way of navigation. Tests keep
 * the root and reach the other two through the fixture's helpers. A change made by hand is
 * followed by steps so that the systems can react, and the outcome is read from the state and from
 * the effect chains in the world.
 */
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_template.h"
#include "battle/core/units/blockers.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/trap_registry.h"
#include "support/world_content/world_content_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct Traps : Testing::WorldContentTest {
    static constexpr Core::TrapId Barrel{1};
    static constexpr Core::TrapId Dud{2};

    Traps() {
        Configure<Rules::EffectChainRegistry>(R"({"7": {}})");
        // Barrel has a Chance of 1, so its firing can be checked exactly. Dud leaves out CanDamage
        // and CanTarget, and its units are expected to have both blockers on.
        Configure<Rules::TrapRegistry>(R"({
            "1": {"Effect": {"ChainId": 7, "Chance": 1}, "ObstacleRadius": 0.5, "CanDamage": true, "CanTarget": true,
                  "BattleParameters": {"Health": 30}},
            "2": {"Effect": {"ChainId": 7, "Chance": 0.5}, "BattleParameters": {"Health": 1}}})");
    }

    // Returns its root.
    static Entity Place(Ecs::World& world, Core::TrapId id) {
        world.Write<Rules::TrapSpawnerConfig>(AddRoom(world)).Add({id, {3, 0, 4}, 90});
        // The roots are noted before stepping so that the new one can be told from traps placed
        // earlier. The spawn has to happen within the six steps.
        const std::vector<Entity> earlier = All<TrapRootTag>(world);
        Step(6);
        std::vector<Entity> roots = All<TrapRootTag>(world);
        return *FindFirst(roots, [&](Entity root) { return !Contains(earlier, root); });
    }

    static Entity UnitOf(const Ecs::World& world, Entity root) { return world.Get<UnitEntityReference>(root).Value; }
    static TrapStateType StateOf(const Ecs::World& world, Entity root) { return world.Get<TrapState>(root).State; }
    // The obstacle counts as blocking for as long as it has NavObjectParameters, so a spent trap
    // may keep the entity.
    static bool IsInTheWay(const Ecs::World& world, Entity root) {
        return world.Has<NavObjectParameters>(world.Get<ObstacleReference>(root).Entity);
    }
};

TEST_F(Traps, OneThatIsDestroyedFiresOnceAndClearsTheWay) {
    Ecs::World& world = Solo();
    const Entity root = Place(world, Barrel);
    const Entity unit = UnitOf(world, root);
    EXPECT_EQ(world.Get<TeamParameters>(unit), (TeamParameters{.TeamId = root.Index, .IsTrap = true}));
    EXPECT_EQ(world.Get<BattleObjectId>(root), world.Get<BattleObjectId>(unit));
    EXPECT_EQ(PositionOf(world, root), Vector3(3, 0, 4));
    EXPECT_FALSE(world.IsEnabled<TargetBlocker>(unit) || world.IsEnabled<DamageBlocker>(unit));
    EXPECT_EQ(world.Get<DamageFromMissingHealthMultiplierParameter>(unit).Value, 0) << "A broken trap strikes as hard";

    // Health drops from 30 to 1 without a kill: being hurt does not set the trap off. The value is
    // written on the unit and read through the root.
    world.Set(unit, HealthParameter{1});
    Step(2);
    EXPECT_EQ(HealthOf(world, root), 1);
    EXPECT_EQ(StateOf(world, root), TrapStateType::Ready);
    EXPECT_TRUE(IsInTheWay(world, root));

    Kill(world, unit);
    // The second kill finds a Completed trap, and the list below must still hold a single 7.
    Kill(world, unit);
    EXPECT_EQ(StateOf(world, root), TrapStateType::Completed);
    EXPECT_EQ(ChainIdsIn(world), std::vector{7});
    EXPECT_TRUE(world.Has<DeadTag>(unit));
    EXPECT_FALSE(IsInTheWay(world, root));
}

TEST_F(Traps, AFailedRollIsNeverRepeated) {
    Ecs::World& world = Solo();
    const Entity room = AddRoom(world, true);
    for (int index = 0; index < 30; ++index) {
        world.Write<Rules::TrapSpawnerConfig>(room).Add({Dud});
    }
    ResetLocation(world);
    EXPECT_EQ(Count<TrapRootTag>(world), 0);
    world.Write<IsLocked>(room).Value = false;
    Step(2);
    // The 30 traps appear once the room is unlocked, which also shows that the spawner waited for
    // it.
    EXPECT_EQ((Count<TargetBlocker, DamageBlocker>(world)), 30);

    for (const Entity root : All<TrapRootTag>(world)) {
        world.Set(root, TrapState{TrapStateType::Activated});
    }
    Step(2);
    const std::size_t fired = ChainsIn(world).size();
    // At a chance of 0.5, 15 of 30 are expected and 3 to 27 are accepted. Fair rolls fall outside
    // that less than once in a million runs.
    EXPECT_NEAR(fired, 15, 12);

    for (const Entity root : All<TrapRootTag>(world)) {
        // Write access is taken but the value stays as it was, so a system that goes by writes may
        // look at the traps again and must not roll twice.
        world.Write<TrapState>(root);
    }
    Step(2);
    EXPECT_EQ(ChainsIn(world).size(), fired);
}

TEST_F(Traps, AMemberSetsOneOffByHandAndALateEventChangesNothing) {
    Ecs::World& world = Authority().World();
    Ecs::World& ann = Member();
    const Entity root = Place(world, Barrel);
    const Entity copy = Only<TrapRootTag>(ann);
    EXPECT_EQ(HealthOf(ann, copy), 30);
    EXPECT_TRUE(IsInTheWay(ann, copy));

    RequestInteraction(ann, Enter(ann), Core::InteractionId(3), 0.1f, InteractableFor(ann, copy));
    StepFor(0.4);
    // The interaction has had 0.4 seconds to go through, so this event reaches a trap that is
    // already spent.
    SendNetworkEvent(ann, UnitOf(ann, copy), ActivateTrapNetworkEvent{});
    StepFor(0.2);
    EXPECT_EQ(ChainIdsIn(world), std::vector{7});
    // The chain exists in the authority's world alone; the member learns of the firing through the
    // state.
    EXPECT_TRUE(ChainsIn(ann).empty());
    EXPECT_EQ(StateOf(world, root), TrapStateType::Completed);
    EXPECT_EQ(StateOf(ann, copy), TrapStateType::Completed);

    // Someone who joins afterwards must get the trap as spent, although they saw none of the steps
    // that led there.
    Ecs::World& late = Member();
    Step(6);
    const Entity spent = Only<TrapRootTag>(late);
    EXPECT_TRUE(late.Has<DeadTag>(UnitOf(late, spent)));
    EXPECT_FALSE(IsInTheWay(late, spent));
}

} // namespace

} // namespace Orvane::Battle
