/*
 * Starts a relay server in this process and stops it by the id that the start put into the
 * description.
 */
#include "relay/embedded_server.h"

namespace Orvane::Relay {

EmbeddedServer::EmbeddedServer(const std::string& host) {
    NetworkBuffer errorMessage;
    if (!run_server(host.c_str(), 0, &description, &errorMessage)) {
        throw IOException(errorMessage.Text());
    }
}

void EmbeddedServer::Destroy() {
    if (!destroy_server(description.Id)) {
        throw Exception("Embedded server not found");
    }
}

} // namespace Orvane::Relay
