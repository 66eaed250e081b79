#pragma once

#include <memory>
#include <optional>

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "services/contracts/method.h"
#include "services/grpc/metadata.h"

namespace grpc {
class Channel;
}

namespace Orvane::Services {

// What the transport takes from the machine, for a test to replace: ProcessState::Get<TransportSettings>().
struct TransportSettings {
    // The certificate authorities to trust, as PEM text; those of the system when empty.
    std::string TrustedRoots;
    // gRPC times the waits between attempts itself, so a driven clock cannot shorten them. This factor does.
    double BackoffScale = 1;
};

struct ChannelOptions {
    // The service configuration as JSON. Without one, gRPC never repeats a call.
    std::string ServiceConfig;
    // The time between pings and the time that their answer may take; 0 for no pings.
    int KeepAliveSeconds = 0;
};

// A call on which both sides go on sending. Dropping it cancels the call.
class GrpcStream : public virtual Object {
public:
    // Nothing once the backend has closed its side. Fails with RpcException when the call failed.
    virtual Task<std::optional<std::string>> Read() = 0;
    // Ends when the message is on its way. That the call has ended meanwhile is for the next Read to tell.
    virtual Task<> Write(std::string message) = 0;
};

// One HTTP/2 connection to a backend, carrying serialized messages. It is used on the main thread, where its tasks end
// too; the waiting is done by the transport's workers. A call that fails, or is cancelled, throws RpcException.
class GrpcChannel final : public virtual Object {
public:
    // "https://host[:port]", whose certificate is verified, or "http://host[:port]". Connects on first use.
    GrpcChannel(const std::string& address, const ChannelOptions& options);
    ~GrpcChannel() override;

    Task<std::string> Call(RpcMethod method, std::string request, Metadata headers, CancellationToken token = {});
    Task<Ref<GrpcStream>> Open(RpcMethod method, Metadata headers, CancellationToken token = {});

    // The calls of all channels that have begun and not ended, plus one for each write or cancellation under way.
    static int CallsInFlight();

private:
    std::shared_ptr<grpc::Channel> channel;
};

namespace Detail {
[[noreturn]] void ThrowMalformedResponse();
}

template <class Message>
Message ParseMessage(const std::string& bytes) {
    Message message;
    if (!message.ParseFromString(bytes)) {
        Detail::ThrowMalformedResponse();
    }
    return message;
}

template <class Message>
Task<Message> ParseResponse(Task<std::string> bytes) {
    co_return ParseMessage<Message>(co_await bytes);
}

} // namespace Orvane::Services
