/*
 * Checks that the heal total in the world's HealQuestsData singleton takes in only the controlled
 * player's skill heals and starts over with each step. A test creates heal requests, steps the
 * world and then reads the total.
 */
#include "battle/core/healing/heal_request.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/heal_quests_data.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct HealQuests : Testing::CombatTest {
    // The system alone: the rest of the look of units needs a location.
    HealQuests() : CombatTest({[](Module&) { AddHealQuestsDataSystems(BattleSystems()); }}) {
        // This component makes the heals of this one count; the other healer is spawned the same
        // way but goes without it.
        world.Add<PlayerControlTarget>(player);
    }

    void Heal(Entity healer, float amount, Core::SkillId skill) {
        HealthUtils::CreateHealRequest(world, HealthUtils::HealRequestComponents(), patient, amount, healer, false,
                                       HealthChangeType::Heal, skill);
    }

    float HealedBySkills() const { return world.Singleton<HealQuestsData>().HealFromPlayerBySkill; }

    // Stands before the entities because members are initialised in the order of declaration and
    // each spawn takes this world.
    Ecs::World& world = Solo();
    const Entity player = SpawnPlayer(world);
    const Entity other = SpawnPlayer(world, {0, 0, 6});
    const Entity patient = SpawnUnit(world, {0, 0, 3});
};

TEST_F(HealQuests, CountOnlyThePlayersSkillHealsOfTheLatestStep) {
    Heal(player, 10, Core::SkillId(1));
    Heal(player, 5, Core::SkillId(2));
    // The empty id means that no skill made this heal, so of the 42 points requested 10 + 5 = 15
    // count.
    Heal(player, 7, {});
    Heal(other, 20, Core::SkillId(1));
    Step();
    EXPECT_EQ(HealedBySkills(), 15);

    Heal(other, 20, Core::SkillId(1));
    Step();
    EXPECT_EQ(HealedBySkills(), 0);
}

} // namespace
} // namespace Orvane::Battle
