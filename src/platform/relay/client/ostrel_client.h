#pragma once

#include <cstdint>

#include "platform/relay/records/commands.h"
#include "platform/relay/records/connection.h"

// The relay client library. It does its network work on threads of its own and hands results over only through these
// entry points, none of which throws or waits for the network unless it says so. After a result other than `Success`,
// `get_last_error_msg` tells what went wrong.
namespace Orvane::Relay {

extern "C" {

// `address` is "host:port". A host that cannot be found or reached shows later, in the connection status.
ResultCode create_client(std::uint64_t connectionId, const char* address, std::uint64_t memberId, std::uint64_t roomId,
                         const NetworkBuffer* privateKey, std::uint64_t disconnectTimeInSec,
                         std::uint16_t* client) noexcept;

// Both still deliver what was sent before. Only the first takes the member's objects out of the room.
ResultCode destroy_client(std::uint16_t client) noexcept;
ResultCode destroy_client_without_disconnect(std::uint16_t client) noexcept;

ResultCode get_connection_status(std::uint16_t client, ConnectionStatus* status) noexcept;
ResultCode get_statistics(std::uint16_t client, Statistics* statistics) noexcept;

// The room's uptime; 0 until the client is connected.
ResultCode get_server_time(std::uint16_t client, std::uint64_t* milliseconds) noexcept;

// `commands` has room for MaxCommandsPerReceive.
ResultCode receive(std::uint16_t client, S2CCommand* commands, std::uint16_t* count) noexcept;

ResultCode attach_to_room(std::uint16_t client) noexcept;
ResultCode detach_from_room(std::uint16_t client) noexcept;

// Applies to the following fields, items and events. Creations and deletions are always reliable.
ResultCode set_channel(std::uint16_t client, ReliabilityGuarantees guarantees, std::uint8_t group) noexcept;

ResultCode create_object(std::uint16_t client, std::uint16_t objectTemplate, std::uint64_t accessGroup,
                         NetworkObjectId* objectId) noexcept;
// An object given to the room gets a new id, under which its creator receives it like everybody else.
ResultCode created_object(std::uint16_t client, const NetworkObjectId* objectId, std::int32_t roomOwner) noexcept;
ResultCode delete_object(std::uint16_t client, const NetworkObjectId* objectId) noexcept;

ResultCode set_long_value(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                          std::int64_t value) noexcept;
ResultCode set_double_value(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                            double value) noexcept;
ResultCode set_structure(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                         const NetworkBuffer* value) noexcept;
ResultCode add_item(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                    const NetworkBuffer* item) noexcept;
ResultCode send_event(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                      const NetworkBuffer* event) noexcept;

// Waits until the servers have handled all that the clients of this process sent, destroyed ones included, and all that
// came of it is ready for `receive`. `SendTaskError` when the time ran out first.
ResultCode flush_clients(std::uint64_t timeoutInMs) noexcept;

// For a run that must repeat exactly: from now on, the present clients receive only what a `flush_clients` has brought.
ResultCode hold_arrivals() noexcept;

void get_last_error_msg(NetworkBuffer* text) noexcept;

void init_logger() noexcept;
void set_max_log_level(OstrelLogLevel level) noexcept;
void collect_logs(void (*callback)(OstrelLogLevel level, const char* text)) noexcept;
}

} // namespace Orvane::Relay
