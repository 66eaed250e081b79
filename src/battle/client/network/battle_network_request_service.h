#pragma once

#include <string>
#include <vector>

#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "core/network/send_event.h"
#include "platform/base/async/completion_source.h"
#include "platform/base/async/task.h"
#include "platform/base/time/time_span.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// A request that is waiting for its answer.
class IRequestContext : public virtual Object {
public:
    virtual void Send(Relay::NetworkClient& client) const = 0;
    // Looks for the answer in the client's last update.
    virtual bool TryComplete(const Relay::NetworkClient& client) = 0;
    virtual std::string Name() const = 0;
    virtual void Cancel() = 0;
};

template <Core::INetworkEvent TRequest, Core::INetworkEvent TResponse>
class RequestContext final : public IRequestContext {
public:
    RequestContext(const Relay::NetworkObjectId& objectId, const TRequest& request)
        : objectId(objectId), request(request) {}

    Task<TResponse> GetTask() const { return tcs.GetTask(); }

    void Send(Relay::NetworkClient& client) const override { Core::SendEvent(client, objectId, request); }

    bool TryComplete(const Relay::NetworkClient& client) override {
        for (const auto& [about, response] : client.Reader.GetEvents<TResponse>(TResponse{}.EventId)) {
            if (about == objectId) {
                tcs.TrySetResult(response);
                return true;
            }
        }
        return false;
    }

    std::string Name() const override { return std::string(TypeId<TResponse>().Name()); }
    void Cancel() override { tcs.TrySetCanceled(); }

private:
    CompletionSource<TResponse> tcs;
    Relay::NetworkObjectId objectId;
    TRequest request;
};

// Request and response on top of the relay's events. There is none in local play.
class IBattleNetworkRequestService : public virtual Object {
public:
    // The answer is the first TResponse about the same object. The task is cancelled when none comes in time; a
    // timeout of zero is 30 seconds.
    template <Core::INetworkEvent TRequest, Core::INetworkEvent TResponse>
    Task<TResponse> RequestAsync(const Relay::NetworkObjectId& objectId, const TRequest& request,
                                 TimeSpan timeout = {}) {
        const auto context = MakeRef<RequestContext<TRequest, TResponse>>(objectId, request);
        Enqueue(context, timeout);
        return context->GetTask();
    }

protected:
    virtual void Enqueue(Ref<IRequestContext> context, TimeSpan timeout) = 0;
};

// While the client is not attached to its room, requests neither go out nor age.
class BattleNetworkRequestService final : public AutoDefineComponentInGroup<StaticGroup>,
                                          public IBattleNetworkRequestService {
    struct Pending {
        Ref<IRequestContext> Context;
        double SecondsLeft = 0;
        bool IsSent = false;
    };

    void Enqueue(Ref<IRequestContext> context, TimeSpan timeout) override;
    void OnFrame() override;
    void OnDestroyed() override;
    // False once the request is over, one way or the other.
    bool Advance(Pending& request, Relay::NetworkClient& relay) const;

    std::vector<Pending> requests;

    Optional<Relay::NetworkClient> client;
    Not<Core::NoServer> noServer;

    ORVANE_FIELDS(client, noServer)
};

} // namespace Orvane::Battle
