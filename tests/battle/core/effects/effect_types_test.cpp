/*
 * Runs a table of effect types through one parameterised test. A function for each family builds
 * its rows and AllCases joins them; a row may prepare the world, name the changes expected on the
 * foe and check the middle of the effect. The fixture holds drafts of the effect, its chain and
 * the sibling groups, which Prepare can still edit, because the test body registers and starts
 * them only afterwards. Snapshots before, during and after the effect show what it changed and
 * that this was given back.
 */
#include <functional>
#include <map>

#include "battle/core/ai/aggression_components.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/dash_action_data.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "platform/base/types/scalars.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "support/effects/solo_effect_test_fixture.h"
#include "support/expected_log.h"

// Every type of effect is played by a chain in a real world: it does its job, and leaves nothing behind.
namespace Orvane::Battle {
namespace {

using Rules::EffectType, Rules::SkillTarget;

// All that an effect may change on a unit only for as long as it lasts, by name.
using UnitState = std::map<std::string, float>;

// Needed ahead of TypeCase, whose callbacks take the fixture, while the fixture in turn takes
// TypeCase as its parameter.
struct EffectTypes;

// One row of the table. A callback left empty is skipped; without Changes the state of the foe is
// not compared while the effect lasts, only after it.
struct TypeCase {
    EffectType Type;
    float Value = 0;
    // The foe, the hero, or a place.
    SkillTarget Target = SkillTarget::Enemy;
    // Changes the world, or the configuration, before the chain starts.
    std::function<void(EffectTypes&)> Prepare;
    // Turns the state of the foe into what it is to be while the effect lasts.
    std::function<void(UnitState&)> Changes;
    // Half a second into the effect, which lasts for one.
    std::function<void(EffectTypes&)> Check;
};

// GoogleTest finds this by argument-dependent lookup and names the test with it. Names must be
// unique in a suite, so a type can have only one row.
void PrintTo(const TypeCase& row, std::ostream* out) {
    *out << EnumToString(row.Type);
}

// The using declarations make the base's helpers public here, because the callbacks of the rows
// are not members and call them from outside.
struct EffectTypes : Testing::SoloEffectTest, testing::WithParamInterface<TypeCase> {
    using SoloEffectTest::Configure, SoloEffectTest::ConfigureSingleton, SoloEffectTest::EnemiesWithin,
        SoloEffectTest::Equip, SoloEffectTest::NewChain, SoloEffectTest::SpawnEnemy, SoloEffectTest::StageOf,
        SoloEffectTest::Sword;

    // The foe needs the component for the effect to have something to switch. It starts disabled,
    // so the snapshot holds 0 for it.
    EffectTypes() {
        world.Add<TrackTargetBlocker>(foe);
        world.SetEnabled<TrackTargetBlocker>(foe, false);
    }

    // Flattens parameters, blockers and switches into names and numbers, so that one comparison
    // covers them all and a failure prints the names. Values are compared exactly. Position is not
    // among them, as the move of a dash or warp is meant to last.
    UnitState StateOf(Entity unit) const {
        UnitState state;
        for (const ParameterRow& row : ParameterTable()) {
            state[EnumToString(row.Type)] = world.Get(unit, row.Key).FullValue;
        }
        // The whole mask is kept, not just whether it blocks, so a single bit left over shows.
        for (const BlockerUtils::Key blocker :
             BlockerUtils::KeysOf<AttackBlocker, ControlBlocker, DamageBlocker, DeathBlocker, FrontDamageResistBlocker,
                                  MoveBlocker, RotationBlocker, SkillBlocker, TargetBlocker, VisibilityBlocker,
                                  WeaponChangeBlocker>) {
            state[std::string(blocker.Name())] = static_cast<float>(world.Get(unit, blocker).Mask);
        }
        for (const Ecs::ComponentType type :
             Ecs::ArchetypeOf<TrackTargetBlocker, OverrideAttackSeriesType, DashActionData, UntargetedDashActionData,
                              WarpActionData>()) {
            state[std::string(type.Name())] = world.IsEnabled(unit, type);
        }
        // Entries are counted as well, since one left behind could hide in a sum that comes out
        // the same.
        state["modificators"] = static_cast<float>(world.Get<ParameterModificator>(unit).Count());
        state["walking"] = world.Get<MoveIntent>(unit).Force;
        return state;
    }

