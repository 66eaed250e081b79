/*
 * Checks how the player's unit is mirrored into the HUD's states and how one-off happenings are
 * told to the game group. The fixture builds a controlled unit with health, blockers, skills and
 * cooldowns, and spawns the player lookups on the battle group. Tests change that unit, step the
 * battle, and then read the store or a witness component that collected events. Nothing is
 * expected in the states before a step has run.
 */
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/units/heal_quests_data.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/container/static_group.h"
#include "platform/base/exception.h"
#include "platform/ecs/world.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Spawned on the battle group's object to collect the ids of finished casts in the order they
// arrive, so a test can see both a missing and a repeated event.
class CastWitness final : public ObjectComponent {
public:
    std::vector<Core::SkillId> Cast;

private:
    void OnCast(const PlayerSkillCastCompleteEvent& event) { Cast.push_back(event.Id); }

    ORVANE_HANDLERS(OnCast)
};

// Collects the healed amounts as CastWitness collects casts; the vector shows how many events came
// as well as their values.
class HealWitness final : public ObjectComponent {
public:
    std::vector<float> Healed;

private:
    void OnHeal(const HealQuestsProgressEvent& event) { Healed.push_back(event.HealFromPlayerBySkill); }

    ORVANE_HANDLERS(OnHeal)
};

struct PlayerLookups : Testing::BattleTest {
    PlayerLookups() : BattleTest({&RegisterHudTypes}) {
        // Effects 1 and 2 are marked to show on the UI. Effect 3 has a config without that mark,
        // so it must be left out of the states.
        Configure<EffectVisualConfigRegistry>(R"({"1": {"ShowOnUI": true}, "2": {"ShowOnUI": true}, "3": {}})");
        LookupStatesActivator(store).Activate();
        world = &StartSolo();
        BattleGroup& battle = world->Singleton<BattleGroup>();
        Spawn<PlayerHealthLookupAuthoring>(&battle);
        Spawn<PlayerSkillsLookupAuthoring>(&battle);
        Spawn<PlayerBlockersLookupAuthoring>(&battle);
        Spawn<PlayerSkillCastCompleteLookupAuthoring>(&battle);
        Spawn<PlayerBattleParametersLookupAuthoring>(&battle);
        Spawn<PlayerEffectsLookupAuthoring>(&battle);
        Spawn<PlayerTargetEffectsLookupAuthoring>(&battle);
        Spawn<HealQuestsDataLookupAuthoring>(&battle);
        // The two blockers differ on purpose: WeaponChangeBlocker is empty and must read as not
        // blocked, while AttackBlocker holds 4 and must read as blocked.
        player =
            world->CreateEntityWith(Player{}, UnitTag{}, PlayerControlTarget{}, HealthParameter{70}, LifeCycleState{},
                                    WeaponChangeBlocker{}, AttackBlocker{{4}}, SkillCastComplete{});
        // Switched off, so that no cast is reported until a test sets a skill and enables the
        // component.
        world->SetEnabled<SkillCastComplete>(player, false);
        auto& skills = world->AddBuffer<ActiveSkill>(player);
        skills.Add({.Id = Core::SkillId(3)});
        skills.Add({.Id = Core::SkillId(5)});
        // Both cooldowns belong to skill 5 and none to skill 3, so one slot must stay without a
        // value and the other must choose between 1 to 2 and 3 to 9.
        auto& cooldowns = world->AddBuffer<SkillCooldown>(player);
        cooldowns.Add({.Id = Core::SkillId(5), .StartCooldown = 1, .EndCooldown = 2});
        cooldowns.Add({.Id = Core::SkillId(5), .StartCooldown = 3, .EndCooldown = 9});
    }

    // The fold over the comma operator adds the components one by one, from left to right.
    template <class... T>
    void AddAll(Entity entity, const T&... components) {
        (world->Add(entity, components), ...);
    }

    // The start is fixed at 1, so effects made here differ only in id and end time.
    static EffectBufferElement Effect(int id, double end) {
        return {.EffectId = Core::EffectId(id), .StartEffect = 1, .EndEffect = end};
    }

    Ecs::World* world = nullptr;
    Entity player;
};

TEST_F(PlayerLookups, FollowTheControlledUnit) {
    Step();
    EXPECT_EQ(store->Get<PlayerHealthState>()->Parameters().HealthParameter, 70);
    EXPECT_TRUE(store->Get<PlayerBlockersState>()->IsAttackBlocked());
    EXPECT_FALSE(store->Get<PlayerBlockersState>()->IsWeaponChangeBlocked());

    // Each slot takes the latest cooldown of its skill.
    const UnitSkillsState skills = store->Get<PlayerSkillsState>()->Skills().Skills;
    ASSERT_EQ(skills.Count, 2);
    EXPECT_FALSE(skills[0].CooldownState.HasValue);
    EXPECT_EQ(skills[1].CooldownState, CooldownState(3, 9));
    // Only slots 0 and 1 are filled, and an index past them throws rather than giving back an
    // empty slot.
    EXPECT_THROW(skills[5], ArgumentOutOfRangeException);

    world->Set(player, LifeCycleState{LifeCycleType::Knockdown});
    Step();
    EXPECT_EQ(store->Get<PlayerHealthState>()->Parameters().LifeCycleType, LifeCycleType::Knockdown);
}

TEST_F(PlayerLookups, TellTheGameGroupOfACastSkill) {
    const Handle<CastWitness> witness = Spawn<CastWitness>(&world->Singleton<BattleGroup>());
    // Two steps with the component disabled must raise no event, though the component is on the
    // unit all along.
    Step(2);
    EXPECT_TRUE(witness->Cast.empty());
    // Setting the value and enabling the component together makes the cast visible to the next
    // step, which must report skill 5 exactly once.
    world->SetAndEnable(player, SkillCastComplete{Core::SkillId(5)});
    Step();
    EXPECT_EQ(witness->Cast, std::vector{Core::SkillId(5)});
}

