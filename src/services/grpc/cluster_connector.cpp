/*
 * Runs each backend call on a borrowed channel. Lend takes a pooled channel or creates one and
 * refreshes its headers, the call starts, and Settle awaits it and decides what becomes of the
 * channel. Only a successful call returns its channel to the pool. Send and DoRequest share these
 * steps and differ in how they report cancellation.
 */
#include "services/grpc/cluster_connector.h"

#include "platform/base/guid.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "services/grpc/rpc_exception.h"

namespace Orvane::Services {

namespace {

constexpr int KeepAliveSeconds = 5;
constexpr double InitialBackoffSeconds = 1;
// The wait doubles up to this cap. At scale 1, five attempts are separated by four nominal waits
// of 1, 2, 4 and 8 seconds.
constexpr double MaxBackoffSeconds = 8;

// The retry policy of every method. gRPC refuses one that allows a single attempt.
std::string ServiceConfigFor(int attempts) {
    if (attempts < 2) {
        return {};
    }
    // Read once, when the connector is built; a later change of the scale does not reach it. A
    // scale of 0.25 gives "0.250s" and "2.000s".
    const double scale = ProcessState::Get<TransportSettings>().BackoffScale;
    return fmt::format(R"({{"methodConfig": [{{"name": [{{}}], "retryPolicy": {{
        "maxAttempts": {0}, "initialBackoff": "{1:.3f}s", "maxBackoff": "{2:.3f}s", "backoffMultiplier": 2,
        "retryableStatusCodes": ["DATA_LOSS", "DEADLINE_EXCEEDED", "INTERNAL", "UNAVAILABLE"]}}}}]}})",
                       attempts, InitialBackoffSeconds * scale, MaxBackoffSeconds * scale);
}

} // namespace

ClusterConnector::ClusterConnector(std::string address, std::uint8_t retryAttempts)
    : Address(std::move(address)), grpcConfig(ServiceConfigFor(retryAttempts)) {}

void ClusterConnector::SetAuth(Metadata& headers) const {
    if (token) {
        UpdateMetadata(headers, "Authorization", "Bearer " + token->SessionToken());
    }
}

void ClusterConnector::SetRequestId(Metadata& headers) {
    UpdateMetadata(headers, RequestId, Guid::New().ToString());
}

void ClusterConnector::UpdateMetadata(Metadata& headers, std::string_view key, std::string value) {
    // Headers are reused with their channel, so the old value must go before the new one is added.
    headers.Remove(key);
    headers.Add(key, std::move(value));
}

Ref<GrpcChannelWithMetadata> ClusterConnector::CreateChannel() const {
    auto element = MakeRef<GrpcChannelWithMetadata>();
    element->Channel = MakeRef<GrpcChannel>(Address, ChannelOptions{grpcConfig, KeepAliveSeconds});
    return element;
}

Task<std::string> ClusterConnector::Send(RpcMethod method, std::string request, bool withHeaders,
                                         CancellationToken cancellation) {
    const Ref<GrpcChannelWithMetadata> lent = Lend();
    const auto call =
        lent->Channel->Call(method, std::move(request), withHeaders ? lent->Metadata : Metadata(), cancellation);
    if (!co_await Settle(lent, call, cancellation)) {
        throw OperationCanceledException();
    }
    co_return call.Result();
}

Ref<GrpcChannelWithMetadata> ClusterConnector::Lend() {
    Ref<GrpcChannelWithMetadata> lent = channelsPool.Take([this] { return CreateChannel(); });
    SetAuth(lent->Metadata);
    // Set once per loan, so the retries inside gRPC repeat the same id.
    SetRequestId(lent->Metadata);
    return lent;
}

Task<bool> ClusterConnector::Settle(Ref<GrpcChannelWithMetadata> lent, Task<> request, CancellationToken cancellation) {
    try {
        co_await request;
    } catch (const RpcException& failure) {
        // Checked before logging: once cancellation is requested, any RpcException counts as
        // cancelled, whatever its code, and leaves no warning.
        if (cancellation.IsCancellationRequested()) {
            co_return false;
        }
        Log::Warning(Describe(std::current_exception()));
        if (failure.Code == StatusCode::InvalidArgument) {
            throw GrpcValidationException(failure.Detail);
        }
        throw;
    }
    channelsPool.Return(std::move(lent));
    co_return true;
}

} // namespace Orvane::Services
