// The only file of the client that sees gRPC's headers, which take seconds to compile.
#include "services/grpc/grpc_channel.h"

#include <mutex>
#include <thread>
#include <unordered_map>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "platform/base/async/completion_source.h"
#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/process_state.h"
#include "services/grpc/rpc_exception.h"

namespace Orvane::Services {

namespace {

constexpr int WorkerThreads = 3;

// Counts as one in GrpcChannel::CallsInFlight while it lives.
class InFlight {
public:
    InFlight() { ++Count(); }
    // A copy would lower the count on its end without having raised it.
    InFlight(const InFlight&) = delete;
    ~InFlight() { --Count(); }

    // A plain int without a lock, so counted objects must be created and destroyed on the main
    // thread.
    static int& Count() { return ProcessState::Get<Counter>().Value; }

private:
    struct Counter {
        int Value = 0;
    };
};

// All that gRPC writes into during a call. Each operation under way shares it, so it outlives a task that is dropped.
struct CallState {
    // Throws before anything is sent. A value with a line break is refused, while an empty one
    // passes, as all_of holds for no letters.
    explicit CallState(const Metadata& headers) {
        for (const auto& [key, value] : headers.Entries()) {
            // gRPC would abort the process, and a token comes from a file or from the backend.
            if (!std::ranges::all_of(value, [](char letter) { return letter >= ' ' && letter <= '~'; })) {
                // Names the key alone, since the value may be a token.
                throw RpcException(StatusCode::Internal, "The header '" + key + "' is not printable ASCII");
            }
            Context.AddMetadata(key, value);
        }
    }

    grpc::ClientContext Context;
    // Each Read of a stream fills this same buffer, so its bytes must be copied out before the
    // next Read.
    grpc::ByteBuffer Received;
    grpc::Status Status;
    std::unique_ptr<grpc::GenericClientAsyncResponseReader> Unary;
    std::unique_ptr<grpc::GenericClientAsyncReaderWriter> Stream;
};

// The completion queue of the process and its workers, which do nothing but pass each outcome to the main thread.
class Transport {
public:
    Transport() {
        for (std::thread& worker : workers) {
            worker = std::thread(&Transport::Work, this);
        }
    }

    // The order matters. Cancelling makes the operations under way end soon, Shutdown lets Next
    // return false once the queue is drained, and only then can the workers be joined. Without the
    // cancelling, a quiet stream could hold up the join for as long as it stays open.
    ~Transport() {
        CancelAll();
        queue.Shutdown();
        for (std::thread& worker : workers) {
            worker.join();
        }
    }

    grpc::CompletionQueue* Queue() { return &queue; }

    // Hands `start` the tag for an operation of the call. The result tells whether the operation succeeded.
    template <class Start>
    Task<bool> Perform(const std::shared_ptr<CallState>& call, Start start) {
        const CompletionSource<bool> outcome;
        auto operation = std::make_shared<Operation>(Operation{call, outcome});
        // Held from the start until the entry is in the map: a worker may get the tag back before
        // emplace has run, and Take then waits here instead of looking for a missing entry.
        const std::scoped_lock lock(mutex);
        // The operation's address is the tag. It stays unique while the map owns the operation.
        start(operation.get());
        pending.emplace(operation.get(), std::move(operation));
        return outcome.GetTask();
    }

private:
    struct Operation {
        // Keeps the context and the buffers alive until gRPC has finished with them, even if the
        // ActiveCall is gone by then.
        std::shared_ptr<CallState> Call;
        CompletionSource<bool> Outcome;
    };

    void Work() {
        void* tag = nullptr;
        bool succeeded = false;
        // Blocks until an operation ends. False comes only after Shutdown, when no outcome is left
        // to deliver.
        while (queue.Next(&tag, &succeeded)) {
            // Take runs on the worker, while the lambda is being made, so the entry has left the
            // map before the main thread sees the outcome. From then on the lambda owns the
            // operation.
            MainThreadDispatcher::Schedule(
                [operation = Take(tag), succeeded] { operation->Outcome.SetResult(succeeded); });
        }
    }

