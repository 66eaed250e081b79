/*
 * Sets up a battle with AI for tests and gives them short ways to spawn units, move them, hurt
 * them and put effects on them. The constructors fill the registries and lay the ground before
 * they start the battle, and keep a reference to its world. Each helper then records its change,
 * applies it to that world and runs some steps, so time passes for all units with nearly every
 * call. Configurations are added while the battle runs, under ids from one counter.
 */
#include "support/ai/ai_test_fixture.h"

#include "battle/core/ai/systems/module.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/systems/module.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "platform/navigation/mesh.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_chain_rotation_registry.h"
#include "rules/battle/effect_emitter_registry.h"
#include "rules/battle/unit_effect_drop_registry.h"
#include "rules/classes/active_class.h"
#include "rules/items/item_modifier_registries.h"

namespace Orvane::Testing {

using namespace Battle;

// `world` is declared before `lastId` and so is initialized first: nothing called from here may
// take an id yet.
AITest::AITest() : CombatTest({&RegisterAITypes}), world(Prepare()) {}

AITest::AITest(WithEffects) : CombatTest({&RegisterAITypes, &RegisterEffectTypes}), world(PrepareEffects()) {}

// These registries stay empty, but they are configured before the battle starts.
Ecs::World& AITest::PrepareEffects() {
    Configure<Rules::EffectChainRotationRegistry>();
    Configure<Rules::EffectEmitterRegistry>();
    Configure<Rules::ItemModifierOrbEffectRegistry>();
    Configure<Rules::UnitEffectDropRegistry>();
    return Prepare();
}

void AITest::Give(Entity caster, Entity target, const Rules::EffectConfigEntry& effect) {
    // Effects, chains, units and allies share the counter, so no id is handed out twice in a test.
    // The first effect gets 101 and its chain 102.
    const Core::EffectId effectId(++lastId);
    Configure<Rules::EffectConfigRegistry>().Add(effectId, effect);
    const Core::EffectChainId chainId(++lastId);
    Rules::EffectChainStage stage{.Targets = {Rules::SkillTarget::Enemy}};
    stage.Effects.push_back({.Effect = {effectId}});
    Configure<Rules::EffectChainRegistry>().Add(chainId, {.OnCreate = stage});

    // The random sequence depends only on the chain id, so a test that makes the same calls in the
    // same order gets the same numbers. Both positions are those at the time of the call.
    const EffectChainStart start{
        .Source = EffectSourceOf(world, caster, 1),
        .Random = XorshiftRandom::FromIndex(chainId.Value),
        .DamageType = Slashing,
        .Target = target,
        .SourcePosition = world.Get<LocalTransform>(caster).Position,
        .TargetPosition = world.Get<LocalTransform>(target).Position,
    };
    CommandBuffer commands;
    EffectUtils::CreateEffectChain(commands, EffectUtils::OwnEffectChainComponents(), chainId,
                                   world.Singleton<Rules::EffectChainRegistry>().Get(chainId), start);
    // Until the playback the chain is only recorded, and the world has not changed.
    commands.Playback(world);
    Step(2);
}

// The comma runs `PrepareGround` first and drops its empty result; `world` is bound to what
// `Member` returns.
AITest::AITest(OnTheRelay) : CombatTest({&RegisterAITypes}), world((PrepareGround(), Member())) {}

Ecs::World& AITest::Prepare() {
    PrepareGround();
    return Solo();
}

void AITest::PrepareGround() {
    Configure<Rules::UnitAIRoamingParametersRegistry>().Add(Restless,
                                                            {.Range = 4, .MinIdleTimeSec = 0.5f, .MaxIdleTimeSec = 1});
    Navigation::Ground floor;
    // The box is 1 high around y = -0.5, so its top, where units walk, is at y = 0.
    floor.AddBox(Bounds::FromSize({0, -0.5f, 0}, {80, 1, 80}));
    Navigation::Mesh::Default().Add(floor);
    // The wall reaches from y = 0 to 2 and is 1 thick, from z = -3.5 to -2.5.
    Navigation::Mesh::Default().Add(Navigation::Barrier::Box(Bounds::FromSize({0, 1, -3}, {8, 2, 1})));
}

Rules::UnitEntry AITest::Watcher() {
    Rules::UnitEntry entry;
    entry.Type = Core::UnitTypeId(1);
    entry.DamageType = Slashing;
    entry.BattleParameters = {
        .Health = 1000, .AttackSpeed = 1, .MoveSpeed = 4, .RotationSpeed = 720, .AttackDamageMultiplier = 1};
    // Front and general resistance are both set to 1.
    entry.BattleParameters.DamageResist = entry.BattleParameters.FrontResist = 1;
    entry.WeaponParameters = {.BaseDamage = 10, .Distance = 2, .TickCount = 1};
    entry.AIPerceptionParameters = {.VisionRange = 10, .VisionAngle = 90, .AggressionOnVision = 100};
    return entry;
}

Rules::UnitEntry AITest::Fighter() {
    Rules::UnitEntry entry = Watcher();
    Rules::SeriesAttackConfig attack;
    attack.Type = Rules::SeriesAttackType::Type1;
    attack.DamageMultiplier = 1;
    attack.Timings = {.PrepareTime = 0.1f, .CastTime = 0.1f, .GapTime = 0.2f};
    // The sequence names attacks by type, and the configuration for that type has to be listed as
    // well. One attack takes 0.1 + 0.1 + 0.2 = 0.4 s with its gap.
    entry.AttackSeriesParameters.AttackSeriesSequence = {attack.Type};
    entry.AttackSeriesParameters.AttackTypeConfigs = {attack};
    entry.AIAttackParameters.Enabled = true;
    entry.AIChaseParameters = {.Enabled = true, .MaxChaseDistance = 12, .StopChaseDistanceOffset = -0.2f};
    return entry;
}

Entity AITest::Spawn(const Rules::UnitEntry& entry, const Vector3& position, int packId,
                     Core::UnitAIRoamingConfigId roaming) {
    // Every unit gets a configuration of its own, so the same entry can be spawned many times.
    const Core::UnitId id(++lastId);
    Configure<Rules::UnitConfigRegistry>().Add(id, entry);
    CommandBuffer commands;
    SpawnUtils::SpawnUnit(commands, world.Singleton<UnitBlueprints>().SelfUnit,
                          SpawnUtils::SelfSpawnUnitRequestComponents(),
                          {id, Core::UnitPackId(packId), roaming, position, 0});
    commands.Playback(world);
    // The request sits on the entity that becomes the unit. It is read before any step, while it
    // is the only one pending.
    const Entity unit = world.Singleton<SpawnRequest>().Entity;
    StepFor(0.4);
    return unit;
}

Entity AITest::SpawnAlly(const Rules::AllyEntry& entry, const Vector3& position) {
    const Core::AllyId id(++lastId);
    Configure<Rules::AllyConfigRegistry>().Add(id, entry);
    CommandBuffer commands;
    SpawnUtils::SpawnAlly(commands, world.Singleton<UnitBlueprints>().SelfAlly,
                          SpawnUtils::SelfSpawnAllyRequestComponents(), {position}, id, {});
    commands.Playback(world);
    const Entity ally = world.Singleton<SpawnRequest>().Entity;
    // Class, weapon and base health are written before the first step, so the ally never runs
    // without them.
    world.Set(ally, Rules::ActiveClass{.Id = PlainClass});
    world.Set(ally, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}});
    world.Write<MaxHealthParameter>(ally).BaseValue = 1000;
    Step(3);
    // The speeds match those of a `Watcher`, and are set once the ally has been through its first
    // steps.
    SetParameter<MoveSpeedParameter>(world, ally, 4);
    SetParameter<RotationSpeedParameter>(world, ally, 720);
    return ally;
}

