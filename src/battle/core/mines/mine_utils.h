#pragma once

#include "battle/core/spawning/room_components.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle {

// A passing view of a room as the spawner of its mines.
struct MineSpawnerAspect {
    MineSpawnerAspect(const Ecs::EntityManager& entities, Ecs::Entity room);

    static const Ecs::Archetype& Components();

    bool IsLocked() const { return IsLockedRef.Value; }
    bool IsLockedByDefault() const { return IsLockedRef.IsLockedByDefault; }

    const Ecs::Entity Entity;
    const Ecs::Buffer<Rules::MineSpawnerConfig>& SpawnerBufferRef;
    const Battle::IsLocked& IsLockedRef;
};

namespace MineUtils {

struct SpawnParameters {
    explicit SpawnParameters(const Rules::MineSpawnerConfig& spawner);

    Core::MineId MineId;
    Vector3 Position;
    Quaternion Rotation;
    float Cooldown = 0;
    Core::InstanceId Instance;
    bool IsPrivateLoot = false;
};

const Ecs::Archetype& MineArchetypeComponents();
const Ecs::Archetype& SelfMineArchetypeComponents();

// Records a mine that stands and is free.
Ecs::Entity SpawnMine(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, const SpawnParameters& parameters);

} // namespace MineUtils

} // namespace Orvane::Battle