    // The tag must be in the map, as mapped() needs a node that was found. Perform sees to that,
    // and gRPC returns each tag once.
    std::shared_ptr<Operation> Take(void* tag) {
        const std::scoped_lock lock(mutex);
        return std::move(pending.extract(tag).mapped());
    }

    void CancelAll() {
        const std::scoped_lock lock(mutex);
        for (const auto& [tag, operation] : pending) {
            // Only asks for the end: the operation still comes back through the queue, and its
            // worker removes it there. A call with a read and a write under way is asked twice,
            // which does no harm.
            operation->Call->Context.TryCancel();
        }
    }

    grpc::CompletionQueue queue;
    std::mutex mutex;
    std::unordered_map<void*, std::shared_ptr<Operation>> pending;
    std::array<std::thread, WorkerThreads> workers;
};

Transport& TheTransport() {
    return ProcessState::Get<Transport>();
}

// A call from its start until its owner lets go of it.
class ActiveCall {
public:
    // The callback holds `this`, so the object has to stay where it is; the InFlight member, which
    // cannot be copied, keeps it from being copied or moved.
    ActiveCall(const Metadata& headers, const CancellationToken& token)
        : State(std::make_shared<CallState>(headers)), cancellation(token.Register([this] { Cancel(); })) {}

    template <class Start>
    Task<bool> Perform(Start start) const {
        return TheTransport().Perform(State, start);
    }

    void ThrowIfFailed() const {
        if (!State->Status.ok()) {
            // The cast relies on StatusCode having gRPC's numbers: 14 becomes Unavailable.
            throw RpcException(static_cast<StatusCode>(State->Status.error_code()), State->Status.error_message());
        }
    }

    std::string Received() const {
        // A message may arrive in several slices, which are joined here before they are copied
        // into the string.
        grpc::Slice whole;
        if (!State->Received.DumpToSingleSlice(&whole).ok()) {
            Detail::ThrowMalformedResponse();
        }
        return {whole.begin(), whole.end()};
    }

    const std::shared_ptr<CallState> State;

private:
    void Cancel() {
        // Adds a second count to that of the call, so a cancelled call counts as two until its
        // owner lets go of it.
        cancelling.emplace();
        State->Context.TryCancel();
    }

    InFlight counted;
    std::optional<InFlight> cancelling;
    // Declared last, so it is destroyed first, while the state and `cancelling`, which Cancel
    // uses, still exist.
    ScopedSubscription cancellation;
};

grpc::ByteBuffer ToBuffer(const std::string& bytes) {
    // Copies the bytes, so the buffer does not depend on the string afterwards.
    const grpc::Slice slice(bytes);
    return {&slice, 1};
}

class OpenStream final : public GrpcStream {
public:
    OpenStream(const Metadata& headers, const CancellationToken& token) : call(headers, token) {}
    ~OpenStream() override { call.State->Context.TryCancel(); }

    Task<bool> Start(const std::shared_ptr<grpc::Channel>& channel, RpcMethod method) {
        call.State->Stream =
            grpc::GenericStub(channel).PrepareCall(&call.State->Context, method.Path, TheTransport().Queue());
        // Perform runs the lambda before it returns, so the captured `this` is not needed later.
        // StartCall must come before any read or write.
        return call.Perform([this](void* tag) { call.State->Stream->StartCall(tag); });
    }

    // A failed read means that no further message will come, and only Finish then tells why. For
    // two messages and a status of OK, the first two calls give the messages and the third gives
    // nothing. Do not read again after that or after an exception, as gRPC lets a call be finished
    // only once.
    Task<std::optional<std::string>> Read() override {
        CallState& state = *call.State;
        if (co_await call.Perform([&](void* tag) { state.Stream->Read(&state.Received, tag); })) {
            co_return call.Received();
        }
        co_await call.Perform([&](void* tag) { state.Stream->Finish(&state.Status, tag); });
        call.ThrowIfFailed();
        co_return std::nullopt;
    }

