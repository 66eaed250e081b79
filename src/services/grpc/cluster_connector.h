#pragma once

#include <cstdint>

#include "model/user/jwt.h"
#include "services/grpc/channel_pool.h"
#include "services/grpc/grpc_channel.h"

namespace Orvane::Services {

// What a request borrows: a channel and the headers that go with it. It serves one request at a time.
struct GrpcChannelWithMetadata final : Object {
    Ref<GrpcChannel> Channel;
    Services::Metadata Metadata;
};

// The client's handle on one backend address, through which every online service calls:
//
//     const auto response = co_await connector->Call(user::device::DeviceMapper::GetOrAdd, request);
//
// A call carries a fresh request id and, once there is one, the session token. It is retried inside gRPC. When it fails
// for good, that is logged as a warning and thrown: GrpcValidationException for InvalidArgument, else RpcException.
class ClusterConnector final : public virtual Object {
public:
    static constexpr std::string_view RequestId = "RequestID";
    static constexpr std::uint8_t UsualAttempts = 5;

    // `retryAttempts` counts the first attempt too; 0 means one.
    ClusterConnector(std::string address, std::uint8_t retryAttempts);

    void SetUserToken(Model::JWT userToken) { token = std::move(userToken); }
    const std::optional<Model::JWT>& GetUserToken() const { return token; }

    // Cancelling stops the call and ends the task as cancelled, because an empty response could pass for an answer.
    template <class Request, class Response>
    Task<Response> Call(UnaryMethod<Request, Response> method, const std::type_identity_t<Request>& request = {},
                        CancellationToken cancellation = {}) {
        return ParseResponse<Response>(Send(method, request.SerializeAsString(), true, std::move(cancellation)));
    }

    // With neither the request id nor the token.
    template <class Request, class Response>
    Task<Response> CallWithoutHeaders(UnaryMethod<Request, Response> method,
                                      const std::type_identity_t<Request>& request = {}) {
        return ParseResponse<Response>(Send(method, request.SerializeAsString(), false, {}));
    }

    // The general form, for streams: lends `action` a channel until its task ends. When the call fails after
    // `cancellation` was cancelled, the result is an empty T.
    template <class T>
    Task<T> DoRequest(Callback<Task<T>(GrpcChannelWithMetadata&)> action, CancellationToken cancellation = {}) {
        const Ref<GrpcChannelWithMetadata> lent = Lend();
        const Task<T> request = Start(action, *lent);
        if (co_await Settle(lent, request, cancellation)) {
            co_return request.Result();
        }
        co_return T();
    }

    // Closes the idle channels.
    void Dispose() { channelsPool.Clear(); }

    std::string ToString() const override { return "Address: " + Address; }

    void SetAuth(Metadata& headers) const;
    static void SetRequestId(Metadata& headers);
    static void UpdateMetadata(Metadata& headers, std::string_view key, std::string value);
    Ref<GrpcChannelWithMetadata> CreateChannel() const;

    const std::string Address;

private:
    // Turns what the action throws at once into the failure of a task.
    template <class T>
    static Task<T> Start(Callback<Task<T>(GrpcChannelWithMetadata&)> action, GrpcChannelWithMetadata& lent) {
        co_return co_await action(lent);
    }

    Task<std::string> Send(RpcMethod method, std::string request, bool withHeaders, CancellationToken cancellation);
    Ref<GrpcChannelWithMetadata> Lend();
    // Waits for a request and takes its channel back, or drops it after a failure. False when it was cancelled.
    Task<bool> Settle(Ref<GrpcChannelWithMetadata> lent, Task<> request, CancellationToken cancellation);

    ChannelPool<GrpcChannelWithMetadata> channelsPool;
    std::string grpcConfig;
    std::optional<Model::JWT> token;
};

// Tells whether the client plays online. Unlike the connector itself, it is defined before anybody signs in.
struct AnonymousConnector final : Object {
    explicit AnonymousConnector(Ref<ClusterConnector> value = nullptr) : Value(std::move(value)) {}

    bool IsLocalPlay() const { return !Value; }

    Ref<ClusterConnector> Value;
};

} // namespace Orvane::Services
