/*
 * Turns the markers of a location's logic into configuration, scene objects and entities. Both
 * controllers work through the markers listed at Init and take others through their handlers.
 * Transitions are matched to spawners by spawn point id and to blueprints by type.
 */
#include "battle/locations/setup/location_markers.h"

#include "battle/locations/scene/location_exit.h"
#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"
#include "platform/render/collider.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// Keeps the y angle alone; pitch and roll of the marker are dropped.
Rules::PlayerSpawnerConfig PlayerSpawner::ToConfig() const {
    return {GetTransform().Position(), ToEuler(GetTransform().Rotation()).y, Size()};
}

void LocationTransitionSpawnersController::Init() {
    for (const auto& spawner : spawners) {
        AddSpawner(*spawner);
    }
}

void LocationTransitionSpawnersController::AddSpawner(const LocationTransitionSpawner& spawner) {
    const Handle<SceneObject> place = &spawner.Owner();
    // The key is the owner object, so a spawner that comes from both the list and the handler is
    // filled once.
    if (Contains(served, place)) {
        return;
    }
    served.push_back(place);
    for (const auto& transition : locationRegistry->GetOrDefault(currentLocationId->Value).Transitions) {
        // Null for a type without a row; the first row wins if a type has several.
        const auto* kind =
            FindFirst(transitionBlueprints, [&](const auto& row) { return row.Type == transition.TransitionType; });
        // Each matching transition gets its own copy: with transitions at points 1, 2 and 2, a
        // spawner of id 2 receives two, provided their types have blueprints.
        if (transition.SpawnPointId == spawner.SpawnPointId() && kind && kind->Blueprint) {
            Instantiate(*kind->Blueprint, place);
        }
    }
}

void LocationExitZone::Init() {
    // Requires a box collider on the zone's own object.
    bounds = GetComponent<Render::BoxCollider>()->WorldBounds();
}

void LocationExitZonesAuthoring::Init() {
    for (const auto& zone : locationExitZones) {
        AddFogColliderSpawner(*zone);
    }
}

void LocationExitZonesAuthoring::AddFogColliderSpawner(const LocationExitZone& zone) {
    Ecs::World& entities = world->Value();
    entities.SetName(entities.CreateEntityWith(LocationExitCollider{zone.Bounds()}), "LocationExitZone");
    Dress(zone);
}

void LocationExitZonesAuthoring::Dress(const LocationExitZone& zone) {
    // The blueprint is optional: without it the exit entity exists but the zone has no dressing.
    if (!zoneBlueprint) {
        return;
    }
    const Handle<SceneObject> dressing = Instantiate(*zoneBlueprint, zone.Owner());
    const Handle<Render::BoxCollider> box = zone.GetComponent<Render::BoxCollider>();
    const Handle<Render::BoxCollider> copy = dressing->GetComponent<Render::BoxCollider>();
    // Unless both objects have a box, the dressing stays as its blueprint made it.
    if (box && copy) {
        copy->Center = box->Center;
        copy->Size = box->Size;
    }
}

} // namespace Orvane::Battle
