#pragma once

#include "core/ids/ids.h"
#include "model/quests/quest_objects.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/component.h"
#include "platform/ecs/entity_manager.h"

// Round areas of a location that report the local player stepping into them, once, and are then removed.
namespace Orvane::Battle {

struct TriggerZone {};

struct RoundZoneParameters {
    float RadiusSq = 0;
};

// On a request entity: remove the zone of its QuestObjectId.
struct DespawnZoneRequest {};

// One zone that the local player is inside, on the one holder entity of the world.
struct PlayerEnteredZoneId {
    static constexpr auto Traits = Ecs::BufferOf(2) | Ecs::Inline;
    Core::QuestObjectId Id;
};

namespace TriggerZoneUtils {

Ecs::Archetype RoundZoneArchetype();
Ecs::Archetype DespawnRequestArchetype();

Ecs::Entity SpawnRoundZone(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                           const Model::SpawnRoundZoneRequestParameters& parameters);
void DespawnZone(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Core::QuestObjectId id);
Ecs::Entity SpawnPlayerEnteredZonesHolder(Ecs::EntityManager& entities);

void AddUniqueId(Ecs::Buffer<PlayerEnteredZoneId>& buffer, Core::QuestObjectId id);
void RemoveId(Ecs::Buffer<PlayerEnteredZoneId>& buffer, Core::QuestObjectId id);

} // namespace TriggerZoneUtils
} // namespace Orvane::Battle
