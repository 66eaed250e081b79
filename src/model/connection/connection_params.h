#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Model {

// The seat of one member in one relay room, as the backend hands it out.
struct ConnectionParams {
    std::string OstrelServerGameHost;
    std::uint32_t OstrelServerGamePort = 0;
    // A credential: it is passed on, never read or shown.
    std::vector<std::uint8_t> PrivateMemberKey;
    std::uint64_t MemberId = 0;
    // Also the id of the match. The relay knows only its low 16 bits.
    std::uint64_t RoomId = 0;
    std::uint64_t ConnectionId = 0;

    bool operator==(const ConnectionParams&) const = default;
};

struct ReconnectResponse {
    std::optional<ConnectionParams> Connection;
    // There is no battle to return to. A reply may also say neither.
    bool IsError = false;
};

} // namespace Orvane::Model
