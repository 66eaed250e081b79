/*
 * Samples the relay statistics once per period and dispatches the result to the store. A changed
 * packet count is what proves that the server still answers, so the time of the last change
 * decides between response and silence. A disconnect ends the sampling for good and leaves the
 * indicator on the all-clear state.
 */
#include "battle/core/replication/controllers/connection_monitor.h"

#include "platform/base/clock.h"

namespace Orvane::Battle {
namespace {

constexpr Model::ConnectionInfoChangedEvent AllIsWell{.HasServerResponse = true};

} // namespace

void OstrelConnectionMonitorController::Init() {
    lastCheckTime = Clock::Time();
    lastReceiveCommandTime = Clock::Time();
    store->Dispatch(AllIsWell);
}

void OstrelConnectionMonitorController::OnFrame() {
    const float now = Clock::Time();
    if (isDisconnected || now - lastCheckTime < period) {
        return;
    }
    lastCheckTime = now;

    const Relay::Statistics statistics = networkClient->GetStatistics();
    // The count starts again with the new client of a reconnect.
    if (statistics.ReceivePacketCount != receivePacketCount) {
        receivePacketCount = statistics.ReceivePacketCount;
        lastReceiveCommandTime = now;
    }
    // With the default of 5 seconds, a packet noticed at 20 counts as a response until just before
    // 25.
    const bool hasResponse = now < lastReceiveCommandTime + noCommandPeriod;
    store->Dispatch(Model::ConnectionInfoChangedEvent{.RttInMs = statistics.RttInMs,
                                                      .HasServerResponse = hasResponse,
                                                      .HasProblem = !hasResponse || statistics.RttInMs > rttInMsLimit});
}

void OstrelConnectionMonitorController::OnDisconnect(const Model::DisconnectFromBattle&) {
    isDisconnected = true;
    // This handler also runs while the component is disabled, so the store may not be there yet.
    if (Inited() && store) {
        store->Dispatch(AllIsWell);
    }
}

} // namespace Orvane::Battle
