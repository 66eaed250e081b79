#pragma once

#include "model/connection/connection_params.h"
#include "relay/network_client.h"
#include "services/rooms/connection_wire.h"

namespace Orvane::Testing {

// A relay seat as the backend hands it out: to a client, and on the wire.
Model::ConnectionParams ParamsOf(const Relay::ConnectionParameters& seat);
Services::SeatWire::ConnectionParams WireOf(const Relay::ConnectionParameters& seat);

} // namespace Orvane::Testing
