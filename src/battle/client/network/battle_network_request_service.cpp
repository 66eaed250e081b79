#include "battle/client/network/battle_network_request_service.h"

#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "platform/base/log.h"

namespace Orvane::Battle {

namespace {

constexpr double DefaultTimeoutSeconds = 30;

} // namespace

void BattleNetworkRequestService::Enqueue(Ref<IRequestContext> context, TimeSpan timeout) {
    // A caller may have kept the service beyond its end, when no frame is left to answer in.
    if (!IsAlive()) {
        context->Cancel();
        return;
    }
    requests.push_back({std::move(context), timeout == TimeSpan() ? DefaultTimeoutSeconds : timeout.TotalSeconds()});
}

void BattleNetworkRequestService::OnFrame() {
    const Ref<Relay::NetworkClient> relay = client;
    // Those who are answered resume at once, and may ask again or destroy this service.
    for (int index = CountOf(requests) - 1; index >= 0 && IsAlive() && relay && relay->IsAttached(); --index) {
        Pending request = requests[index];
        const bool goesOn = Advance(request, *relay);
        if (!IsAlive()) {
            return;
        }
        if (goesOn) {
            requests[index] = request;
        } else {
            requests.erase(requests.begin() + index);
        }
    }
}

bool BattleNetworkRequestService::Advance(Pending& request, Relay::NetworkClient& relay) const {
    if (!request.IsSent) {
        request.Context->Send(relay);
        request.IsSent = true;
    } else if (request.Context->TryComplete(relay)) {
        return false;
    } else {
        request.SecondsLeft -= Clock::UnscaledDeltaTime();
    }
    if (request.SecondsLeft > 0) {
        return true;
    }
    Log::Error("A timeout occured while waiting for {0}", request.Context->Name());
    request.Context->Cancel();
    return false;
}

void BattleNetworkRequestService::OnDestroyed() {
    AutoDefineComponentInGroup::OnDestroyed();
    for (const Pending& request : std::exchange(requests, {})) {
        request.Context->Cancel();
    }
}

} // namespace Orvane::Battle
