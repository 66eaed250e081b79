#pragma once

#include "core/network/network_event.h"

// Debugging events that the relay protocol reserves. This client neither sends nor handles them.
namespace Orvane::Battle {

struct ActionTimeNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 2};
    float Multiplier = 0;
};

struct MoveSpeedNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 3};
    float SpeedDelta = 0;
};

} // namespace Orvane::Battle
