/*
 * Starts a location from its configuration. RoomAuthoring puts the modified rooms and a reset
 * request into the world, from which CreateRoomsSystem builds the rooms.
 * LocalUnitSpawnersController spawns the local units on the first frame.
 */
#include "battle/locations/rooms/systems/room_authoring.h"

#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/locations/rooms/location_rooms.h"

namespace Orvane::Battle {

void RoomAuthoring::Init() {
    const Model::ILocationDataProvider& location = *locationDataProvider;
    const Rules::LocationModifierAttributes attributes{location.Id, location.Tier, location.Rank,
                                                       location.CreationTime};
    const auto& configured = locationRegistry->Get(currentLocationId->Value).Rooms;

    Ecs::World& entities = ecsWorld->Value();
    // The modifiers work from the configured rooms and the location's attributes, and the result
    // is kept as a singleton because every later reset builds from it again.
    entities.CreateEntityWith(LocationRooms{locationModifierRoomServices->ModifyRoomConfig(configured, attributes),
                                            unitSpawnRestriction, mineSpawnRestriction});
    // CreateRoomsSystem needs both singletons, so the request comes after the rooms it will use.
    entities.CreateEntityWith(ResetLocationRequest{});
}

void LocalUnitSpawnersController::OnFirstFrame() {
    Ecs::World& entities = world->Value();
    Ecs::CommandBuffer& commands = entities.Commands(Ecs::Sync::BeginOfInitialization);
    const Ecs::Entity blueprint = entities.Singleton<UnitBlueprints>().SelfUnit;
    // The rooms come straight from the registry here, so the modifiers applied in Init have no
    // effect on local spawners.
    for (const Rules::RoomConfig& room : locationRegistry->Get(currentLocationId->Value).Rooms) {
        for (const Rules::UnitSpawnerConfig& spawner : room.LocalSpawners) {
            const Ecs::Entity unit = SpawnUtils::SpawnUnit(
                commands, blueprint, SpawnUtils::SpawnUnitRequestComponents(), SpawnUtils::SpawnParameters(spawner));
            // Recorded in the same buffer as the spawn, so the unit loses the mark at the same
            // sync point at which it is created.
            commands.Remove<Replica>(unit);
        }
    }
}

} // namespace Orvane::Battle
