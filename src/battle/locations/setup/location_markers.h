#pragma once

#include "battle/core/spawning/spawner_authoring.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_groups.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_id.h"
#include "platform/base/math/bounds.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// Marks in the logic of a location, and the components that turn them into something.

// A zone in which players appear; the location's configuration is made of its ToConfig.
class PlayerSpawner final : public AutoDefineComponentInGroup<LocationGroup> {
public:
    const Vector3& Size() const { return zone->Size(); }
    Rules::PlayerSpawnerConfig ToConfig() const;

private:
    Need<Spawner> zone;

    ORVANE_FIELDS(zone)
};

// Where the transitions with its spawn point id stand.
class LocationTransitionSpawner final : public AutoDefineComponentInGroup<LocationGroup> {
public:
    int SpawnPointId() const { return spawnPointId; }

private:
    int spawnPointId = 0;

    ORVANE_FIELDS(spawnPointId)
};

struct TypeToTransitionBlueprint {
    Rules::TransitionType Type{};
    Handle<SceneObject> Blueprint;

    ORVANE_FIELDS(Type, Blueprint)
};

// Puts a copy of its type's blueprint under a spawner for each of its transitions.
class LocationTransitionSpawnersController final : public ObjectComponent {
    void Init() override;
    void AddSpawner(const LocationTransitionSpawner& spawner);

    Need<LocationTransitionSpawner, Pick::All> spawners;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    std::vector<TypeToTransitionBlueprint> transitionBlueprints;
    // The spawner that switches this on is both in the list and announced.
    std::vector<Handle<SceneObject>> served;

    ORVANE_FIELDS(spawners, locationRegistry, currentLocationId, transitionBlueprints)
    ORVANE_HANDLERS(AddSpawner)
};

// Walking into the box collider beside it leaves the location.
class LocationExitZone final : public AutoDefineComponentInGroup<LocationGroup> {
public:
    // As they were when it first came on.
    const Orvane::Bounds& Bounds() const { return bounds; }

private:
    void Init() override;

    Orvane::Bounds bounds;
};

// Tells the battle world where the exits are, and dresses each zone with `zoneBlueprint`, whose collider takes the
// zone's box: the client's rules of a closed exit stand there.
class LocationExitZonesAuthoring final : public ObjectComponent {
    void Init() override;
    void AddFogColliderSpawner(const LocationExitZone& zone);
    void Dress(const LocationExitZone& zone);

    Need<LocationExitZone, Pick::All> locationExitZones;
    Need<EcsWorld> world;
    Handle<SceneObject> zoneBlueprint;

    ORVANE_FIELDS(locationExitZones, world, zoneBlueprint)
    ORVANE_HANDLERS(AddFogColliderSpawner)
};

} // namespace Orvane::Battle
