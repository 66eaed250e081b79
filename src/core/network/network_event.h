#pragma once

#include <concepts>
#include <cstdint>

#include "relay/field_id.h"

namespace Orvane::Core {

// Where the event ids of each feature begin.
namespace NetworkEventIdBases {
inline constexpr std::uint16_t MatchEvents = 0;
inline constexpr std::uint16_t DebugEvents = 1000;
inline constexpr std::uint16_t RoomEvents = 2000;
inline constexpr std::uint16_t PlayerEvents = 3000;
inline constexpr std::uint16_t TrapEvents = 4000;
inline constexpr std::uint16_t FinalContainerEvents = 5000;
inline constexpr std::uint16_t ScenarioEvents = 6000;
inline constexpr std::uint16_t MazeEvents = 7000;
inline constexpr std::uint16_t ArenaEvents = 8000;
} // namespace NetworkEventIdBases

// A value that is sent as a relay event. Its id travels beside the payload, and is nearly always a constant:
//
//     struct ArenaCompletedNetworkEvent {
//         static constexpr Relay::FieldId::Event EventId{NetworkEventIdBases::ArenaEvents};
//         int ArenaIndex = 0;
//     };
template <typename T>
concept INetworkEvent = std::same_as<std::remove_const_t<decltype(T::EventId)>, Relay::FieldId::Event>;

// An event without a payload, under any id.
struct EmptyEvent {
    Relay::FieldId::Event EventId;
};

} // namespace Orvane::Core
