#pragma once

#include "model/connection/connection_params.h"
#include "services/contracts/connection.params.pb.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// Seats on the wire, for the .cpp files of the services that hand them out.
namespace SeatWire = matches::ostrel::connectionparams;

Model::ConnectionParams FromWire(const SeatWire::ConnectionParams& seat);
SeatWire::ConnectionParams ToWire(const Model::ConnectionParams& seat);

template <class Message>
std::optional<Model::ConnectionParams> ConnectionOf(const Message& message) {
    return message.has_connection() ? std::optional(FromWire(message.connection())) : std::nullopt;
}

// Nothing when the call was cancelled.
Task<std::optional<Model::ReconnectResponse>>
RequestReconnect(Ref<ClusterConnector> connector,
                 UnaryMethod<SeatWire::ConnectionParams, SeatWire::ReconnectResponse> method,
                 Model::ConnectionParams seat, CancellationToken ct);

} // namespace Orvane::Services
