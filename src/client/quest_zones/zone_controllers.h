#pragma once

#include <vector>

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/flow/flow_events.h"
#include "model/quests/quest_objects.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Client::Quests {
class ZoneQuestTarget;
}

namespace Orvane::Client::QuestZones {

// Makes the one entity of the world that holds the zones the local player is inside.
class PlayerCurrentZonesHolderAuthoring final : public ObjectComponent {
    void Init() override;

    Need<Battle::EcsWorld> ecsWorld;

    ORVANE_FIELDS(ecsWorld)
};

// Spawns and removes the zones that scenarios ask for once the location has loaded. One quest target follows the
// newest zone, so that the tracking can point at it.
class SpawnZoneController final : public ObjectComponent {
    void Init() override;
    void OnSpawnRoundZone(const Model::SpawnRoundZoneRequestEvent& request);
    void OnDespawnZone(const Model::DespawnZoneRequestEvent& request);

    Need<Model::LoadCompleted> _;
    Need<Battle::EcsWorld> ecsWorld;
    Handle<Client::Quests::ZoneQuestTarget> zoneQuestTargetBlueprint;
    Handle<Client::Quests::ZoneQuestTarget> activeZoneQuestTarget;
    Ecs::Archetype roundZoneArchetype;
    Ecs::Archetype despawnRequestArchetype;

    ORVANE_FIELDS(_, ecsWorld, zoneQuestTargetBlueprint)
    ORVANE_HANDLERS(OnSpawnRoundZone, OnDespawnZone)
};

// Reports each zone the player is inside, every late frame until the zone is gone, and asks for its removal.
class PlayerEnteredZoneController final : public ObjectComponent {
    void OnLateFrame() override;

    Need<Battle::EcsWorld> ecsWorld;
    std::vector<Core::QuestObjectId> entered; // kept, so that a frame allocates nothing

    ORVANE_FIELDS(ecsWorld)
};

} // namespace Orvane::Client::QuestZones
