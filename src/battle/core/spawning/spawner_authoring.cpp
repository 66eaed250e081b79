/*
 * Turns the spawners placed in a scene into plain configuration records, joining the place and
 * turn of the scene object with the values kept on the component. The transform is read at each
 * call, so a record does not follow an object that is moved later.
 */
#include "battle/core/spawning/spawner_authoring.h"

#include "platform/scene/transform.h"

namespace Orvane::Battle {

Vector3 PlacementAuthoring::Position() const {
    return GetTransform().Position();
}

// Only the turn about the vertical axis goes into a record; any tilt of the object is dropped.
float PlacementAuthoring::EulerY() const {
    return ToEuler(GetTransform().Rotation()).y;
}

Rules::UnitSpawnerConfig UnitSpawnerConfigAuthoring::ToConfig() const {
    return {
        .InstanceId = InstanceId(),
        .UnitId = unitId,
        .UnitSpawnerGroupId = unitSpawnerGroupId,
        .UnitPackId = UnitPackId(),
        .UnitPackPersistentId = UnitPackPersistentId(),
        .RoamingConfigId = roamingConfigId,
        .Position = Position(),
        .EulerY = EulerY(),
        .Cooldown = cooldown,
        .Radius = radius,
        .IncludeInLocationProgress = includeInLocationProgress,
        .IsRespawnOnKillTriggerTarget = isRespawnOnKillTriggerTarget,
    };
}

// Pack, group, roaming and location progress are not named, so they keep the record's defaults.
Rules::UnitSpawnerConfig LocalUnitSpawnerConfigAuthoring::ToConfig() const {
    return {
        .InstanceId = InstanceId(),
        .UnitId = unitId,
        .Position = Position(),
        .EulerY = EulerY(),
        .Cooldown = cooldown,
        .Radius = radius,
        .IsRespawnOnKillTriggerTarget = isRespawnOnKillTriggerTarget,
    };
}

// Filled by position: the order here must follow the order of the record's fields.
Rules::SpawnPointConfig SpawnPointAuthoring::ToConfig() const {
    return {InstanceId(), UnitPackId(), UnitPackPersistentId(), Position(), EulerY()};
}

Rules::MineSpawnerConfig MineSpawnerConfigAuthoring::ToConfig() const {
    return {InstanceId(), mineId, Position(), EulerY(), cooldown, isPrivateLoot};
}

} // namespace Orvane::Battle