void AITest::Teleport(Entity unit, const Vector3& position) {
    // The move goes through the navigation agent and not just the transform, which pathfinding
    // would not follow.
    NavMeshAgentExtensions::SetPosition(world, world.Get<NavMeshAgentReference>(unit), position, {});
    StepFor(0.3);
}

void AITest::Hurt(Entity source, Entity target, float damage) {
    CreateHit(world, {.Request = {.DamageRaw = damage, .Target = target, .Source = source, .TickCount = 1},
                      .DamageType = Slashing});
    Step();
}

bool AITest::Within(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before each step, so nothing is stepped if it holds already. It is
    // asked once more at the end, which counts a success on the last step, and so must not change
    // anything itself.
    for (double time = 0; time < seconds && !condition(); time += FixedStepSeconds) {
        Step();
    }
    return condition();
}

float AITest::PointsOf(Entity unit, Entity enemy) const {
    // The points are kept on a separate aggression entity, not on the unit. An enemy that is
    // listed with 0 points is thus told apart from one that is not listed.
    const AggressionBufferElement* entry = AggroUtils::FindEnemy(world, AggressionOf(unit), enemy);
    return entry ? entry->Points : -1;
}

std::string AITest::DoingOf(Entity unit) const {
    const std::string name = world.NameOf(world.Get<AICurrentAction>(unit).Entity);
    // A name without a colon is returned whole, because `find` then gives `npos`.
    return name.substr(0, name.find(':'));
}

} // namespace Orvane::Testing
