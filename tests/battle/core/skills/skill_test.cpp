/*
 * Follows skill casts in a solo world from the request through prepare and cast to cooldown and
 * effect chains, and checks the block mask that tells why a skill cannot be used. The Skills
 * fixture configures two skills, gives them to the hero and runs one step. Cast then places a
 * request on the hero, and a test steps time before it reads chains, cooldowns or BlockOf. Several
 * tests change blockers, health, weapons or targets to see a cast or a mask respond.
 */
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/units/blocker_utils.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

constexpr Core::SkillId Fireball{1};
constexpr Core::SkillId AimedShot{2};
// A value-initialised mask, with no reason for blocking set.
constexpr SkillBlockFlags Usable{};

struct Skills : Testing::CombatTest {
    // The members below are initialised before this body runs, in their order of declaration:
    // skill rules, world, hero, cooldowns. The body can therefore use world and hero, and a
    // reordering would break that chain.
    Skills() {
        Configure<Rules::EffectChainRegistry>(R"({
            "5": {"Duration": 3, "TickPeriod": 0.5, "TickCount": 4}, "6": {"BindTo": "SourceEntity"}, "7": {}})");
        Configure<Rules::WeaponRegistry>(R"({"2": {"Type": "Range"}})");
        SkillUtils::AddSkill(world, hero, Fireball, SkillSource::Class);
        SkillUtils::AddSkill(world, hero, AimedShot, SkillSource::Class);
        Step();
    }

    // Without a target the request carries a null entity, but still a position and a direction.
    // The buffer is played back at once, so the request is in the world before the next step.
    void Cast(Core::SkillId id, Entity target = {}) {
        CommandBuffer commands;
        SkillUtils::CreateSkillRequest(
            commands, hero, skills.Get(id),
            {.Id = id, .Target = target, .TargetPosition = {4, 0, 0}, .Direction = Axis::Right});
        commands.Playback(world);
    }

    SkillBlockFlags BlockOf(Core::SkillId id) const {
        return SkillUtils::FindActiveSkill(world.Get<ActiveSkill>(hero), id).BlockMask;
    }

    // Each set of Fireball yields at most one chain. The first gives 5, as 7 has weight 0; the
    // empty set and the value 0 give none; the last gives 6. Hence the {5, 6} expected below.
    const Rules::SkillRegistry& skills = Configure<Rules::SkillRegistry>(R"({
        "1": {"AoeType": "Circle", "LookAtTarget": true, "UsableWithWeapon": "Everything", "DamageType": 3,
              "SkillParameters": {"Cooldown": 2, "PrepareTime": 0.2, "CastTime": 0.2, "EffectChainSets": [
                  {"EffectChains": [{"Value": 7, "Weight": 0}, {"Value": 5, "Weight": 3}]},
                  {"EffectChains": []},
                  {"EffectChains": [{"Value": 0, "Weight": 1}]},
                  {"EffectChains": [{"Value": 6, "Weight": 1}]}]}},
        "2": {"IsTargetRequired": true, "UsableWithWeapon": "Range",
              "SkillParameters": {"Cooldown": 10, "EffectChainSets": [{"EffectChains": [{"Value": 7, "Weight": 1}]}]}}})");
    Ecs::World& world = Solo();
    const Entity hero = SpawnPlayer(world);
    // A reference into the world, so tests see the cooldowns that later casts add.
    const Buffer<SkillCooldown>& cooldowns = world.Get<SkillCooldown>(hero);
};

TEST_F(Skills, CastBlockAndCoolDown) {
    Cast(Fireball);
    // Still inside the 0.2 s of PrepareTime: the hero already turns towards the target, but
    // neither cooldown nor chains exist yet.
    StepFor(0.1);
    EXPECT_EQ(world.Get<ActionData>(hero).InterruptMask, 284);
    EXPECT_EQ(world.Get<MoveIntent>(hero).Direction, Vector2(1, 0));
    EXPECT_EQ(BlockOf(Fireball), Usable);
    EXPECT_TRUE(ChainsIn(world).empty());

    // Now at 0.26 s, past the prepare phase. The cooldown of 2 s began at about 0.2 s and so ends
    // near 2.2 s: it still blocks at 2.16 s and is over at 2.3 s.
    StepFor(0.16);
    EXPECT_EQ(BlockOf(Fireball), SkillBlockFlags::Cooldown);
    StepFor(1.9);
    EXPECT_EQ(BlockOf(Fireball), SkillBlockFlags::Cooldown);
    StepFor(0.14);
    EXPECT_EQ(BlockOf(Fireball), Usable);
    EXPECT_EQ(ChainIdsIn(world), (std::vector{5, 6}));
}