TEST_F(PlayerLookups, ShowTheEffectsOfThePlayerAndOfItsTarget) {
    auto& effects = world->AddBuffer<EffectBufferElement>(player);
    effects.Add(Effect(1, 5));
    effects.Add(Effect(3, 5)); // not shown on screens
    effects.Add(Effect(1, 8));
    // The golem has an effect buffer and the crate has none, which gives the target lookup one
    // target to copy from and one with nothing to copy.
    const Entity golem = world->CreateEntity();
    world->AddBuffer<EffectBufferElement>(golem).Add(Effect(2, 4));
    const Entity crate = world->CreateEntity();
    world->Add(player, AttackTarget{.HasTarget = true, .Value = golem});
    Step();

    const UnitEffectsState& own = store->Get<PlayerEffects>()->Effects();
    ASSERT_EQ(own.Count, 1);
    // The two entries of effect 1 merge into one element: a count of 2, the shared start of 1 and
    // the later end, 8 rather than 5. Effect 3 is dropped, so the state holds one element for
    // three buffer entries.
    EXPECT_EQ(ElementAt(own, 0), (UnitEffectsState::Element{Core::EffectId(1), 2, 1, 8}));
    const UnitEffectsState& target = store->Get<PlayerTargetEffects>()->Effects();
    ASSERT_EQ(target.Count, 1);
    EXPECT_EQ(ElementAt(target, 0).EffectId, Core::EffectId(2));

    // A target without effects, and then none, leave the last target's effects.
    world->Set(player, AttackTarget{.HasTarget = true, .Value = crate});
    Step();
    world->Set(player, AttackTarget{});
    Step();
    EXPECT_EQ(store->Get<PlayerTargetEffects>()->Effects().Count, 1);

    // The player's own effects do follow an emptied buffer down to zero, unlike the target's,
    // which keep their last content above.
    world->Write<EffectBufferElement>(player).Clear();
    Step();
    EXPECT_EQ(store->Get<PlayerEffects>()->Effects().Count, 0);
}

TEST_F(PlayerLookups, CopyTheBattleParametersAndAddThemUpInScoreOrder) {
    // Four parameters get distinct base values, so that a value landing in the wrong field or at
    // the wrong index shows up at once.
    ArmorParameter armor;
    armor.BaseValue = 30;
    FrontResistParameter front;
    front.BaseValue = 5;
    ClassWeaponDamageParameter weapon;
    weapon.BaseValue = 12;
    FixedLifegainParameter lifegain;
    lifegain.BaseValue = 2;
    world->Add(player, armor);
    world->Add(player, front);
    world->Add(player, weapon);
    world->Add(player, lifegain);
    // These keep their default values. The expected score further down is the sum of the four
    // values set above, so the defaults must add nothing to it.
    AddAll(player, AttackSpeedParameter{}, MaxHealthParameter{}, MoveSpeedParameter{},
           AttackDamageMultiplierParameter{}, DamageResistParameter{}, IncomingHealMultiplierParameter{},
           OutgoingHealMultiplierParameter{}, MeleeDamageMultiplierParameter{}, RangeDamageMultiplierParameter{},
           EnergyDamageMultiplierParameter{}, CriticalChanceParameter{}, CriticalDamageAdditionalMultiplierParameter{},
           CriticalChanceReductionParameter{}, CooldownMultiplierParameter{}, BuffTimeMultiplierParameter{},
           DebuffResistParameter{}, SkillPowerMultiplierParameter{}, DamageFromMissingHealthMultiplierParameter{},
           EvasionParameter{}, ArmorMultiplierParameter{}, EnergyShieldPowerParameter{}, AstralDebuffResistParameter{},
           AttackExplosionChanceParameter{});
    Step();
    const UnitBattleParametersState parameters = store->Get<PlayerBattleParametersState>()->Parameters();
    EXPECT_FLOAT_EQ(parameters.ArmorParameter.BaseValue, 30);
    EXPECT_FLOAT_EQ(parameters.FixedLifegainOnHitParameter.BaseValue, 2);
    // The order of the values is fixed and does not follow the order in which components were
    // added: the weapon's 12 sits at index 4, before the front resist's 5 at index 5, though it
    // was added after it.
    const auto values = parameters.EnumerateValues();
    EXPECT_FLOAT_EQ(values[0], 30);
    EXPECT_FLOAT_EQ(values[4], 12);
    EXPECT_FLOAT_EQ(values[5], 5);
    EXPECT_FLOAT_EQ(values[23], 2);
    // 30 + 12 + 5 + 2 = 49.
    EXPECT_FLOAT_EQ(UnitUIUtils::CalculateGearScore(parameters), 49);
}

TEST_F(PlayerLookups, TellTheGameGroupWhatTheSkillsHealed) {
    const Handle<HealWitness> witness = Spawn<HealWitness>(&world->Singleton<BattleGroup>());
    const Entity data = world->CreateEntityWith(HealQuestsData{});
    // The data entity starts with default values, and two steps over it must announce nothing.
    Step(2);
    world->Set(data, HealQuestsData{.HealFromPlayerBySkill = 40});
    Step();
    // Going back to 0 must not raise an event either, so the witness ends with the single 40.
    world->Set(data, HealQuestsData{.HealFromPlayerBySkill = 0});
    Step(2);
    EXPECT_EQ(witness->Healed, std::vector{40.0f});
}

} // namespace
} // namespace Orvane::Battle
