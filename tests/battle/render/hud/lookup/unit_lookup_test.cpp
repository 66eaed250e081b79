/*
 * Checks how units of the battle are copied into UnitStates and UnitInCombatStates, keyed by their
 * network object id. Tests add units with AddUnit, step the battle and compare the copies in the
 * store. Two revision numbers matter here: the store's own, which shows how often the state was
 * announced, and the one on a unit's state, which shows whether that unit was copied again. The
 * store outlives a battle, so a new battle has to clear what the last one left.
 */
#include "battle/core/life/health_change.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/hud/lookup/units/unit_lookup_authorings.h"
#include "battle/render/hud/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/exception.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The two ids differ only in the second argument, so they check that the copies are kept apart by
// the whole id.
const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(7, 1, 1);
const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(7, 2, 1);

struct UnitLookups : Testing::BattleTest {
    UnitLookups() : BattleTest({&RegisterHudTypes}) { LookupStatesActivator(store).Activate(); }

    // Kept out of the constructor because one test starts two battles on the same store; the
    // states are activated once, while the lookups are spawned anew for the new battle group.
    Ecs::World& Start() {
        Ecs::World& world = StartSolo();
        Spawn<UnitStatesLookupAuthoring>(&world.Singleton<BattleGroup>());
        Spawn<UnitItemsLookupAuthoring>(&world.Singleton<BattleGroup>());
        Spawn<UnitInCombatLookupAuthoring>(&world.Singleton<BattleGroup>());
        return world;
    }

    // The new unit carries a HealthChangeRequest that is switched off, so it begins with no damage
    // to show. The name holds markup and braces to prove that it is copied as plain text.
    static Entity AddUnit(Ecs::World& world, Relay::NetworkObjectId id, float health) {
        MaxHealthParameter maxHealth;
        maxHealth.Value = 100;
        const Entity unit = world.CreateEntityWith(BattleObjectId{id}, NameParameter{FixedString128Bytes("<b>{0}</b>")},
                                                   HealthParameter{health}, maxHealth, EnergyShieldParameter{},
                                                   TeamParameters{.TeamId = 3}, HealthChangeRequest{});
        world.SetEnabled<HealthChangeRequest>(unit, false);
        return unit;
    }

    // Reads the store's revision of UnitStates, so tests compare it with an earlier reading
    // instead of relying on an absolute number.
    std::uint64_t Announcements() const { return store->GetSnapshot(StateTypeOf<UnitStates>()).Revision; }
    const UnitStates& Units() const { return *store->Get<UnitStates>(); }
};

TEST_F(UnitLookups, CopyOnlyWhatChangedAndTellTheStoreOncePerFrame) {
    Ecs::World& world = Start();
    const Entity ann = AddUnit(world, Ann, 80);
    AddUnit(world, Bob, 50);
    Step();

    ASSERT_TRUE(Units().Contains(Ann));
    EXPECT_EQ(Units().GetRef(Ann).HealthState.CurrentHealth, 80);
    EXPECT_EQ(Units().GetRef(Bob).HealthState.MaxHealth, 100);
    EXPECT_EQ(Units().GetRef(Bob).TeamId, 3);
    // A name from another player stays text, braces and all.
    EXPECT_EQ(Units().GetRef(Ann).UnitName.ToString(), "<b>{0}</b>");
    EXPECT_FALSE(Units().GetRef(Ann).IsPlayer);
    // Taken after the first step, so that the announcement of the two new units is not counted
    // below.
    const std::uint64_t announced = Announcements();
    const std::int64_t bobRevision = Units().GetRef(Bob).Revision;

    // Idle frames copy and announce nothing.
    Step(3);
    EXPECT_EQ(Announcements(), announced);

    // Two changes in one frame: one announcement, and only the changed unit moves.
    world.Set(ann, HealthParameter{60});
    // Player is a tag without a value to compare, so the lookup must also notice that a component
    // was added to the unit.
    world.Add<Player>(ann);
    Step();
    EXPECT_EQ(Announcements(), announced + 1);
    EXPECT_EQ(Units().GetRef(Ann).HealthState.CurrentHealth, 60);
    EXPECT_TRUE(Units().GetRef(Ann).IsPlayer);
    EXPECT_EQ(Units().GetRef(Bob).Revision, bobRevision);
}

TEST_F(UnitLookups, FollowWhoIsFighting) {
    Ecs::World& world = Start();
    const Entity ann = AddUnit(world, Ann, 80);
    world.Add(ann, InCombatState{.IsActive = true});
    Step();
    // The reference is taken once and read again after the next step, so the test relies on the
    // state being updated in place.
    const UnitInCombatStates& fighting = *store->Get<UnitInCombatStates>();
    EXPECT_TRUE(fighting.IsInCombat(Ann));
    // Bob was never added to this world, and an unknown id reads as not fighting instead of
    // throwing.
    EXPECT_FALSE(fighting.IsInCombat(Bob));
    world.Set(ann, InCombatState{});
    Step();
    EXPECT_FALSE(fighting.IsInCombat(Ann));
}

TEST_F(UnitLookups, KeepTheLastHealthChangeWhileTheRequestIsOff) {
    Ecs::World& world = Start();
    const Entity ann = AddUnit(world, Ann, 80);
    Step();
    EXPECT_EQ(Units().GetRef(Ann).DamageState, UnitDamageState{});

    // A delta of 0 and a source team of -1 must not make the lookup skip the request: type, source
    // and time are copied as they stand.
    world.SetAndEnable(ann, HealthChangeRequest{.Delta = 0,
                                                .HealthChangeType = HealthChangeType::CriticalDamage,
                                                .SourceObjectId = Bob,
                                                .SourceTeamId = -1,
                                                .TimeStamp = 4.5});
    Step();
    // Switching the request off is no new change, so the damage state must keep what the step
    // before copied.
    world.SetEnabled<HealthChangeRequest>(ann, false);
    Step();
    const UnitDamageState damage = Units().GetRef(Ann).DamageState;
    EXPECT_EQ(damage.Type, HealthChangeType::CriticalDamage);
    EXPECT_EQ(damage.SourceObjectId, Bob);
    EXPECT_EQ(damage.SourceTeamId, -1);
    EXPECT_EQ(damage.TimeStamp, 4.5);
}

TEST_F(UnitLookups, StartEachBattleEmptyAndKeepDestroyedUnits) {
    Ecs::World& first = Start();
    const Entity ann = AddUnit(first, Ann, 80);
    Step();
    first.DestroyEntity(ann);
    Step();
    EXPECT_TRUE(Units().Contains(Ann));
    // The two getters differ for an unknown id: GetRef throws, while GetOrDefault gives a default
    // state, here with level 0.
    EXPECT_THROW(Units().GetRef(Bob), KeyNotFoundException);
    EXPECT_EQ(Units().GetOrDefault(Bob).Level, 0);
    // The first world is disposed before the second battle starts, while the store and its
    // UnitStates live on with Ann still in them.
    first.Dispose();

    const std::uint64_t before = Announcements();
    Start();
    Step();
    EXPECT_FALSE(Units().Contains(Ann));
    // The reset is announced once.
    EXPECT_EQ(Announcements(), before + 1);
}

} // namespace
} // namespace Orvane::Battle