TEST_F(Skills, ChainsStartWhereTheyAreBoundWithTheWeaponsDamagePerSecond) {
    Cast(Fireball);
    StepFor(0.3);
    // The chains come in the order of their sets: 5 stays where it was aimed, and 6 is bound to
    // the source entity, here the hero.
    const Entity placed = At(ChainsIn(world), 0);
    const Entity bound = At(ChainsIn(world), 1);

    // 100 in 0.2 s and 200 in 1 s average 350 a second.
    EXPECT_FLOAT_EQ(world.Get<EffectSource>(placed).DamageMultiplier, 350);
    EXPECT_EQ(world.Get<EffectSource>(placed).SkillId, Fireball);
    EXPECT_EQ(world.Get<Core::DamageTypeId>(placed).Value, 3);
    EXPECT_EQ(world.Get<LocalTransform>(placed).Position, Vector3(4, 0, 0));
    EXPECT_TRUE(NearlyEqual(world.Get<LocalTransform>(placed).Forward(), Axis::Right));
    const EffectLifeTime& life = world.Get<EffectLifeTime>(placed);
    // Chain 5 still holds its configured values at this point: 4 ticks, 3 s of life and 0.5 s to
    // the next tick.
    EXPECT_EQ(std::tuple(life.TickLeft, life.TimeLeft, life.TickTimeLeft), std::tuple(4, 3.0f, 0.5f));
    EXPECT_FALSE(world.Has<EffectChainBindTarget>(placed) || world.IsEnabled<EffectRequestBufferElement>(placed));
    EXPECT_EQ(world.Get<EffectChainBindTarget>(bound).Entity, hero);
}

TEST_F(Skills, AnInterruptDuringPrepareCostsNoCooldown) {
    Cast(Fireball);
    StepFor(0.1);
    // The cast is halfway through its 0.2 s of preparation. The next 0.5 s run well past the
    // moment when the cooldown would begin, so an empty list means that the cast was dropped and
    // not delayed.
    BlockerUtils::AddBlocker<SkillBlocker>(world, hero, BlockerSource::Resurrect);
    StepFor(0.5);
    EXPECT_TRUE(cooldowns.IsEmpty() && ChainsIn(world).empty());
    EXPECT_FALSE(world.IsEnabled<SkillCastRequest>(hero) || world.IsEnabled<SkillActionParameters>(hero));
    EXPECT_EQ(BlockOf(Fireball), SkillBlockFlags::Effect);

    BlockerUtils::RemoveBlocker<SkillBlocker>(world, hero, BlockerSource::Resurrect);
    Step();
    EXPECT_EQ(BlockOf(Fireball), Usable);
}

TEST_F(Skills, OneWithoutAnAreaNeedsItsTargetButCoolsDownWithout) {
    SetParameter<CooldownMultiplierParameter>(world, hero, 1.5f);
    // AimedShot requires a target and has no area, so this cast goes through without one but
    // starts no chain.
    Cast(AimedShot);
    Step(2);
    EXPECT_TRUE(ChainsIn(world).empty());

    SetParameter<CooldownMultiplierParameter>(world, hero, 2.5f);
    Cast(AimedShot, SpawnUnit(world));
    Step(2);
    EXPECT_EQ(ChainIdsIn(world), std::vector{7});
    ASSERT_EQ(cooldowns.Count(), 1);
    // The configured 10 s become 5 with a multiplier of 2.5, which is neither the product, 25, nor
    // the quotient, 4.
    EXPECT_NEAR(cooldowns[0].EndCooldown - cooldowns[0].StartCooldown, 5, 1e-9);
    EXPECT_TRUE(SkillBlockFlagsUtils::IsSet(BlockOf(AimedShot), SkillBlockFlags::Cooldown));
}

