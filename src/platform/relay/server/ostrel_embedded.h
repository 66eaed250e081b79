#pragma once

#include <array>
#include <cstdint>

#include "platform/relay/records/network_buffer.h"

// The relay server that runs inside the process. Every entry point returns 1 when it did its work, and 0 when the
// server, room or member is unknown. None throws.
namespace Orvane::Relay {

namespace Server {

// The embedded server is administered through the entry points below, so its two service addresses stay zero.
struct Description {
    std::uint64_t Id = 0;
    std::array<std::uint8_t, 4> GameIp{};
    std::uint16_t GamePort = 0;
    std::array<std::uint8_t, 4> InternalGrpcIp{};
    std::uint16_t InternalGrpcPort = 0;
    std::array<std::uint8_t, 4> DebugRestServiceIp{};
    std::uint16_t DebugRestServicePort = 0;
};

} // namespace Server

extern "C" {

// Port 0 stands for any free one. On failure `error` holds the reason as UTF-8.
std::int32_t run_server(const char* host, std::uint16_t port, Server::Description* description,
                        NetworkBuffer* error) noexcept;
std::int32_t destroy_server(std::uint64_t serverId) noexcept;

// Rooms, and the members of each, are numbered from 1.
std::int32_t create_room(std::uint64_t serverId, std::uint64_t* roomId) noexcept;
std::int32_t delete_room(std::uint64_t serverId, std::uint64_t roomId) noexcept;

// Draws the private key that alone admits the new member.
std::int32_t create_member(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t accessGroups,
                           std::uint64_t* memberId, NetworkBuffer* privateKey) noexcept;
std::int32_t delete_member(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t memberId) noexcept;

// Stops the room's clock at the given time, for every client too; later calls move it forwards.
std::int32_t hold_room_clock(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t milliseconds) noexcept;
}

} // namespace Orvane::Relay
