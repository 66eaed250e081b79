#pragma once

#include <vector>

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/flow/flow_events.h"
#include "model/quests/quest_objects.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/ecs/component_type.h"
#include "platform/scene/scene_object.h"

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
// newest zone, so that the tracking can point at it. Each zone is marked on the ground, by a copy of `zoneMark` (a
// ring one unit in radius, spread to the zone's), so that the player sees where it lies before stepping into it; the
// mark goes with its zone.
class SpawnZoneController final : public ObjectComponent {
    void Init() override;
    void OnSpawnRoundZone(const Model::SpawnRoundZoneRequestEvent& request);
    void OnDespawnZone(const Model::DespawnZoneRequestEvent& request);

    Need<Model::LoadCompleted> _;
    Need<Battle::EcsWorld> ecsWorld;
    Handle<Client::Quests::ZoneQuestTarget> zoneQuestTargetBlueprint;
    Handle<SceneObject> zoneMark;
    Handle<Client::Quests::ZoneQuestTarget> activeZoneQuestTarget;
    OrderedMap<Core::QuestObjectId, Handle<SceneObject>> marks;
    Ecs::Archetype roundZoneArchetype;
    Ecs::Archetype despawnRequestArchetype;

    ORVANE_FIELDS(_, ecsWorld, zoneQuestTargetBlueprint, zoneMark)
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
