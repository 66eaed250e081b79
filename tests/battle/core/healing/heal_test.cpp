#include "battle/core/healing/heal_request.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct Heal : Testing::CombatTest {
    float Healed(Core::SkillId skill = {}, bool isCrit = false) {
        world.Set(patient, HealthParameter{100});
        CommandBuffer commands;
        HealthUtils::CreateHealRequest(commands, HealthUtils::HealRequestComponents(), patient, 10, healer, false,
                                       HealthChangeType::Heal, skill, isCrit);
        commands.Playback(world);
        Step(4);
        EXPECT_TRUE(Query<With<HealResultData>>(world).IsEmpty());
        return HealthOf(world, patient) - 100;
    }

    Ecs::World& world = Solo();
    const Entity healer = SpawnPlayer(world);
    const Entity patient = SpawnPlayer(world, {0, 0, 3});
};

TEST_F(Heal, IsMultipliedByTheHealerOnlyForSkills) {
    SetParameter<CriticalDamageAdditionalMultiplierParameter>(world, healer, 0.5f);
    SetParameter<OutgoingHealMultiplierParameter>(world, healer, 3);
    SetParameter<SkillPowerMultiplierParameter>(world, healer, 2);
    SetParameter<IncomingHealMultiplierParameter>(world, patient, 0.5f);
    EXPECT_EQ(Healed(), 5);
    EXPECT_EQ(Healed({}, true), 10);
    EXPECT_EQ(Healed(Core::SkillId(1), true), 60);

    SetParameter<IncomingHealMultiplierParameter>(world, patient, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Healed(), 0);
}

TEST_F(Heal, ReachesOnlyLivingUnitsOfThisMember) {
    world.Remove<Self>(patient);
    EXPECT_EQ(Healed(), 0);
    world.Add<Self>(patient);
    world.Set(patient, LifeCycleState{LifeCycleType::Knockdown});
    HealthUtils::CreateHealRequest(world, HealthUtils::HealRequestComponents(), patient, 10, healer, false,
                                   HealthChangeType::ResurrectHeal);
    Step();
    EXPECT_TRUE(world.Get<HealthChangeRequestElement>(patient).IsEmpty());
}

} // namespace
} // namespace Orvane::Battle
