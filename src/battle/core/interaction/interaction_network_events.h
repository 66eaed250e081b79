#pragma once

#include "core/ids/ids.h"
#include "platform/relay/records/network_object_id.h"

// The components of interactions on the wire, with the ids of network objects in place of entities.
namespace Orvane::Battle {

struct InteractActionParametersEvent {
    Core::InteractionId Id;
    Relay::NetworkObjectId TargetOwnerId;
    int TickCount = 0;
    int ActionId = 0;
};

struct ResurrectInteractionDataEvent {
    bool InProgress = false;
    Relay::NetworkObjectId TargetId;
};

struct ExecuteOwnerEvent {
    Relay::NetworkObjectId OwnerId;
    bool IsInterrupted = false;
    bool IsPrivate = false;
    int ActionId = 0;
};

} // namespace Orvane::Battle
