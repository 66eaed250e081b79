/*
 * Turns configuration entries into effect chains, starts them in a world and finds the entities
 * that came of them. New effects and chains are added to the registries under ids from one
 * counter, and a start looks the chain up by its id, so it must be configured first. A start plays
 * a command buffer into the world and recognises the new chain by comparing the chains before and
 * after.
 */
#include "support/effects/effect_test_fixture.h"

#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/systems/module.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "platform/navigation/mesh.h"
#include "rules/battle/effect_chain_rotation_registry.h"
#include "rules/battle/effect_emitter_registry.h"
#include "rules/battle/unit_effect_drop_registry.h"
#include "rules/items/item_modifier_registries.h"

namespace Orvane::Testing {

using namespace Battle;

EffectTest::EffectTest(std::initializer_list<RegisterFunction> moreFolders) : CombatTest(moreFolders) {
    TypeRegistry::AddModule("orvane.battle.effects", &RegisterEffectTypes);
    // Called without JSON, these four only make sure that the registry is defined in the group;
    // they add no entries.
    Configure<Rules::EffectChainRotationRegistry>();
    Configure<Rules::EffectEmitterRegistry>();
    Configure<Rules::ItemModifierOrbEffectRegistry>();
    Configure<Rules::UnitEffectDropRegistry>();

    Navigation::Ground floor;
    // The box is 1 m high and centred at y = -0.5, so the floor that units stand on lies at y = 0.
    floor.AddBox(Bounds::FromSize({0, -0.5f, 0}, {40, 1, 40}));
    Navigation::Mesh::Default().Add(floor);
    // Centred at y = 1 and 2 m high, the wall stands on the floor and reaches from z = -3.5 to
    // -2.5.
    Navigation::Mesh::Default().Add(Navigation::Barrier::Box(Bounds::FromSize({0, 1, -3}, {8, 2, 1})));
}

Core::EffectId EffectTest::NewEffect(const Rules::EffectConfigEntry& entry) {
    // The counter is raised before use and shared with NewChain, so the first id is 101 and an
    // effect never has the same number as a chain of the same test.
    const Core::EffectId id(++lastId);
    Configure<Rules::EffectConfigRegistry>().Add(id, entry);
    return id;
}

Core::EffectChainId EffectTest::NewChain(const Rules::EffectChainEntry& entry) {
    const Core::EffectChainId id(++lastId);
    Configure<Rules::EffectChainRegistry>().Add(id, entry);
    return id;
}

Rules::EffectConfigEntry EffectTest::Lasting(Rules::EffectType type, float duration, float value) {
    return {.Type = type, .Value = value, .Duration = duration, .TickCount = 1, .IsStartImmediately = true};
}

Rules::EffectChainStage EffectTest::StageOf(std::initializer_list<Core::EffectId> effects,
                                            const Rules::EffectTargeting& targets) {
    Rules::EffectChainStage stage{.Targets = targets};
    for (const Core::EffectId effect : effects) {
        stage.Effects.push_back({.Effect = {effect}});
    }
    return stage;
}

Rules::EffectTargeting EffectTest::EnemiesWithin(float radius) {
    // Sets only the shape and the radius; the kind of target stays at the default of
    // EffectTargeting.
    return {.AoeType = Rules::SkillAoeType::Circle, .MaxDistance = radius};
}

Entity EffectTest::SpawnEnemy(Ecs::World& world, const Vector3& position) {
    const Entity unit = SpawnUnit(world, position);
    world.Write<TeamParameters>(unit).TeamId = TeamParameters::DefaultEnemy;
    return unit;
}

Entity EffectTest::Start(Ecs::World& world, Core::EffectChainId id, Entity caster, Entity target) {
    // The position is read at the moment of the call, so the chain's target point is where the
    // target stands now.
    return StartAt(world, id, caster, PositionOf(world, target), target);
}

Entity EffectTest::StartAt(Ecs::World& world, Core::EffectChainId id, Entity caster, const Vector3& point,
                           Entity target) {
    // The random generator is seeded with the chain's id alone, so a chain with the same id starts
    // from the same random state in every run.
    const EffectChainStart start{
        .Source = EffectSourceOf(world, caster, 40),
        .Random = XorshiftRandom::FromIndex(id.Value),
        .DamageType = Slashing,
        .Target = target,
        .SourcePosition = PositionOf(world, caster),
        .TargetPosition = point,
    };
    // Must be taken before the playback, or the new chain would count as an earlier one.
    const std::vector<Entity> earlier = ChainsIn(world);
    CommandBuffer commands;
    EffectUtils::CreateEffectChain(commands, EffectUtils::OwnEffectChainComponents(), id,
                                   world.Singleton<Rules::EffectChainRegistry>().Get(id), start);
    commands.Playback(world);

    std::vector<Entity> started = ChainsIn(world);
    // With chains A and B before and A, B and C after, this leaves C.
    std::erase_if(started, [&](Entity chain) { return Contains(earlier, chain); });
    return FirstOf(started);
}

void EffectTest::Give(Ecs::World& world, Core::EffectId effect, Entity caster, Entity target) {
    // Any target other than the caster is treated as an enemy; its team is not looked at here.
    const Rules::EffectTargeting targets{caster == target ? Rules::SkillTarget::Self : Rules::SkillTarget::Enemy};
    // A new chain is configured on each call, so giving the same effect twice uses two chain ids
    // and, with them, two random seeds.
    Start(world, NewChain({.OnCreate = StageOf({effect}, targets)}), caster, target);
}

std::vector<Entity> EffectTest::EffectsIn(Ecs::World& world, Core::EffectId id) {
    std::vector<Entity> effects = Query<With<Core::EffectId>>(world).Entities();
    std::erase_if(effects, [&](Entity effect) { return world.Get<Core::EffectId>(effect) != id; });
    return effects;
}

std::vector<Core::EffectId> EffectTest::ActiveEffectsOf(const Ecs::World& world, Entity unit) {
    std::vector<Core::EffectId> ids;
    // Gives one id for each buffer element, in buffer order, so an id can occur more than once.
    for (const EffectBufferElement& active : world.Get<EffectBufferElement>(unit)) {
        ids.push_back(active.EffectId);
    }
    return ids;
}

} // namespace Orvane::Testing
