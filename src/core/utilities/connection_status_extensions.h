#pragma once

#include "platform/relay/records/connection.h"

namespace Orvane::Core::ConnectionStatusExtensions {

inline constexpr int FIRST_DISCONNECTED_INDEX = 2;

// Still connecting counts as connected.
constexpr bool IsConnected(Relay::ConnectionStatus status) {
    return static_cast<int>(status) < FIRST_DISCONNECTED_INDEX;
}

} // namespace Orvane::Core::ConnectionStatusExtensions
