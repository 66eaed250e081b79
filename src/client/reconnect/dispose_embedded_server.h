#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "relay/embedded_server.h"

namespace Orvane::Client::Reconnect {

// Takes an embedded relay server down with the application.
class DisposeEmbeddedServer final : public Component {
public:
    std::unique_ptr<Relay::EmbeddedServer> Server;

private:
    void OnQuitting() override;
};

} // namespace Orvane::Client::Reconnect
