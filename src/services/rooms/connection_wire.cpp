/*
 * Converts seats between the model and their protobuf form, and runs the reconnect call that the
 * room services share. RequestReconnect sends the old seat through ToWire and reads the new one
 * through ConnectionOf, which uses FromWire.
 */
#include "services/rooms/connection_wire.h"

#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane::Services {

Model::ConnectionParams FromWire(const SeatWire::ConnectionParams& seat) {
    const auto key = AsBytes(seat.privatememberkey());
    return {.OstrelServerGameHost = seat.ostrelservergamehost(),
            .OstrelServerGamePort = seat.ostrelservergameport(),
            .PrivateMemberKey{key.begin(), key.end()},
            .MemberId = seat.memberid(),
            .RoomId = seat.roomid(),
            .ConnectionId = seat.connectionid()};
}

SeatWire::ConnectionParams ToWire(const Model::ConnectionParams& seat) {
    SeatWire::ConnectionParams message;
    message.set_ostrelservergamehost(seat.OstrelServerGameHost);
    message.set_ostrelservergameport(seat.OstrelServerGamePort);
    message.set_privatememberkey(std::string(AsText(seat.PrivateMemberKey)));
    message.set_memberid(seat.MemberId);
    message.set_roomid(seat.RoomId);
    message.set_connectionid(seat.ConnectionId);
    return message;
}

// The arguments are taken by value because callers return this task without awaiting it, and their
// own parameters are gone by the time it resumes.
Task<std::optional<Model::ReconnectResponse>>
RequestReconnect(Ref<ClusterConnector> connector,
                 UnaryMethod<SeatWire::ConnectionParams, SeatWire::ReconnectResponse> method,
                 Model::ConnectionParams seat, CancellationToken ct) {
    try {
        const auto response = co_await connector->Call(method, ToWire(seat), ct);
        // A reply with neither a seat nor an error gives an empty Connection with IsError false.
        co_return Model::ReconnectResponse{.Connection = ConnectionOf(response),
                                           .IsError = response.status_case() == SeatWire::ReconnectResponse::kError};
    } catch (const OperationCanceledException&) {
        // Only cancellation becomes an empty result; other failures reach the caller.
        co_return std::nullopt;
    }
}

} // namespace Orvane::Services
