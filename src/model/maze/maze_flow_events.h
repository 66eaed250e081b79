#pragma once

#include <cstdint>

#include "core/container/data.h"

namespace Orvane::Model {

// The entrance screen asks to enter a floor, which it has paid for.
struct MazeEntranceRequested : SingletonEvent<MazeEntranceRequested> {
    std::uint16_t RequestedFloorIndex = 0;

    static MazeEntranceRequested WithFloorIndex(std::uint16_t floorIndex) {
        MazeEntranceRequested request = Instance();
        request.RequestedFloorIndex = floorIndex;
        return request;
    }
};

// The fallen player gives the floor up.
struct PlayerGiveUpInMazeEvent : SingletonEvent<PlayerGiveUpInMazeEvent> {};

// Asks the ratings to read the player's place again, also when they read it a moment ago.
struct RequestPlayerRatingUpdate : SingletonEvent<RequestPlayerRatingUpdate> {
    bool ForceUpdate = false;
};

} // namespace Orvane::Model
