#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// Opens the interaction with a station of the location, as if the player had walked up to it.
struct ForceInteractEquipment : SingletonEvent<ForceInteractEquipment> {
    int StationId = 0;

    static ForceInteractEquipment WithId(int stationId) { return {.StationId = stationId}; }
};

} // namespace Orvane::Model
