#pragma once

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {
class CommandBuffer;
}

// An emitter is a point in a room that starts an effect chain.
namespace Orvane::Battle {

// Enabled to have the emitter start its chain in the next simulation update.
struct EmitEffectTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// On a room; enabled once its emitters have been spawned.
struct EffectEmittersSpawned {
    static constexpr auto Traits = Ecs::Enableable;
};

namespace EffectEmitterUtils {

struct SpawnParameters {
    Core::EffectEmitterId EffectEmitterId;
    Vector3 Position;
    Quaternion Rotation;
    bool EmitOnSpawn = false;
};

// What a room needs to spawn emitters.
Ecs::Archetype EffectEmitterSpawnerComponents();
Ecs::Archetype EffectEmitterComponents();
Ecs::Archetype SelfEffectEmitterComponents();

// Returns the deferred entity.
Ecs::Entity SpawnEffectEmitter(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const SpawnParameters& parameters);

} // namespace EffectEmitterUtils

} // namespace Orvane::Battle
