/*
 * Names the component sets of effect emitters and their spawners, and records the creation of an
 * emitter from a blueprint, with its id, place and random state.
 */
#include "battle/core/effects/effect_emitter.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/room_components.h"
#include "core/random/random_utils.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle::EffectEmitterUtils {

Ecs::Archetype EffectEmitterSpawnerComponents() {
    return Ecs::ArchetypeOf<Rules::EffectEmitterSpawnerConfig, EffectEmittersSpawned, IsLocked>();
}

Ecs::Archetype EffectEmitterComponents() {
    return Ecs::ArchetypeOf<Core::EffectEmitterId, EmitEffectTag, IndividualRandomData, Ecs::LinkedEntity,
                            Ecs::LocalTransform>();
}

Ecs::Archetype SelfEffectEmitterComponents() {
    // Extends a copy of the common set, so a component added there reaches these emitters too.
    Ecs::Archetype components = EffectEmitterComponents();
    components.push_back(Ecs::ComponentType::Of<Self>());
    return components;
}

Ecs::Entity SpawnEffectEmitter(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const SpawnParameters& parameters) {
    const Ecs::Entity emitter = commands.Instantiate(blueprint);
    commands.Set(emitter, parameters.EffectEmitterId);
    commands.Set(emitter, Ecs::LocalTransform{parameters.Position, parameters.Rotation});
    // The random state is derived from the emitter's id and nothing else.
    commands.Set(emitter, IndividualRandomData{Core::RandomUtils::CreateFromId(parameters.EffectEmitterId.Value)});
    // The tag is switched on or off, not added or left out, so an emitter that is silent at first
    // can be enabled later.
    commands.SetEnabled<EmitEffectTag>(emitter, parameters.EmitOnSpawn);
    commands.SetName(emitter, fmt::format("EffectEmitter:{0}", emitter.Index));
    return emitter;
}

} // namespace Orvane::Battle::EffectEmitterUtils
