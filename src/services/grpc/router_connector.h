#pragma once

#include <cstdint>

#include "services/grpc/channel_pool.h"
#include "services/grpc/grpc_channel.h"

namespace Orvane::Services {

// A plainer connector than ClusterConnector: it adds no headers, and itself repeats a call that fails with any status.
class RouterConnector final : public virtual Object {
public:
    // `retryAttempts` does not count the first attempt.
    RouterConnector(std::string address, std::uint32_t retryAttempts)
        : Address(std::move(address)), retryAttempts(retryAttempts) {}

    template <class T>
    Task<T> DoRequest(Callback<Task<T>(GrpcChannel&)> action) {
        Task<T> latest;
        co_await PerformRequestAsync([&](GrpcChannel& channel) -> Task<> { return latest = action(channel); },
                                     retryAttempts);
        co_return latest.Result();
    }

    // Closes the idle channels.
    void Destroy() { channelsPool.Clear(); }

    std::string ToString() const override { return "Address: " + Address; }

    const std::string Address;

private:
    Task<> PerformRequestAsync(Callback<Task<>(GrpcChannel&)> action, std::uint32_t retriesRemaining);

    std::uint32_t retryAttempts;
    ChannelPool<GrpcChannel> channelsPool;
};

} // namespace Orvane::Services
