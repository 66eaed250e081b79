/*
 * Copies parts of the current location's configuration into entities of the battle world. The
 * parameters and the player zones are created on Init, the ally presets on the first frame.
 */
#include "battle/locations/setup/location_authoring.h"

#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/location_parameters.h"
#include "platform/base/collections/list.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

void LocationParametersAuthoring::Init() {
    // An unknown location leaves the world without a parameters entity, whereas the player
    // spawners throw for one.
    if (const Rules::LocationEntry* location = FindLocation()) {
        world->Value().CreateEntityWith(LocationParameters{currentLocationId->Value, location->LocationKind,
                                                           location->MatchType, location->IsEnemyLootDisabled});
    }
}

void PlayerSpawnersAuthoring::Init() {
    Ecs::World& entities = world->Value();
    for (const Rules::PlayerSpawnerConfig& zone : Location().PlayerSpawners) {
        // The configuration holds a single angle, so a zone can be turned about the up axis but
        // not tilted.
        const Ecs::LocalTransform place{zone.Position, RotationAround(Axis::Up, zone.EulerY)};
        entities.SetName(entities.CreateEntityWith(place, SpawnZone{zone.Size}, Player{}), "PlayerSpawner");
    }
}

void AllyPresetAuthoring::OnFirstFrame() {
    const Rules::LocationEntry* location = FindLocation();
    // An empty `enableMode` matches no match type and so keeps the presets out. An unknown
    // location or one without presets creates no entity either.
    if (Contains(enableMode, battleTicket->MatchType) && location && !location->TierToAllyPresetId.empty()) {
        Ecs::World& entities = world->Value();
        // One entity carries the whole list as a buffer, in the order of the configuration.
        entities.AddBuffer<Core::AllyPresetId>(entities.CreateEntity()).AddRange(location->TierToAllyPresetId);
    }
}

} // namespace Orvane::Battle
