/*
 * Defines what a mine entity consists of and records new mines from a room's spawner settings.
 * SpawnParameters turns one spawner entry into plain values, and SpawnMine writes them to an
 * entity of the archetype that the caller picks, with or without the Self tag. MineSpawnerAspect
 * gives the callers a room's spawner entries together with its lock.
 */
#include "battle/core/mines/mine_utils.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/replication/replica.h"
#include "core/random/random_utils.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

// Keeps references into the room's components, so it must not outlive a change that moves or
// removes them. The room needs both components that are read here.
MineSpawnerAspect::MineSpawnerAspect(const Ecs::EntityManager& entities, Ecs::Entity room)
    : Entity(room),
      SpawnerBufferRef(entities.Get<Rules::MineSpawnerConfig>(room)),
      IsLockedRef(entities.Get<Battle::IsLocked>(room)) {}

const Ecs::Archetype& MineSpawnerAspect::Components() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<Rules::MineSpawnerConfig, MineSpawned, Battle::IsLocked>();
    return components;
}

namespace MineUtils {
namespace {

// Both archetypes come from this one list, so a component added here reaches a mine with Self and
// one without it alike.
template <class... Extra>
Ecs::Archetype MineWith() {
    return Ecs::ArchetypeOf<Core::MineId, InteractionObjectState, MineCooldown, Core::InstanceId, ExecuteParameters,
                            Ecs::LocalTransform, IndividualRandomData, MineRespawningTag, MinerBufferElement,
                            Extra...>();
}

} // namespace

SpawnParameters::SpawnParameters(const Rules::MineSpawnerConfig& spawner)
    : MineId(spawner.MineId),
      Position(spawner.Position),
      Rotation(RotationAround(Axis::Up, spawner.EulerY)),
      Cooldown(spawner.Cooldown),
      Instance(spawner.InstanceId),
      IsPrivateLoot(spawner.IsPrivateLoot) {}

const Ecs::Archetype& MineArchetypeComponents() {
    static const Ecs::Archetype components = MineWith<>();
    return components;
}

const Ecs::Archetype& SelfMineArchetypeComponents() {
    static const Ecs::Archetype components = MineWith<Self>();
    return components;
}

Ecs::Entity SpawnMine(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands,
                      const SpawnParameters& parameters) {
    const Ecs::Entity mine = commands.CreateEntity(archetype);
    commands.Set(mine, parameters.MineId);
    commands.Set(mine, parameters.Instance);
    // RespawnTime stays 0 until the mine is used up and StartRespawnMineSystem sets it.
    commands.Set(mine, MineCooldown{parameters.Cooldown});
    commands.Set(mine, Ecs::LocalTransform{parameters.Position, parameters.Rotation});
    commands.Set(mine, ExecuteParameters{.IsPrivate = parameters.IsPrivateLoot});
    commands.Set(mine, InteractionObjectState{.IsActive = true});
    commands.Set(mine, IndividualRandomData{Core::RandomUtils::CreateFromDateTime()});
    // Were the tag left on, RespawnMineSystem would take the new mine for one that is waiting, and
    // with a RespawnTime of 0 its wait would already be over.
    commands.SetEnabled<MineRespawningTag>(mine, false);
    commands.SetName(mine, fmt::format("Mine: {0}", mine.Index));
    return mine;
}

} // namespace MineUtils

} // namespace Orvane::Battle
