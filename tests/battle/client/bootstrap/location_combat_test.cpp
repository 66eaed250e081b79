/*
 * Plays short fights in a loaded location and checks the health, skill blocks and life state they
 * leave behind. Items and armour are configured before a test enters; the parameters of units are
 * written afterwards, straight into the world. The player is then driven by a held attack, a skill
 * cast or the stick, and time is stepped until a value changes or a span has passed. Damage is set
 * up without chance, so exact numbers can be expected.
 */
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "configuration/core/item_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/items/armor_registry.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Fights in a loaded location, where the rules of combat meet the player's control and all the rest of a battle.
struct LocationCombat : Testing::LocationTest {
    static constexpr int Cuirass = 20;

    LocationCombat() {
        Configure<Configuration::ItemRegistry>(R"({"20": {"Type": "Armor"}})");
        Configure<Rules::ArmorRegistry>(R"({"20": {"Slot": "Body", "Armor": {"DefaultValue": {"BaseValue": 100}}}})");
    }

    // Waits for a change from the health at the moment of the call, so two calls in a row measure
    // two successive hits. Healing would end the wait as well.
    float HealthAfterNextHit(Entity unit) const {
        const float before = HealthOf(World(), unit);
        StepUntil([&] { return HealthOf(World(), unit) != before; });
        return HealthOf(World(), unit);
    }

    // Looks the skill up anew at each call, so it can be polled while the world steps.
    SkillBlockFlags BlastBlocks() const {
        return SkillUtils::FindActiveSkill(World().Get<ActiveSkill>(PlayerUnit()), Blast).BlockMask;
    }

    LifeCycleType Life() const { return World().Get<LifeCycleState>(PlayerUnit()).Value; }

    // Another member's player, as this member sees it.
    Entity SpawnPartner() const {
        // Class, weapon and place are on the entity before the spawn request is created, so the
        // systems that take up the request during the five steps find them there.
        const Entity partner = World().Instantiate(World().Singleton<UnitBlueprints>().Player);
        World().Write<LocalTransform>(partner).Position = {1, 0, 0};
        World().Set(partner, Rules::ActiveClass{.Id = Walker});
        World().Set(partner, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}});
        World().CreateEntityWith(SpawnRequest{partner}, Player{});
        Step(5);
        return partner;
    }
};

TEST_F(LocationCombat, ASeriesRoundTheWallGoesThroughEveryStepOfTheDamage) {
    Enter();
    const Entity enemy = SpawnEnemy({6, 0, 0});
    // A chance of 1 for both the critical and the evasion takes the dice out of the result.
    SetParameter<CriticalChanceParameter>(World(), PlayerUnit(), 1);
    SetParameter<CriticalDamageAdditionalMultiplierParameter>(World(), PlayerUnit(), 0.5f);
    SetParameter<AttackDamageMultiplierParameter>(World(), PlayerUnit(), 1.5f);
    SetParameter<EvasionParameter>(World(), enemy, 1);
    SetParameter<DamageResistParameter>(World(), enemy, 1.2f);
    // The next tick is put far beyond the test, so that none falls between the two hits.
    World().Set(enemy, EnergyShieldParameter{.Value = 50, .NextTickTime = 1e18});

    // 100 x 2 critical x 0.5 evaded x 1.5 x 0.8 resisted = 120, of which the shield holds 50. The second is twice that.
    HoldAttack(true);
    // The first hit takes 120 - 50 = 70 of 1000 and leaves 930. The shield is then at 0, so the
    // second takes its full 240 and leaves 690.
    EXPECT_NEAR(HealthAfterNextHit(enemy), 930, 0.01);
    // The stick is never touched here: holding the attack alone brings the player to the enemy at
    // x = 6.
    EXPECT_GT(PositionOf(PlayerUnit()).x, 5);
    EXPECT_EQ(World().Get<EnergyShieldParameter>(enemy).Value, 0);
    EXPECT_NEAR(HealthAfterNextHit(enemy), 690, 0.01);
}

