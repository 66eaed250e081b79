#pragma once

#include "client/meta_store/meta_store_provider_stub.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/match/match_switcher.h"
#include "model/party/custom_party_states.h"
#include "rules/locations/location_registry.h"
#include "services/party/party_services.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Client::Party {

// Takes the player into the party's match once the match service has a seat for this client: after the request's
// decline window, or after the Join button.
class CustomPartyLocationEntranceController final : public ObjectComponent {
public:
    void OnMatchStartResult(const Model::ConnectionParams& connectionParams, Core::LocationId locationId,
                            std::uint8_t locationTier, std::uint16_t locationRank);

private:
    void Init() override;

    Need<IStore> store;
    Need<Relay::CodecRegistry> codecRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::CustomPartyLocationIncomingRequestState> locationRequestState;
    Need<Model::IReconnectService> reconnectService;
    Need<Services::ICustomPartyMatchService> matchService;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Not<Core::NoServer> noServer;

    ORVANE_FIELDS(store, codecRegistry, locationRegistry, locationRequestState, reconnectService, matchService,
                  matchSwitcher, noServer)
};

// In local play the other members are simulated: once a request has waited its seconds, they are moved into the
// location, and the player enters it through ordinary matchmaking.
class NoServerCustomPartyLocationEntranceController final : public ObjectComponent {
public:
    void OnLateFrame() override;
    void MoveAllMembersToLocation();

private:
    Need<Core::NoServer> noServer;
    Need<IStore> store;
    Need<CustomPartyMembersState> partyMembersState;
    Need<Model::CustomPartyState> partyState;
    Need<Model::CustomPartyLocationIncomingRequestState> locationRequestState;
    Need<MetaStore::MetaStoreProviderStub> providerStub;
    // Seconds of frame time that the pending request has waited.
    float timer = 0;

    ORVANE_FIELDS(noServer, store, partyMembersState, partyState, locationRequestState, providerStub)
};

} // namespace Orvane::Client::Party
