/*
 * Registers the component that shuts down the embedded server, together with the state that
 * remembers the last battle connection.
 */
#include "client/reconnect/module.h"

#include "client/reconnect/dispose_embedded_server.h"
#include "model/connection/reconnect_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Reconnect {

void RegisterReconnectTypes(Module& module) {
    module.Add<DisposeEmbeddedServer, Model::ReconnectState>();
}

} // namespace Orvane::Client::Reconnect
