#pragma once

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

// What a location places in its rooms. Positions are in the world, turns in degrees about the vertical axis, cooldowns
// in seconds.

namespace Orvane::Rules {

struct UnitSpawnerConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    Core::InstanceId InstanceId;
    Core::UnitId UnitId;
    Core::UnitSpawnerGroupId UnitSpawnerGroupId; // when set, a unit drawn from this group replaces UnitId
    Core::UnitPackId UnitPackId;
    Core::UnitPackPersistentId UnitPackPersistentId;
    Core::UnitAIRoamingConfigId RoamingConfigId;
    Vector3 Position;
    float EulerY = 0;
    float Cooldown = 0;
    float Radius = 0;
    bool IncludeInLocationProgress = false;
    bool IsRespawnOnKillTriggerTarget = false;

    ORVANE_FIELDS(InstanceId, UnitId, UnitSpawnerGroupId, UnitPackId, UnitPackPersistentId, RoamingConfigId, Position,
                  EulerY, Cooldown, Radius, IncludeInLocationProgress, IsRespawnOnKillTriggerTarget)
};

struct SpawnPointConfig {
    Core::InstanceId InstanceId;
    Core::UnitPackId UnitPackId;
    Core::UnitPackPersistentId UnitPackPersistentId;
    Vector3 Position;
    float EulerY = 0;

    ORVANE_FIELDS(InstanceId, UnitPackId, UnitPackPersistentId, Position, EulerY)
};

struct PlayerSpawnerConfig {
    Vector3 Position;
    float EulerY = 0;
    Vector3 Size;

    ORVANE_FIELDS(Position, EulerY, Size)
};

struct TrapSpawnerConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    Core::TrapId TrapId;
    Vector3 Position;
    float EulerY = 0;

    ORVANE_FIELDS(TrapId, Position, EulerY)
};

struct MineSpawnerConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    Core::InstanceId InstanceId;
    Core::MineId MineId;
    Vector3 Position;
    float EulerY = 0;
    float Cooldown = 0;         // until a used-up mine comes back; never at 0 or less
    bool IsPrivateLoot = false; // such a mine never gets an owner

    ORVANE_FIELDS(InstanceId, MineId, Position, EulerY, Cooldown, IsPrivateLoot)
};

struct EffectEmitterSpawnerConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    Core::EffectEmitterId EffectEmitterId;
    Vector3 Position;
    float EulerY = 0;

    ORVANE_FIELDS(EffectEmitterId, Position, EulerY)
};

struct RoomTerminalConfig {
    Vector3 Position;
    float EulerY = 0;
    Core::RoomTerminalId TerminalId;

    ORVANE_FIELDS(Position, EulerY, TerminalId)
};

} // namespace Orvane::Rules
