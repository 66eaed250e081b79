/*
 * Turns a relay seat into the client's connection parameters and into their wire form; the wire
 * form is made from the former, so both share one field mapping.
 */
#include "support/backend/seat_wire.h"

namespace Orvane::Testing {

Model::ConnectionParams ParamsOf(const Relay::ConnectionParameters& seat) {
    return {.OstrelServerGameHost = seat.ServerUdpHost,
            .OstrelServerGamePort = seat.ServerUdpPort,
            .PrivateMemberKey = seat.PrivateUserKey,
            .MemberId = seat.MemberId,
            .RoomId = seat.RoomId,
            .ConnectionId = seat.ConnectionId};
}

Services::SeatWire::ConnectionParams WireOf(const Relay::ConnectionParameters& seat) {
    return Services::ToWire(ParamsOf(seat));
}

} // namespace Orvane::Testing