TEST_F(Skills, ACasterWithoutHealthCastsOnlyUnderADeathBlocker) {
    const auto castWithoutHealth = [&] {
        world.Set(hero, HealthParameter{0});
        // The hero is its own target, since AimedShot needs one.
        Cast(AimedShot, hero);
        Step();
    };
    BlockerUtils::AddBlocker<DeathBlocker>(world, hero, BlockerSource::Resurrect);
    castWithoutHealth();
    EXPECT_EQ(cooldowns.Count(), 1);
    BlockerUtils::RemoveBlocker<DeathBlocker>(world, hero, BlockerSource::Resurrect);
    castWithoutHealth();
    EXPECT_EQ(cooldowns.Count(), 1);
}

TEST_F(Skills, OnlyAWeaponsOwnSkillTakesItsDamageType) {
    world.Write<WeaponParameters>(hero)[0].WeaponSkillDamageType = Core::DamageTypeId(2);
    // Index 1 is AimedShot, the second skill that the fixture added. As a weapon skill it takes
    // the weapon's type 2, while Fireball keeps the 3 from its configuration.
    world.Write<ActiveSkill>(hero)[1].Source = SkillSource::Weapon;
    for (const auto [skill, damageType] : {std::pair(AimedShot, 2), {Fireball, 3}}) {
        Cast(skill, hero);
        // Half a second outlasts Fireball's 0.4 s of prepare and cast, so the last chain belongs
        // to the skill just cast.
        StepFor(0.5);
        EXPECT_EQ(world.Get<Core::DamageTypeId>(LastOf(ChainsIn(world))).Value, damageType);
    }
}

TEST_F(Skills, NeedASuitableWeaponInEitherSlotAndATarget) {
    EXPECT_EQ(BlockOf(AimedShot), SkillBlockFlags::Weapon);
    // Weapon 2 is the one of type Range that AimedShot asks for; it sits in the second slot, and
    // that is enough.
    Equip(world, hero, {{.Id = Sword}, {.Id = Core::WeaponId(2)}});
    EXPECT_EQ(BlockOf(AimedShot), Usable);

    // Before this the hero had no AttackTarget and the mask did not ask for one. With the
    // component present but empty, the skill that requires a target is blocked.
    world.Add(hero, AttackTarget{});
    Step();
    EXPECT_EQ(BlockOf(AimedShot), SkillBlockFlags::Target);
    EXPECT_EQ(BlockOf(Fireball), Usable);
    world.Set(hero, AttackTarget{.HasTarget = true});
    Step();
    EXPECT_EQ(BlockOf(AimedShot), Usable);

    // Fireball is usable with everything, but this class overrides the required weapon with
    // Unarmed, so the armed hero is refused.
    Configure<Rules::ClassConfigRegistry>(R"({"2": {"BattleParameters": {"Health": 1000},
        "OverrideRequiredWeapon": true, "WeaponTypeForSkills": "Unarmed"}})");
    world.Set(hero, Rules::ActiveClass{.Id = Core::ClassId(2)});
    Step();
    EXPECT_EQ(BlockOf(Fireball), SkillBlockFlags::Weapon);
}

TEST_F(Skills, ArePublishedOnlyWhenAMaskChanges) {
    world.Write<ActiveSkill>(hero).Add({.Id = Core::SkillId(3)});
    Step(2);
    EXPECT_EQ(BlockOf(Core::SkillId(3)), SkillBlockFlags::None);

    // Two steps have let the masks settle. Writing equal masks again would mark the components as
    // changed in every step, and whatever watches for changes would react each time.
    const Ecs::ChangeVersion settled = world.MarkVersion();
    Step(3);
    EXPECT_FALSE(world.ChangedSince<ActiveSkill>(hero, settled) ||
                 world.ChangedSince<ActiveSkillBlockerMask>(hero, settled));
}

TEST_F(Skills, OfAUnitComeFromItsConfiguration) {
    Configure<Rules::UnitConfigRegistry>(R"({"2": {"Type": 1, "BattleParameters": {"Health": 1},
        "AISkillParameters": {"SkillParameters": [{"SkillId": 2}, {"SkillId": 1}]}}})");
    const Entity mage = SpawnUnit(world, {0, 0, 5}, Core::UnitId(2));
    // The skills keep the order of the configuration, 2 before 1, and are not sorted by id.
    EXPECT_TRUE(std::ranges::equal(world.Get<ActiveSkill>(mage).Span(),
                                   std::array{ActiveSkill{AimedShot}, ActiveSkill{Fireball}}));
}

} // namespace
} // namespace Orvane::Battle
