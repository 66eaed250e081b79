#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/relay/protocol/messages.h"
#include "platform/relay/records/connection.h"

namespace Orvane::Ostrel {

using Relay::ConnectionStatus;
using SteadyClock = std::chrono::steady_clock;

// One connection of a transport. The number is used again after the connection has ended.
using PeerId = std::size_t;

// The way a message travels. Everything reliable shares one ordered stream: that meets all three reliable guarantees,
// and a write can never overtake the creation of its object, or a deletion the writes before it.
enum class Lane : std::uint8_t {
    Reliable,
    Unordered,
    // On this lane and the ones after it a message that was overtaken is dropped. The groups are spread over them.
    FirstOrdered,
    Count = FirstOrdered + 8,
};

constexpr Lane LaneFor(Relay::ReliabilityGuarantees guarantees, std::uint8_t group) {
    constexpr int FirstOrdered = static_cast<int>(Lane::FirstOrdered);
    switch (guarantees) {
    case Relay::ReliabilityGuarantees::UnreliableUnordered:
        return Lane::Unordered;
    case Relay::ReliabilityGuarantees::UnreliableOrdered:
        return static_cast<Lane>(FirstOrdered + group % (static_cast<int>(Lane::Count) - FirstOrdered));
    default:
        return Lane::Reliable;
    }
}

// More messages than this waiting for one connection end it.
inline constexpr std::size_t MaxOutFrames = 65536;

// The sending half of a transport. None of its operations calls back.
class Outlet {
public:
    // Drops the packet when the connection is over, and ends the connection when too many are waiting.
    virtual void Send(PeerId peer, Lane lane, ByteView packet) = 0;

    // Ends the connection once what is queued has arrived, and tells the other side why.
    virtual void Close(PeerId peer, ConnectionStatus reason) = 0;

    // How long the other side may leave a message unacknowledged.
    virtual void SetTimeout(PeerId peer, std::chrono::seconds timeout) = 0;

protected:
    ~Outlet() = default;
};

} // namespace Orvane::Ostrel
