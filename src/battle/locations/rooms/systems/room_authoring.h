#pragma once

#include "battle/core/spawning/spawn_allowed.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/spawn_restrictions.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/room_modifiers.h"

namespace Orvane::Battle {

// Starts the location where the world is computed: hands over its rooms, as the modifiers leave them, and asks for the
// first reset.
class RoomAuthoring final : public ObjectComponent {
    void Init() override;

    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<EcsWorld> ecsWorld;
    Need<SpawnAllowed> spawnAllowed;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Rules::ILocationModifierRoomService> locationModifierRoomServices;
    Optional<Model::IUnitSpawnRestriction> unitSpawnRestriction;
    Optional<Model::IMineSpawnRestriction> mineSpawnRestriction;

    ORVANE_FIELDS(currentLocationId, locationRegistry, ecsWorld, spawnAllowed, locationDataProvider,
                  locationModifierRoomServices, unitSpawnRestriction, mineSpawnRestriction)
};

// Spawns the units of which every member has copies of its own, and tells nobody about them.
class LocalUnitSpawnersController final : public ObjectComponent {
    void OnFirstFrame() override;

    Need<EcsWorld> world;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::CurrentLocationId> currentLocationId;

    ORVANE_FIELDS(world, locationRegistry, currentLocationId)
};

} // namespace Orvane::Battle
