/*
 * Creates hits between a player and other units, steps the world and reads the damage that is
 * summed for quests. The sums live in one singleton of the world and cover the latest step only,
 * so a test queues its hits, steps once and reads before the next step.
 */
#include "battle/core/damage/damage_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/damage_quests_data.h"
#include "rules/units/unit_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The same number as the key of the unit configured in the last test.
constexpr Core::UnitId Spared{7};

struct DamageQuests : Testing::CombatTest {
    // The systems alone: the rest of the look of units needs a location.
    DamageQuests() : CombatTest({[](Module&) { AddDamageQuestsDataSystems(BattleSystems()); }}) {
        // Marks whose hits are summed; the other two units carry no such mark.
        world.Add<PlayerControlTarget>(player);
    }

    void Hit(Entity source, Entity target, Rules::WeaponType weapon) {
        // The hit is created directly, without an attack, so source, target and weapon type are
        // free to choose.
        CreateHit(
            world,
            {.Request = {.DamageRaw = 40, .Target = target, .Source = source, .TickCount = 1, .WeaponType = weapon}});
    }

    const DamageQuestsData& Sums() const { return world.Singleton<DamageQuestsData>(); }

    Ecs::World& world = Solo();
    const Entity player = SpawnPlayer(world);
    const Entity monster = SpawnUnit(world, {0, 0, 2});
    const Entity other = SpawnUnit(world, {0, 0, -2});
};

TEST_F(DamageQuests, SumThePlayersHitsByWeaponAndWhatItsArmourBlockedInTheLatestStep) {
    Hit(player, monster, Rules::WeaponType::Melee);
    Hit(player, monster, Rules::WeaponType::Range);
    Hit(player, monster, Rules::WeaponType::Unarmed);
    Hit(other, monster, Rules::WeaponType::Melee);
    Hit(monster, player, Rules::WeaponType::Melee);
    Step();
    EXPECT_GT(Sums().MeleeDamageFromPlayer, 0);
    EXPECT_GT(Sums().RangeDamageFromPlayer, 0);
    EXPECT_GT(Sums().UnarmedDamageFromPlayer, 0);
    EXPECT_TRUE(DamageQuestDataExtensions::HasDamage(Sums()));

    // A step with a hit from someone else only: the player's sums from the step before are gone,
    // and this hit adds nothing to them.
    Hit(other, monster, Rules::WeaponType::Melee);
    Step();
    EXPECT_FALSE(DamageQuestDataExtensions::HasDamage(Sums()));
}

TEST_F(DamageQuests, SpareTheUnitsThatTheConfigurationKeepsOutOfQuests) {
    // Configured before the unit is spawned, since the tag is expected on it straight away,
    // without a step between.
    Configure<Rules::UnitConfigRegistry>(
        R"({"7": {"Type": 1, "ExcludeFromQuest": true, "UnitStartParameters": {"Tier": 2},
        "BattleParameters": {"Health": 1000, "AttackSpeed": 1, "AttackDamageMultiplier": 1, "DamageResist": 1,
                             "FrontResist": 1, "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1}}})");
    const Entity spared = SpawnUnit(world, {2, 0, 0}, Spared);
    EXPECT_TRUE(world.Has<ExcludeFromQuestTag>(spared));
    EXPECT_FALSE(world.Has<ExcludeFromQuestTag>(monster));
    Hit(player, spared, Rules::WeaponType::Melee);
    Step();
    EXPECT_EQ(Sums().MeleeDamageFromPlayer, 0);
}

} // namespace
} // namespace Orvane::Battle
