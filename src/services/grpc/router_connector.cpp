/*
 * Runs an action on a pooled channel and, when it throws RpcException, repeats it after a pause
 * until the retries are used up.
 */
#include "services/grpc/router_connector.h"

#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "services/grpc/rpc_exception.h"

namespace Orvane::Services {

namespace {
constexpr float RetrySeconds = 3;
}

Task<> RouterConnector::PerformRequestAsync(Callback<Task<>(GrpcChannel&)> action, std::uint32_t retriesRemaining) {
    for (;; --retriesRemaining) {
        try {
            const auto channel = channelsPool.Take([this] { return MakeRef<GrpcChannel>(Address, ChannelOptions()); });
            co_await action(*channel);
            // Reached only on success, so a channel whose call failed does not go back to the
            // pool.
            channelsPool.Return(channel);
            co_return;
        } catch (const RpcException&) {
            Log::CurrentException();
            // Checked before the decrement, so the unsigned count cannot wrap: 2 retries allow
            // three attempts.
            if (retriesRemaining == 0) {
                throw;
            }
        }
        // Stands outside the handler because C++ forbids co_await inside a catch block.
        co_await DelayRealTime(RetrySeconds);
    }
}

} // namespace Orvane::Services
