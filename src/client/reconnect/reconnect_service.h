#pragma once

#include "core/store/store.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/connection/reconnect_state.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Rules {
struct LocationRegistry;
}

namespace Orvane::Services {
class IHubRoomsMatchmakingService;
class IGroupRoomsMatchmakingService;
class IFarmRoomsMatchmakingService;
} // namespace Orvane::Services

namespace Orvane::Client::Reconnect {

// Remembers the relay room of the current network battle, and asks the room service of its match type for the way
// back in. Follows the custom party as well, so that a restart can rejoin it.
class ReconnectService final : public Model::IReconnectService {
public:
    ReconnectService(Ref<Store> store, Ref<Services::IHubRoomsMatchmakingService> hubRooms,
                     Ref<Services::IGroupRoomsMatchmakingService> groupRooms,
                     Ref<Services::IFarmRoomsMatchmakingService> farmRooms, Ref<Rules::LocationRegistry> locations,
                     Ref<Relay::CodecRegistry> codecRegistry, Ref<Model::ReconnectState> state);

    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override;
    void RegisterConnection(const Model::ConnectionParams& connectionParams, Core::LocationId locationId,
                            std::uint8_t customPartyLocationTier, std::uint16_t customPartyLocationRank) override;
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection previousConnection,
                                                CancellationToken cancellation) override;
    void ClearConnections() override;
    bool WasInParty() const override;

private:
    void OnPartyChanged(IMutableState& party);
    const Model::ReconnectState& State() const;

    Ref<Store> store;
    Ref<Services::IHubRoomsMatchmakingService> hubRooms;
    Ref<Services::IGroupRoomsMatchmakingService> groupRooms;
    Ref<Services::IFarmRoomsMatchmakingService> farmRooms;
    Ref<Rules::LocationRegistry> locations;
    Ref<Relay::CodecRegistry> codecRegistry;
    Ref<Model::ReconnectState> state;
    Subscription partySubscription;
};

// For local play, which has no rooms to return to.
class StubReconnectService final : public Model::IReconnectService {
public:
    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override { return std::nullopt; }
    void RegisterConnection(const Model::ConnectionParams&, Core::LocationId, std::uint8_t, std::uint16_t) override {}
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection previousConnection,
                                                CancellationToken cancellation) override;
    void ClearConnections() override {}
    bool WasInParty() const override { return false; }
};

} // namespace Orvane::Client::Reconnect
