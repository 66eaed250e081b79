#pragma once

#include "model/connection/connection_params.h"
#include "relay/network_client.h"

namespace Orvane::Services {

// The one place where a seat becomes a relay client.
namespace OstrelNetworkClientFactory {

// The client is not attached yet. Throws ArgumentNullException for a reply that had no seat. The log level holds for
// the whole process.
Ref<Relay::NetworkClient> CreateClient(const std::optional<Model::ConnectionParams>& ticket,
                                       Ref<Relay::CodecRegistry> codecRegistry,
                                       Relay::OstrelLogLevel logLevel = Relay::OstrelLogLevel::Error);

} // namespace OstrelNetworkClientFactory

} // namespace Orvane::Services
