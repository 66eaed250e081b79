/*
 * Queues health changes on a single player and checks health and shield after a counted number of
 * steps. A change goes into the unit's HealthChangeRequestElement buffer and is applied by a later
 * step, which also records its source in HealthChangeRequest. Health starts at its maximum of
 * 1000, the base for the expected values.
 */
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

using enum HealthChangeType;

struct HealthChanges : Testing::ActingUnitTest {
    HealthChanges() : ActingUnitTest({[](Module&) { AddHealthStageUpdateSystem(BattleSystems()); }}) {}

    void Append(const HealthChangeRequestElement& change) { world.Write<HealthChangeRequestElement>(unit).Add(change); }
    float Health() const { return world.Get<HealthParameter>(unit).Value; }

    // Declared before unit, whose initializer already needs the world.
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
};

TEST_F(HealthChanges, GoThroughTheShieldAndStayWithinTheMaximum) {
    // Delta is positive for damage too. With a shield of 30, Damage 100 takes 30 from it and 70
    // from health: 500 to 430. DamageOverTime 25 takes 20 from the shield and 5 from health. Heal
    // 900 stops at 1000. ChangeMaxHealth ignores its 77 and just cuts 1500 down to 1000.
    const struct {
        HealthChangeType Type;
        float Delta;
        bool IgnoreShield;
        float Before, After, ShieldAfter;
    } cases[] = {
        {Damage, 100, false, 500, 430, 0},          {CriticalDamage, 100, true, 500, 400, 30},
        {DamageOverTime, 25, false, 500, 495, 10},  {Evasion, 0, false, 500, 500, 30},
        {Heal, 900, false, 500, 1000, 30},          {ChangeHealth, 100, false, 500, 600, 30},
        {ChangeMaxHealth, 77, false, 500, 500, 30}, {ChangeMaxHealth, 77, false, 1500, 1000, 30},
        {Damage, 9000, false, 500, 0, 0},
    };
    for (const auto& test : cases) {
        // The row's index; it works because test is a reference into the array, not a copy.
        SCOPED_TRACE(&test - cases);
        world.Write<HealthParameter>(unit).Value = test.Before;
        world.Write<EnergyShieldParameter>(unit).Value = 30;
        Append({.Delta = test.Delta, .HealthChangeType = test.Type, .IgnoreEnergyShield = test.IgnoreShield});
        Step();
        EXPECT_FLOAT_EQ(Health(), test.After);
        EXPECT_FLOAT_EQ(world.Get<EnergyShieldParameter>(unit).Value, test.ShieldAfter);
    }
}

TEST_F(HealthChanges, AreTakenOneInAStepWhenTheyAreDue) {
    const auto sourceId = Relay::NetworkObjectId::CreateRoomObjectId(4);
    const Entity source = world.CreateEntityWith(BattleObjectId{sourceId}, TeamParameters{.TeamId = -1});
    // Not due until time 1, yet it does not hold up the two behind it: 1000, 990, 989, then 889.
    Append({.Delta = 100, .EndTickTime = 1, .HealthChangeType = Damage});
    Append({.Delta = 10, .HealthChangeType = Damage, .Source = source});
    Append({.Delta = 1, .HealthChangeType = Damage});

    Step();
    EXPECT_FLOAT_EQ(Health(), 990);
    EXPECT_EQ(world.Get<HealthChangeRequest>(unit).SourceObjectId, sourceId);
    EXPECT_EQ(world.Get<HealthChangeRequest>(unit).SourceTeamId, -1);
    Step(2);
    EXPECT_FLOAT_EQ(Health(), 989);
    EXPECT_EQ(world.Get<HealthChangeRequest>(unit).SourceObjectId, Relay::NetworkObjectId::Empty);
    StepFor(1);
    EXPECT_FLOAT_EQ(Health(), 889);
}

TEST_F(HealthChanges, PassTheFallenByExceptTheHealThatRaisesThem) {
    // Far from due, but being knocked down empties the queue anyway.
    Append({.Delta = 100, .EndTickTime = 100, .HealthChangeType = DamageOverTime});
    world.Set(unit, LifeCycleState{LifeCycleType::Knockdown});
    Step(2);
    EXPECT_TRUE(world.Get<HealthChangeRequestElement>(unit).IsEmpty());

    Append({.Delta = 100, .HealthChangeType = Heal});
    Append({.Delta = 5, .HealthChangeType = ResurrectHeal});
    Step(2);
    // Exactly 5: neither the ordinary heal of 100 nor the former 1000 counts.
    EXPECT_EQ(Health(), 5);
}

TEST_F(HealthChanges, FillSegmentsOfTheBarInAWorldThatAsksForIt) {
    world.Write<HealthStageParameter>(unit).Max = 4;
    // Leaves 501 of 1000. A segment holds 250, so 2.004 segments are filled and a started one
    // counts: 3.
    Append({.Delta = 499, .HealthChangeType = Damage});
    Step();
    EXPECT_EQ(world.Get<HealthStageParameter>(unit).Current, 3);
}

} // namespace
} // namespace Orvane::Battle
