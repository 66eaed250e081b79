#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/connection/connection_state.h"
#include "model/match/battle_exit_events.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// Measures the connection for the indicator on the screen.
class OstrelConnectionMonitorController final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;
    void OnDisconnect(const Model::DisconnectFromBattle&);

    Need<IStore> store;
    Need<Relay::NetworkClient> networkClient;
    Need<Model::ConnectionState> connectionState;

    std::uint64_t rttInMsLimit = 250;
    float period = 0.5f;
    // A server that has sent nothing for so long counts as not responding.
    float noCommandPeriod = 5;

    float lastCheckTime = 0;
    float lastReceiveCommandTime = 0;
    std::uint64_t receivePacketCount = 0;
    bool isDisconnected = false;

    ORVANE_FIELDS(store, networkClient, connectionState, rttInMsLimit, period, noCommandPeriod)
    // The client may be gone by the time this component hears of the disconnect.
    ORVANE_HANDLERS((OnDisconnect, OnDefined | HandleIfDisabled))
};

} // namespace Orvane::Battle
