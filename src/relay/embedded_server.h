#pragma once

#include <string>

#include "platform/relay/server/ostrel_embedded.h"

namespace Orvane::Relay {

// A handle to a relay server that runs inside this process until it is destroyed.
class EmbeddedServer {
public:
    // Starts the server on a free port of the host. Throws IOException.
    explicit EmbeddedServer(const std::string& host);

    // Throws when the server is gone already.
    void Destroy();

    const Server::Description& Description() const { return description; }

private:
    Server::Description description;
};

} // namespace Orvane::Relay
