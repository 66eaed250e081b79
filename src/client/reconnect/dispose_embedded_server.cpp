/*
 * Destroys the embedded relay server, if there is one, when the application quits.
 */
#include "client/reconnect/dispose_embedded_server.h"

namespace Orvane::Client::Reconnect {

void DisposeEmbeddedServer::OnQuitting() {
    // Server is null unless one was handed over, and quitting then does nothing.
    if (Server) {
        Server->Destroy();
    }
}

} // namespace Orvane::Client::Reconnect
