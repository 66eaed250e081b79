/*
 * Sends a network event for an object through the client's writer, taking the id from the event
 * itself.
 */
#pragma once

#include "core/network/network_event.h"
#include "relay/network_client.h"

namespace Orvane::Core {

template <INetworkEvent Event>
void SendEvent(Relay::NetworkClient& client, const Relay::NetworkObjectId& objectId, const Event& event) {
    client.Writer.SendEvent(objectId, event.EventId, event);
}

} // namespace Orvane::Core
