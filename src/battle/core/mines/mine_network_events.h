#pragma once

#include "core/network/network_event.h"
#include "relay/network_object.h"

// Both are sent on the mine's object.
namespace Orvane::Battle {

// A player asks to be listed among the miners of a storage mine.
struct OpenMineNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::RoomEvents + 1};
    Relay::NetworkObjectId User;
};

// The answer of the member that computes the world.
struct MineOpenedNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::RoomEvents + 2};
};

} // namespace Orvane::Battle
