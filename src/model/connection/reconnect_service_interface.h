#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "model/connection/connection_params.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "relay/network_client.h"

namespace Orvane::Model {

// The battle that this client was last connected to.
struct PreviousConnection {
    Model::ConnectionParams ConnectionParams;
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;

    bool IsValid() const { return !ConnectionParams.OstrelServerGameHost.empty(); }
};

// Either a client, or one of the three reasons why there is none.
struct ReconnectResult {
    bool IsRequestError = false;
    bool IsNowhereToConnect = false;
    bool IsRequestCancelled = false;
    Ref<Relay::NetworkClient> Client;
};

// Remembers the room of a network battle, so that the player can get back into it.
class IReconnectService : public virtual Object {
public:
    virtual std::optional<PreviousConnection> TryGetPreviousConnection() const = 0;
    virtual void RegisterConnection(const ConnectionParams& connectionParams, Core::LocationId locationId,
                                    std::uint8_t customPartyLocationTier, std::uint16_t customPartyLocationRank) = 0;
    virtual Task<ReconnectResult> ReconnectAsync(PreviousConnection previousConnection,
                                                 CancellationToken cancellation) = 0;
    virtual void ClearConnections() = 0;
    virtual bool WasInParty() const = 0;
};

} // namespace Orvane::Model