    Task<> Write(std::string message) override {
        // gRPC allows one write under way per stream, so a caller has to await this one before
        // starting the next.
        const InFlight counted;
        co_await call.Perform([&](void* tag) { call.State->Stream->Write(ToBuffer(message), tag); });
    }

private:
    ActiveCall call;
};

struct Endpoint {
    bool IsSecure = false;
    std::string Authority;
};

Endpoint ParseAddress(const std::string& address) {
    const bool isSecure = address.starts_with("https://");
    if (!isSecure && !address.starts_with("http://")) {
        throw ArgumentException("The backend address '{0}' starts with neither https:// nor http://", address);
    }
    std::string authority = address.substr(address.find("//") + 2);
    authority = authority.substr(0, authority.find('/'));
    // Without a port gRPC takes 443, whatever the scheme.
    if (!isSecure && (authority.ends_with(']') || authority.find(':') == std::string::npos)) {
        authority += ":80";
    }
    return {isSecure, authority};
}

std::shared_ptr<grpc::ChannelCredentials> CredentialsFor(const Endpoint& endpoint) {
    if (!endpoint.IsSecure) {
        return grpc::InsecureChannelCredentials();
    }
    // The roots are read when a channel is made, so a change of the settings reaches only later
    // channels.
    return grpc::SslCredentials({.pem_root_certs = ProcessState::Get<TransportSettings>().TrustedRoots});
}

grpc::ChannelArguments ArgumentsFor(const Endpoint& endpoint, const ChannelOptions& options) {
    grpc::ChannelArguments arguments;
    // Equal channels would otherwise share one connection, and a fresh channel would inherit a broken one.
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    if (options.ServiceConfig.empty()) {
        // Retries are on by default, and gRPC may then repeat a call by itself even without a
        // policy, when the backend has not processed it.
        arguments.SetInt(GRPC_ARG_ENABLE_RETRIES, 0);
    } else {
        arguments.SetServiceConfigJSON(options.ServiceConfig);
    }
    if (options.KeepAliveSeconds > 0) {
        // gRPC takes milliseconds: 20 seconds become 20000.
        arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, options.KeepAliveSeconds * 1000);
        arguments.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, options.KeepAliveSeconds * 1000);
        // A quiet stream would otherwise get two pings and then none.
        arguments.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
    }
    // A proxy set in the environment would look for these addresses on its own machine. The colon
    // keeps out names that only begin alike, such as "localhost.example:80".
    if (endpoint.Authority.starts_with("127.0.0.1:") || endpoint.Authority.starts_with("localhost:")) {
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    }
    return arguments;
}

} // namespace

void Detail::ThrowMalformedResponse() {
    throw RpcException(StatusCode::Internal, "The response is not a message of the expected type");
}

GrpcChannel::GrpcChannel(const std::string& address, const ChannelOptions& options) {
    const Endpoint endpoint = ParseAddress(address);
    // With the scheme spelled out, gRPC cannot take the host's name for a scheme, as it would with
    // "unix:80".
    channel = grpc::CreateCustomChannel("dns:///" + endpoint.Authority, CredentialsFor(endpoint),
                                        ArgumentsFor(endpoint, options));
}

GrpcChannel::~GrpcChannel() = default;

// The parameters are taken by value because the coroutine goes on using them after the caller's
// statement has ended.
Task<std::string> GrpcChannel::Call(RpcMethod method, std::string request, Metadata headers, CancellationToken token) {
    const ActiveCall call(headers, token);
    CallState& state = *call.State;
    state.Unary = grpc::GenericStub(channel).PrepareUnaryCall(&state.Context, method.Path, ToBuffer(request),
                                                              TheTransport().Queue());
    state.Unary->StartCall();
    // The outcome is ignored, since a unary Finish reports success even for a failed call and puts
    // the result into Status.
    co_await call.Perform([&](void* tag) { state.Unary->Finish(&state.Received, &state.Status, tag); });
    // Comes before Received, so that a failed call reports its own status and not a malformed
    // response.
    call.ThrowIfFailed();
    co_return call.Received();
}

Task<Ref<GrpcStream>> GrpcChannel::Open(RpcMethod method, Metadata headers, CancellationToken token) {
    // The stream keeps the token's registration, so cancelling the token ends the call after Open
    // has returned, too.
    const auto stream = MakeRef<OpenStream>(headers, token);
    // A start that fails makes the first Read fail, which has the status.
    co_await stream->Start(channel, method);
    co_return stream;
}

int GrpcChannel::CallsInFlight() {
    return InFlight::Count();
}

} // namespace Orvane::Services