    float Health(Entity unit) const { return HealthOf(world, unit); }
    float DistanceOfHeroTo(const Vector3& point) const { return Length(Flatten(PositionOf(world, hero) - point)); }
    int MarksOn(Entity unit) const { return static_cast<int>(std::ranges::count(ActiveEffectsOf(world, unit), mark)); }
    Core::EffectChainId MarkingChain(SkillTarget target = SkillTarget::Enemy) {
        return NewChain({.OnCreate = StageOf({mark}, {target})});
    }

    // Does nothing, and shows where a chain has reached. It is the follow-up of the effect under test.
    const Core::EffectId mark = NewEffect(Lasting(EffectType::EmptyEffectTag, 1));
    // GetParam can be read here because GoogleTest sets the parameter before it constructs the
    // fixture. The effect lasts 1 second unless Prepare changes the draft.
    Rules::EffectConfigEntry effect = Lasting(GetParam().Type, 1, GetParam().Value);
    Rules::EffectChainEntry chain{.BindTo = Rules::EffectChainBinding::SourceEntity, .Duration = 1};
    // Further groups of the effect's stage.
    std::vector<Rules::EffectChainEffectGroup> siblings;
    Entity other;
};

using Parameters = std::vector<Rules::UnitParameterType>;

// Expects the same new value on every listed parameter and one modificator for each. A base of
// 2000 with a Value of 0.25 keeps the two kinds of change apart: adding gives 2000.25, scaling
// 2000 + 500 = 2500.
TypeCase ChangesParameters(EffectType type, const Parameters& parameters, float expected) {
    // Captures by copy, as the row outlives the arguments of this function.
    const auto prepare = [=](EffectTypes& test) {
        for (const Rules::UnitParameterType parameter : parameters) {
            test.world.Write(test.foe, KeyOf(parameter)).BaseValue = 2000;
        }
        // Nothing is put in, but taking the buffer for writing marks it as changed, so that the
        // full values are worked out anew from the new bases.
        test.world.Write<ParameterModificator>(test.foe);
    };
    const auto changes = [=](UnitState& state) {
        for (const Rules::UnitParameterType parameter : parameters) {
            // Unlike the index operator, at throws for a name missing from the snapshot instead of
            // quietly adding it.
            state.at(EnumToString(parameter)) = expected;
            ++state["modificators"];
        }
    };
    return {.Type = type, .Value = 0.25f, .Prepare = prepare, .Changes = changes};
}

TypeCase Adds(EffectType type, const Parameters& parameters) {
    return ChangesParameters(type, parameters, 2000.25f);
}

TypeCase Scales(EffectType type, const Parameters& parameters) {
    return ChangesParameters(type, parameters, 2500);
}

// The 1 fits both sorts of entry: a blocker's mask with only bit 0 taken, and a switch that is on.
TypeCase Sets(EffectType type, const std::vector<std::string>& components) {
    const auto changes = [=](UnitState& state) {
        for (const std::string& component : components) {
            state.at(component) = 1;
        }
    };
    return {.Type = type, .Changes = changes};
}

TypeCase LeavesHealth(EffectType type, float value, float health) {
    return {
        .Type = type,
        .Value = value,
        .Prepare = [](EffectTypes& test) { test.world.Write<HealthParameter>(test.foe).Value = 500; },
        .Check = [=](EffectTypes& test) { EXPECT_FLOAT_EQ(test.Health(test.foe), health); },
    };
}

void ExpectMarkedFoe(EffectTypes& test) {
    EXPECT_EQ(test.MarksOn(test.foe), 1);
}

void ExpectUnmarkedFoe(EffectTypes& test) {
    EXPECT_EQ(test.MarksOn(test.foe), 0);
}

// Sets the targeting that the effect itself uses for its follow-up, not that of the chain's stage.
void AimFollowUpNearby(EffectTypes& test) {
    test.effect.Targeting = test.EnemiesWithin(0.5f);
}

std::vector<TypeCase> ParameterCases() {
    using enum Rules::UnitParameterType;
    // Whether a value is added or scales goes by the type, and the name does not tell:
    // CooldownMultiplier scales while BuffTimeMultiplier adds. DebuffResist moves two parameters
    // and so expects two modificators.
    return {
        Scales(EffectType::ArmorParameterEffectTag, {ARMOR}),
        Adds(EffectType::AttackDamageMultiplierParameterEffectTag, {ATTACK_DAMAGE_MULTIPLIER}),
        Adds(EffectType::AttackExplosionChanceEffectTag, {ATTACK_EXPLOSION_CHANCE}),
        Adds(EffectType::AttackSpeedParameterEffectTag, {ATTACK_SPEED}),
        Adds(EffectType::BuffTimeMultiplierParameterEffectTag, {BUFF_TIME_MULTIPLIER}),
        Scales(EffectType::ClassWeaponDamageParameterEffectTag, {CLASS_WEAPON_DAMAGE}),
        Scales(EffectType::CooldownMultiplierParameterEffectTag, {COOLDOWN_MULTIPLIER}),
        Adds(EffectType::CriticalChanceParameterAdditiveEffectTag, {CRITICAL_CHANCE}),
        Adds(EffectType::DebuffResistParameterEffectTag, {DEBUFF_RESIST, ASTRAL_DEBUFF_RESIST}),
        Adds(EffectType::EnergyShieldPowerEffectTag, {ENERGY_SHIELD_POWER}),
        Scales(EffectType::FrontResistParameterEffectTag, {FRONT_RESIST}),
        Adds(EffectType::IncomingHealMultiplierParameterAdditiveEffectTag, {INCOMING_HEAL_MULTIPLIER}),
        Scales(EffectType::MaxHealthParameterEffectTag, {MAX_HEALTH}),
        Scales(EffectType::MoveSpeedParameterEffectTag, {MOVE_SPEED}),
        Adds(EffectType::OutgoingHealMultiplierParameterAdditiveEffectTag, {OUTGOING_HEAL_MULTIPLIER}),
        Adds(EffectType::DamageResistParameterEffectTag, {DAMAGE_RESIST}),
        Scales(EffectType::RotationSpeedParameterEffectTag, {ROTATION_SPEED}),
        Adds(EffectType::SkillPowerMultiplierParameterEffectTag, {SKILL_POWER_MULTIPLIER}),
        Adds(EffectType::EvasionParameterAdditiveEffectTag, {EVASION}),
        Adds(EffectType::CriticalMultiplierParameterAdditiveEffectTag, {CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER}),
        Adds(EffectType::FixedLifeGainOnHitParameterAdditiveEffectTag, {FIXED_LIFEGAIN}),
        Adds(EffectType::EnergyDamageMultiplierParameterAdditiveEffectTag, {ENERGY_DAMAGE_MULTIPLIER}),
        Adds(EffectType::MeleeDamageMultiplierParameterAdditiveEffectTag, {MELEE_DAMAGE_MULTIPLIER}),
        Adds(EffectType::RangeDamageMultiplierParameterAdditiveEffectTag, {RANGE_DAMAGE_MULTIPLIER}),
        Adds(EffectType::ArmorMultiplierParameterAdditiveEffectTag, {ARMOR_MULTIPLIER}),
    };
}

std::vector<TypeCase> BlockerCases() {
    TypeCase pin = Sets(EffectType::AttackDamageEffectTag, {"MoveBlocker", "RotationBlocker"});
    pin.Value = 30;
    pin.Check = [](EffectTypes& test) { EXPECT_FLOAT_EQ(test.Health(test.foe), 970); };
    TypeCase series = Sets(EffectType::SetAttackSeriesEffectTag, {"OverrideAttackSeriesType"});
    series.Value = 2.7f;
    series.Check = [](EffectTypes& test) {
        EXPECT_EQ(test.world.Get<OverrideAttackSeriesType>(test.foe).AttackType, Rules::SeriesAttackType::Type3);
    };
    // A row has to list all that its type sets, as the full state is compared: a stun that blocked
    // one thing more or less would fail.
    return {
        pin,
        series,
        Sets(EffectType::ControlBlockerEffectTag, {"ControlBlocker"}),
        Sets(EffectType::DeathBlockerEffectTag, {"DeathBlocker"}),
        Sets(EffectType::DisarmTag, {"AttackBlocker"}),
        Sets(EffectType::EnemyTargetBlockerEffectTag, {"TargetBlocker"}),
        Sets(EffectType::FrontDamageResistBlockerEffectTag, {"FrontDamageResistBlocker"}),
        Sets(EffectType::InvisibilityEffectTag, {"VisibilityBlocker", "TargetBlocker"}),
        Sets(EffectType::InvulnerableEffectTag, {"DamageBlocker"}),
        Sets(EffectType::RootEffectTag, {"MoveBlocker"}),
        Sets(EffectType::RotationBlockerEffectTag, {"RotationBlocker"}),
        Sets(EffectType::SilenceTag, {"SkillBlocker"}),
        Sets(EffectType::StunTag, {"AttackBlocker", "MoveBlocker", "RotationBlocker", "SkillBlocker"}),
        Sets(EffectType::TrackTargetBlockerEffectTag, {"TrackTargetBlocker"}),
        Sets(EffectType::WeaponChangeBlockerEffectTag, {"WeaponChangeBlocker"}),
    };
}

std::vector<TypeCase> HealthCases() {
    // The first three must leave 500 untouched even with a Value of 30. The shares are of the
    // maximum of 1000, not of the current 500: damage of 0.1 takes 100 and the pure 1, leaving
    // 399, and healing of 0.1 gives 100, making 600.
    return {
        LeavesHealth(EffectType::EmptyEffectTag, 30, 500),
        LeavesHealth(EffectType::ActivityPointsEffectTag, 30, 500),
        LeavesHealth(EffectType::AstralDebuffResistEffectTag, 30, 500),
        LeavesHealth(EffectType::DamageOverTimeTag, 30, 470),
        // Its pure part is at least 1.
        LeavesHealth(EffectType::PercentDamageOverTimeTag, 0.1f, 399),
        LeavesHealth(EffectType::SimpleAttackEffectTag, 30, 470),
        LeavesHealth(EffectType::KillEffectTag, 0, 0),
        LeavesHealth(EffectType::HealOverTimeTag, 30, 530),
        LeavesHealth(EffectType::ProportionalHealOverTimeTag, 0.1f, 600),
        {.Type = EffectType::EnergyShieldChargeTag,
         .Value = 2,
         .Prepare =
             [](EffectTypes& test) {
                 // The charge is 2 x 0.1 of 1000 health, which is 200, raised by a shield power of
                 // 0.5 to 300.
                 test.ConfigureSingleton<Rules::BattleConfigRegistry>(
                     R"({"EnergyShieldConfigs": {"HealthChargePercent": 0.1, "DecreasePeriod": 5}})");
                 test.world.Write<EnergyShieldPowerParameter>(test.foe).BaseValue = 0.5f;
                 test.world.Write<ParameterModificator>(test.foe);
             },
         .Check =
             [](EffectTypes& test) { EXPECT_FLOAT_EQ(test.world.Get<EnergyShieldParameter>(test.foe).Value, 300); }},
    };
}

std::vector<TypeCase> ChainControlCases() {
    // The chain lasts 1 second, so a mark from OnComplete at the check after half a second proves
    // an early completion.
    const auto markOnComplete = [](EffectTypes& test) { test.chain.OnComplete = test.StageOf({test.mark}); };
    // A sibling in the same stage gives the foe the mark, and the Relation points the tested
    // effect at it. If the effect did nothing, the mark would still be there at the check.
    const auto markBefore = [](EffectTypes& test) {
        test.siblings.push_back({.Effect = {test.mark}});
        test.effect.Relation = {.Type = Rules::EffectRelationType::ById, .EffectId = test.mark, .Value = 1};
    };
    // The delay of 0.2 lets the immunity take hold first, and the check at 0.5 is late enough for
    // an unhindered mark to show. The call to markBefore must come first, as it adds the sibling
    // that is delayed here.
    const auto markAfter = [=](EffectTypes& test) {
        markBefore(test);
        test.siblings.back().Effect.Delay = 0.2f;
    };
    return {
        {.Type = EffectType::CompleteChainEffectTag, .Prepare = markOnComplete, .Check = ExpectMarkedFoe},
        {.Type = EffectType::ExitChainEffectTag,
         .Prepare = markOnComplete,
         .Check =
             [](EffectTypes& test) {
                 // Exiting differs from completing: the chain is ending early, but its OnComplete
                 // is passed over.
                 EXPECT_EQ(Query<With<CompletingTag>>(test.world).Count(), 1);
                 ExpectUnmarkedFoe(test);
             }},
        {.Type = EffectType::DispellChainEffectTag, .Value = 1.9f, .Prepare = markBefore, .Check = ExpectUnmarkedFoe},
        {.Type = EffectType::CleansEffectTag, .Prepare = markBefore, .Check = ExpectUnmarkedFoe},
        {.Type = EffectType::EffectImmunityEffectTag, .Prepare = markAfter, .Check = ExpectUnmarkedFoe},
    };
}

std::vector<TypeCase> FollowUpCases() {
    return {
        {.Type = EffectType::ZoneEffectTag,
         .Target = SkillTarget::TargetPosition,
         .Prepare = AimFollowUpNearby,
         .Check = ExpectMarkedFoe},
        // It is a marked hero that it finds, and the foe whom it answers with a mark.
        {.Type = EffectType::ScannerEffectTag,
         .Value = 2,
         .Target = SkillTarget::Self,
         .Prepare =
             [](EffectTypes& test) {
                 // The stage aims at Self, so this mark lands on the hero. The one expected on the
                 // foe has to come from the scanner's answer.
                 test.siblings.push_back({.Effect = {test.mark}});
                 test.effect.Relation = {.Type = Rules::EffectRelationType::ById, .EffectId = test.mark};
             },
         .Check = ExpectMarkedFoe},
        {.Type = EffectType::ProjectileTag,
         .Prepare =
             [](EffectTypes& test) {
                 AimFollowUpNearby(test);
                 // With no immediate start the follow-up waits for the end of the flight at 0.3
                 // seconds, still before the check at 0.5.
                 test.effect.Duration = 0.3f;
                 test.effect.IsStartImmediately = false;
             },
         .Check = ExpectMarkedFoe},
        {.Type = EffectType::RicochetEffectTag,
         .Prepare =
             [](EffectTypes& test) {
                 AimFollowUpNearby(test);
                 test.effect.Value2 = 1;
                 // Stands 5 from the foe, less than the radius of 7 given to the stage. The mark
                 // must pass to this enemy and not to the foe.
                 test.other = test.SpawnEnemy(test.world, {1, 0, 12});
                 // Replaces the row's target type as well, which holds because the body sets that
                 // before it calls Prepare.
                 test.chain.OnCreate.Targets = test.EnemiesWithin(7);
             },
         .Check =
             [](EffectTypes& test) {
                 EXPECT_EQ(test.MarksOn(test.other), 1);
                 ExpectUnmarkedFoe(test);
             }},
        {.Type = EffectType::WeaponEffectTag,
         .Prepare =
             [](EffectTypes& test) {
                 test.world.Write<AdditionalEffectBufferElement>(test.hero).Add({test.MarkingChain()});
             },
         .Check = ExpectMarkedFoe},
        {.Type = EffectType::OrbCollectedEffectTag,
         .Target = SkillTarget::Self,
         .Prepare =
             [](EffectTypes& test) {
                 const Core::ItemModifierId modifier(1);
                 test.Configure<Rules::ItemModifierOrbEffectRegistry>().Add(
                     modifier, {test.MarkingChain(SkillTarget::Self), 10, 20});
                 // The roll of 0.5 lies halfway between the modifier's 10 and 20, so the source's
                 // damage multiplier is 10 + 0.5 x 10 = 15.
                 test.Equip(test.world, test.hero, {.Weapon1 = {.Id = test.Sword, .Modifiers = {{modifier, 0.5f}}}});
                 // Ticks come every 0.2 seconds, so several fall before the check, yet the hero
                 // may hold only one mark.
                 test.effect.TickCount = 5;
             },
         .Check =
             [](EffectTypes& test) {
                 ASSERT_EQ(test.MarksOn(test.hero), 1);
                 EXPECT_EQ(
                     test.world.Get<EffectSource>(test.world.Get<EffectBufferElement>(test.hero).Last().EffectEntity)
                         .DamageMultiplier,
                     15);
             }},
        {.Type = EffectType::AddAggroEffectTag,
         .Value = 5,
         .Prepare =
             [](EffectTypes& test) {
                 // The points live on a separate entity that the foe refers to. It is made before
                 // the entities are counted, so it does not pass for a leftover.
                 test.other = test.world.CreateEntityWith(AIAggressionLimits{.UpperLimit = 30},
                                                          Buffer<AggressionBufferElement>{{test.hero, 2, true}});
                 test.world.Add(test.foe, AIAggressionReference{test.other});
             },
         .Check =
             [](EffectTypes& test) {
                 ASSERT_EQ(test.world.Get<AggressionBufferElement>(test.other).Count(), 1);
                 // The hero goes to the upper limit and the Value comes on top, 30 + 5 = 35;
                 // adding to the old points would give 2 + 5 = 7.
                 EXPECT_EQ(test.world.Get<AggressionBufferElement>(test.other)[0].Points, 35);
             }},
    };
}

std::vector<TypeCase> MovementCases() {
    const auto expectBesideFoe = [](EffectTypes& test) { EXPECT_LT(test.DistanceOfHeroTo({1, 0, 7}), 1.6f); };
    const auto giveBodies = [](EffectTypes& test) {
        test.world.Set(test.hero, UnitRadius{0.5f});
        test.world.Set(test.foe, UnitRadius{0.5f});
    };
    // Both targeted dashes bring the hero beside the foe within half a second, but only the one
    // with an action plays the follow-up.
    return {
        {.Type = EffectType::DashTag,
         .Value = 16,
         .Prepare = giveBodies,
         .Check =
             [=](EffectTypes& test) {
                 expectBesideFoe(test);
                 ExpectUnmarkedFoe(test);
             }},
        {.Type = EffectType::DashWithActionTag,
         .Value = 16,
         .Prepare = giveBodies,
         .Check =
             [=](EffectTypes& test) {
                 expectBesideFoe(test);
                 ExpectMarkedFoe(test);
             }},
        {.Type = EffectType::UntargetedDashTag,
         .Target = SkillTarget::TargetPosition,
         .Prepare = [](EffectTypes& test) { test.effect.Targeting.MaxDistance = 8; },
         .Check =
             [](EffectTypes& test) {
                 // Halfway through its second the hero is still short of the foe at z 7 and cannot
                 // be controlled.
                 EXPECT_LT(test.DistanceOfHeroTo({1, 0, 4.5f}), 0.5f);
                 EXPECT_TRUE(test.world.IsEnabled<ControlBlocker>(test.hero));
             }},
        {.Type = EffectType::WarpTag,
         .Value = 1.5f,
         .Check =
             [](EffectTypes& test) {
                 // The Value is the distance past the foe: 7 + 1.5 = 8.5.
                 EXPECT_LT(test.DistanceOfHeroTo({1, 0, 8.5f}), 0.01f);
                 EXPECT_TRUE(test.world.IsEnabled<ControlBlocker>(test.hero));
             }},
    };
}

// A new family must be added to this list, or its rows are neither played nor counted.
std::vector<TypeCase> AllCases() {
    std::vector<TypeCase> all;
    for (const auto family :
         {ParameterCases, BlockerCases, HealthCases, ChainControlCases, FollowUpCases, MovementCases}) {
        std::ranges::copy(family(), std::back_inserter(all));
    }
    return all;
}

TEST_P(EffectTypes, DoesItsJobAndLeavesNothingBehind) {
    const TypeCase& row = GetParam();
    // The expectation has to live from before the first step to the end of the test, but only for
    // the one type that reports an error; for the others it stays empty.
    std::optional<Testing::ExpectedLog> hasNoTag;
    if (row.Type == EffectType::AstralDebuffResistEffectTag) {
        hasNoTag.emplace(LogLevel::Error, "Try get unknown EffectType for AstralDebuffResistEffectTag");
    }
    chain.OnCreate.Targets.TargetType = row.Target;
    if (row.Prepare) {
        row.Prepare(*this);
    }
    // Lets the changes of Prepare settle, so that new base values and added entities belong to the
    // state before the effect.
    Step(2);
    const UnitState heroBefore = StateOf(hero);
    const UnitState foeBefore = StateOf(foe);
    const int entitiesBefore = Query<Entity>(world).Count();

    // The drafts are registered only now, with all edits in them. The mark is the follow-up of the
    // tested effect, and the siblings come after it in the stage.
    chain.OnCreate.Effects = {{.Effect = {NewEffect(effect)}, .OnTick = {{mark}}}};
    std::ranges::copy(siblings, std::back_inserter(chain.OnCreate.Effects));
    Start(world, NewChain(chain), hero, foe);
    StepFor(0.5);
    if (row.Changes) {
        // Starts from the full earlier state, so a change that the row does not list fails too.
        UnitState expected = foeBefore;
        row.Changes(expected);
        EXPECT_EQ(StateOf(foe), expected);
    }
    if (row.Check) {
        row.Check(*this);
    }

    // Now 1.6 seconds in: the effect ended at 1, and a mark given by the check at 0.5 has run out
    // by 1.5.
    StepFor(1.1);
    EXPECT_EQ(Query<Entity>(world).Count(), entitiesBefore);
    EXPECT_EQ(StateOf(hero), heroBefore);
    // A killed foe does not get its former state back, so only a living one is compared.
    if (!world.Has<DeadTag>(foe)) {
        EXPECT_EQ(StateOf(foe), foeBefore);
    }
    for (const Buffer<EffectBufferElement>& activeEffects : Query<EffectBufferElement>(world)) {
        EXPECT_TRUE(activeEffects.IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, EffectTypes, testing::ValuesIn(AllCases()), testing::PrintToStringParamName());

// Compares numbers only. As two rows of one type would clash in their test names, equal numbers
// mean one row for each type, and a new type without a row fails here.
TEST(EffectTypeTable, HasEveryType) {
    EXPECT_EQ(AllCases().size(), OrvaneEnumNames(EffectType{}).Names.size());
}

} // namespace
} // namespace Orvane::Battle