TEST_F(LocationCombat, ASeriesGoesOnEvenIfItsCastsAreShorterThanAStep) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    SetParameter<AttackSpeedParameter>(World(), PlayerUnit(), 20);
    HoldAttack(true);
    // The hits take 100, 200 and 100 in turn from 1000. A step of the series that was skipped or
    // repeated would leave another number.
    for (const float left : {900, 700, 600}) {
        EXPECT_EQ(HealthAfterNextHit(enemy), left);
    }
}

TEST_F(LocationCombat, ArmourThatIsPutOnSoftensTheNextHit) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    // With the player's own weapon and series the enemy hits for the same 100.
    World().Write<WeaponParameters>(enemy)[0] = World().Get<WeaponParameters>(PlayerUnit())[0];
    World().Write<AttackSeriesElement>(enemy) = World().Get<AttackSeriesElement>(PlayerUnit());
    Attack(World(), enemy, PlayerUnit());
    EXPECT_EQ(HealthAfterNextHit(PlayerUnit()), 900);

    Wear(State::PresetSlot::Body, Cuirass);
    StepFor(1.5);
    // Checked before the attack, to tell armour that never reached the unit from armour that
    // doesn't soften. At 100 it halves the hit: 900 - 50 = 850.
    EXPECT_EQ(World().Get<ArmorParameter>(PlayerUnit()).Value, 100);
    Attack(World(), enemy, PlayerUnit());
    EXPECT_EQ(HealthAfterNextHit(PlayerUnit()), 850);
}

TEST_F(LocationCombat, ASkillCoolsDownOnlyOnceItIsCast) {
    Enter();
    CastSkill(Blast);
    StepUntil([&] { return World().IsEnabled<ActionPrepareState>(PlayerUnit()); });
    // Broken off while it is still being prepared, the skill must stay free to cast.
    World().SetEnabled<InterruptActionRequest>(PlayerUnit(), true);
    StepFor(1);
    EXPECT_EQ(BlastBlocks(), SkillBlockFlags{});

    CastSkill(Blast);
    StepUntil([&] { return BlastBlocks() == SkillBlockFlags::Cooldown; });
    // Brackets the cooldown: still on after 1.9 seconds, gone after 2.1.
    StepFor(1.9);
    EXPECT_EQ(BlastBlocks(), SkillBlockFlags::Cooldown);
    StepFor(0.2);
    EXPECT_EQ(BlastBlocks(), SkillBlockFlags{});

    BlockerUtils::AddBlocker<SkillBlocker>(World(), PlayerUnit(), 1u);
    CastSkill(Blast);
    StepFor(1);
    // Only the effect's flag is set: the cast that was asked for under the blocker has started no
    // cooldown.
    EXPECT_EQ(BlastBlocks(), SkillBlockFlags::Effect);
}

TEST_F(LocationCombat, APlayerAloneDies) {
    Enter();
    Kill(PlayerUnit());
    EXPECT_TRUE(World().Has<DeadTag>(PlayerUnit()));
    EXPECT_FALSE(World().HasSingleton<KnockdownState>());
}

TEST_F(LocationCombat, APlayerWithAPartnerIsKnockedDownAndRaised) {
    Enter();
    const Entity partner = SpawnPartner();
    Kill(PlayerUnit());
    ASSERT_EQ(Life(), LifeCycleType::Knockdown);

    // A bare entity serves as the body. Its owner is the knockdown, which is how the partner's
    // request finds what to end.
    const Entity body = World().CreateEntityWith(InteractableObjectOwner{World().SingletonEntity<KnockdownState>()});
    RequestInteraction(World(), partner, InteractionUtils::ResurrectInteractionId, 1, body);
    StepFor(0.9);
    EXPECT_EQ(Life(), LifeCycleType::Knockdown);
    StepFor(0.4);
    EXPECT_EQ(Life(), LifeCycleType::Alive);
    EXPECT_FLOAT_EQ(HealthOf(World(), PlayerUnit()), 300);

    // Being alive is not enough: the raised player must also obey the stick again.
    Stick->Value = {-1, 0};
    StepFor(0.5);
    EXPECT_LT(PositionOf(PlayerUnit()).x, -2);
}

} // namespace
} // namespace Orvane::Battle
