/*
 * Builds a relay client from the seat that a room service returned, and sets the relay's log
 * level. A missing seat is refused before anything is created or changed.
 */
#include "services/rooms/network_client_factory.h"

#include "platform/base/exception.h"
#include "relay/network_client_logs.h"

namespace Orvane::Services {
namespace {

constexpr std::uint16_t DisconnectTimeInSec = 30;

} // namespace

Ref<Relay::NetworkClient> OstrelNetworkClientFactory::CreateClient(const std::optional<Model::ConnectionParams>& ticket,
                                                                   Ref<Relay::CodecRegistry> codecRegistry,
                                                                   Relay::OstrelLogLevel logLevel) {
    if (!ticket) {
        throw ArgumentNullException("There are no connection parameters to create a relay client from");
    }
    // The ids and the port must fit in 16 bits, as the casts keep only the low 16: 65537 would
    // become 1.
    const Relay::ConnectionParameters parameters{.ConnectionId = static_cast<std::uint16_t>(ticket->ConnectionId),
                                                 .ServerUdpHost = ticket->OstrelServerGameHost,
                                                 .ServerUdpPort =
                                                     static_cast<std::uint16_t>(ticket->OstrelServerGamePort),
                                                 .MemberId = ticket->MemberId,
                                                 .RoomId = static_cast<std::uint16_t>(ticket->RoomId),
                                                 .PrivateUserKey = ticket->PrivateMemberKey,
                                                 .DisconnectTimeInSec = DisconnectTimeInSec};
    auto client = MakeRef<Relay::NetworkClient>(parameters, std::move(codecRegistry));
    // This replaces the level set by an earlier call, for existing clients too. Anything logged
    // during the construction above still follows the previous level.
    Relay::NetworkClientLogs::SetMaxLogLevel(logLevel);
    return client;
}

} // namespace Orvane::Services
