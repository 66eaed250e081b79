#pragma once

#include <cstdint>

#include "battle/core/match/location_auto_balance.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "core/ids/ids.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/spawner_configs.h"

// Each operation records an entity and the request by which the spawn group finishes it, and returns the entity.
namespace Orvane::Battle::SpawnUtils {

struct SpawnParameters {
    Core::InstanceId InstanceId;
    Core::UnitId UnitId;
    Core::UnitPackId UnitPackId;
    Core::UnitAIRoamingConfigId RoamingConfigId;
    Quaternion Rotation;
    bool IncludeInLocationProgress = false;
    // Its position is also where the unit first appears.
    Battle::RespawnParameters RespawnParameters;
    Core::UnitPackPersistentId UnitPackPersistentId;
    bool IsSpawnOnTrigger = false;
    std::uint16_t AdditionalUnitLevel = 0;

    // The units of a kill trigger come back with the trigger, never by time.
    explicit SpawnParameters(const Rules::UnitSpawnerConfig& spawner, std::uint16_t additionalLevel = 0);

    // A unit that belongs to no spawner.
    SpawnParameters(Core::UnitId unitId, Core::UnitPackId packId, Core::UnitAIRoamingConfigId roamingConfigId,
                    const Vector3& position, float eulerY);
};

const Ecs::Archetype& SpawnUnitRequestComponents();

// These two have Self, and so what they announce is shared with the other members.
const Ecs::Archetype& SelfSpawnUnitRequestComponents();
const Ecs::Archetype& SelfSpawnAllyRequestComponents();

Ecs::Entity SpawnUnit(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      const SpawnParameters& parameters, SpawnType type = SpawnType::Default);

Ecs::Entity SpawnAlly(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      const Ecs::LocalTransform& transform, Core::AllyId allyId, const LocationAutoBalance& balance);

// The outcome of a navigation query, or `fallback` when the query failed: then it gives the origin, or no number.
Vector3 PointOr(const Vector3& found, const Vector3& fallback);

} // namespace Orvane::Battle::SpawnUtils
