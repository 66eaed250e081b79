/*
 * Records new units and allies into a command buffer, each as two entities: an instance of a
 * blueprint with its own values, and a request that points to it and repeats the ids that announce
 * it. A spawner's configuration is first reduced to SpawnParameters, whose cooldown then decides
 * whether the unit gets a respawn timer. The caller hands in the request archetype, so the same
 * code serves spawns with and without Self. The returned entity is deferred until the buffer is
 * played back, so further commands for it belong in the same buffer.
 */
#include "battle/core/spawning/spawn_utils.h"

#include <cmath>

#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"

namespace Orvane::Battle::SpawnUtils {
namespace {

// SpawnUnit fills all five of these with Set, not Add, so this list and the writes there have to
// stay in step.
template <class... Extra>
Ecs::Archetype UnitRequestWith() {
    return Ecs::ArchetypeOf<SpawnRequest, Core::UnitId, Core::UnitPackId, Core::UnitPackPersistentId,
                            AdditionalUnitLevel, Extra...>();
}

} // namespace

// A spawner with a cooldown of 30 passes 30 on and its unit gets a timer. With
// IsRespawnOnKillTriggerTarget the same spawner passes 0, and SpawnUnit adds no RespawnCooldown.
SpawnParameters::SpawnParameters(const Rules::UnitSpawnerConfig& spawner, std::uint16_t additionalLevel)
    : InstanceId(spawner.InstanceId),
      UnitId(spawner.UnitId),
      UnitPackId(spawner.UnitPackId),
      RoamingConfigId(spawner.RoamingConfigId),
      Rotation(RotationAround(Axis::Up, spawner.EulerY)),
      IncludeInLocationProgress(spawner.IncludeInLocationProgress),
      RespawnParameters{spawner.IsRespawnOnKillTriggerTarget ? 0 : spawner.Cooldown, spawner.Position, spawner.Radius},
      UnitPackPersistentId(spawner.UnitPackPersistentId),
      IsSpawnOnTrigger(spawner.IsRespawnOnKillTriggerTarget),
      AdditionalUnitLevel(additionalLevel) {}

// Fields not named here keep the defaults of UnitSpawnerConfig, and the additional level stays 0.
SpawnParameters::SpawnParameters(Core::UnitId unitId, Core::UnitPackId packId,
                                 Core::UnitAIRoamingConfigId roamingConfigId, const Vector3& position, float eulerY)
    : SpawnParameters(Rules::UnitSpawnerConfig{.UnitId = unitId,
                                               .UnitPackId = packId,
                                               .RoamingConfigId = roamingConfigId,
                                               .Position = position,
                                               .EulerY = eulerY}) {}

const Ecs::Archetype& SpawnUnitRequestComponents() {
    static const Ecs::Archetype components = UnitRequestWith<>();
    return components;
}

const Ecs::Archetype& SelfSpawnUnitRequestComponents() {
    static const Ecs::Archetype components = UnitRequestWith<Self>();
    return components;
}

const Ecs::Archetype& SelfSpawnAllyRequestComponents() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<SpawnRequest, Player, Core::AllyId, Self, LocationAutoBalance>();
    return components;
}

Ecs::Entity SpawnUnit(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      const SpawnParameters& parameters, SpawnType type) {
    const Ecs::Entity unit = commands.Instantiate(blueprint);
    // Set is for what the blueprint is expected to have already; the parts that only some units
    // need are added further down.
    commands.Set(unit, parameters.UnitId);
    commands.Set(unit, parameters.RoamingConfigId);
    commands.Set(unit, Ecs::LocalTransform{parameters.RespawnParameters.Position, parameters.Rotation});
    commands.Set(unit, parameters.InstanceId);
    commands.Set(unit, parameters.RespawnParameters);
    if (parameters.IncludeInLocationProgress) {
        commands.Add<LocationProgressTarget>(unit);
    }
    if (parameters.RespawnParameters.Cooldown > 0) {
        commands.Add<RespawnCooldown>(unit);
        // An enabled RespawnCooldown means that the unit is waiting to come back, so a unit that
        // has just appeared must have it disabled.
        commands.SetEnabled<RespawnCooldown>(unit, false);
    }

    const Ecs::Entity request = commands.CreateEntity(requestArchetype);
    commands.Set(request, SpawnRequest{unit, type});
    commands.Set(request, parameters.UnitId);
    commands.Set(request, parameters.UnitPackId);
    commands.Set(request, parameters.UnitPackPersistentId);
    commands.Set(request, AdditionalUnitLevel{parameters.AdditionalUnitLevel});
    return unit;
}

Ecs::Entity SpawnAlly(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      const Ecs::LocalTransform& transform, Core::AllyId allyId, const LocationAutoBalance& balance) {
    const Ecs::Entity ally = commands.Instantiate(blueprint);
    commands.Set(ally, transform);
    commands.Set(ally, allyId);
    commands.Set(ally, balance);

    const Ecs::Entity request = commands.CreateEntity(requestArchetype);
    commands.Set(request, SpawnRequest{ally});
    commands.Set(request, allyId);
    commands.Set(request, balance);
    return ally;
}

// The origin itself counts as a failure: (0, 0, 0) gives the fallback, while (0, 0, 5) is kept.
Vector3 PointOr(const Vector3& found, const Vector3& fallback) {
    return std::isfinite(found.x) && found != Vector3() ? found : fallback;
}

} // namespace Orvane::Battle::SpawnUtils
