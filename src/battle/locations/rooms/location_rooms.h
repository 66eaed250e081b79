#pragma once

#include "model/locations/spawn_restrictions.h"
#include "rules/locations/room_config.h"

namespace Orvane::Battle {

// A singleton where the world is computed: what the rooms are made from at each reset.
struct LocationRooms {
    std::vector<Rules::RoomConfig> Rooms;
    // Without one, everything is spawned.
    Ref<Model::IUnitSpawnRestriction> UnitSpawnRestriction;
    Ref<Model::IMineSpawnRestriction> MineSpawnRestriction;
};

} // namespace Orvane::Battle
