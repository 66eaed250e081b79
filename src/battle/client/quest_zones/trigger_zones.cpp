/*
 * Builds the entities behind quest zones and edits the list of zones that the player is inside.
 * Zones and despawn requests are made through command buffers from the archetypes given here,
 * while the holder of the list is created directly in the entity manager. The zone systems then
 * compare distances, call AddUniqueId and RemoveId on the holder's buffer, and carry out the
 * requests.
 */
#include "battle/client/quest_zones/trigger_zones.h"

#include "battle/client/attack/distance_to_player.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

Ecs::Archetype TriggerZoneUtils::RoundZoneArchetype() {
    return Ecs::ArchetypeOf<TriggerZone, RoundZoneParameters, Core::QuestObjectId, DistanceToPlayer,
                            Ecs::LocalTransform>();
}

Ecs::Archetype TriggerZoneUtils::DespawnRequestArchetype() {
    return Ecs::ArchetypeOf<DespawnZoneRequest, Core::QuestObjectId>();
}

Ecs::Entity TriggerZoneUtils::SpawnRoundZone(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                                             const Model::SpawnRoundZoneRequestParameters& parameters) {
    const Ecs::Entity zone = commands.CreateEntity(archetype);
    commands.SetName(zone, fmt::format("TriggerZone:{0}", parameters.Id.Value));
    commands.Set(zone, parameters.Id);
    commands.Set(zone, Ecs::LocalTransform{.Position = parameters.Position, .Rotation = IdentityRotation});
    // Stored squared because it is compared directly with DistanceToPlayer: a radius of 3 gives 9,
    // and a value of 9 still counts as inside.
    commands.Set(zone, RoundZoneParameters{.RadiusSq = parameters.Radius * parameters.Radius});
    // A start value of 0 would pass the radius test and count the player as inside before any
    // distance was measured.
    commands.Set(zone, DistanceToPlayer{.Value = DistanceToPlayer::Far});
    return zone;
}

// Leaves only a request behind; the zone stays until DespawnZoneSystem matches the request to it
// by id.
void TriggerZoneUtils::DespawnZone(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                                   Core::QuestObjectId id) {
    const Ecs::Entity request = commands.CreateEntity(archetype);
    commands.Set(request, id);
}

// Call once for a world: both zone systems wait for this buffer and fetch it as a singleton.
Ecs::Entity TriggerZoneUtils::SpawnPlayerEnteredZonesHolder(Ecs::EntityManager& entities) {
    const Ecs::Entity holder = entities.CreateEntity();
    entities.Add<Player>(holder);
    entities.Add<Self>(holder);
    entities.AddBuffer<PlayerEnteredZoneId>(holder);
    return holder;
}

// Runs again on each update while the player stays inside, so without the check the same id would
// pile up.
void TriggerZoneUtils::AddUniqueId(Ecs::Buffer<PlayerEnteredZoneId>& buffer, Core::QuestObjectId id) {
    for (const PlayerEnteredZoneId& entered : buffer) {
        if (entered.Id == id) {
            return;
        }
    }
    buffer.Add({.Id = id});
}

// Stopping at the first match is enough because AddUniqueId keeps ids unique. An id that is not in
// the buffer changes nothing.
void TriggerZoneUtils::RemoveId(Ecs::Buffer<PlayerEnteredZoneId>& buffer, Core::QuestObjectId id) {
    for (int index = 0; index < buffer.Count(); ++index) {
        if (buffer[index].Id == id) {
            buffer.RemoveAt(index);
            return;
        }
    }
}

} // namespace Orvane::Battle
