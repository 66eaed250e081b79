/*
 * Defines events that carry their own id as a constant, which SendNetworkEvent and ReceiveSystem
 * read from the type; ids must differ within a base's range.
 */
#pragma once

#include "battle/core/replication/templates.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

struct PingNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 6};
    std::int32_t Seed = 0;
};

// A player shows a signal to the team.
struct SendTeamSignalNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::PlayerEvents};
    static constexpr std::uint16_t Template = PlayerTemplate::Id;
    std::int64_t SignalId = 0;
};

} // namespace Orvane::Battle
