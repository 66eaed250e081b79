#include "support/backend/loopback_server.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <thread>

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

namespace Orvane::Testing {

namespace {

struct ServerCall {
    LoopbackServer::CallId Id = 0;
    grpc::GenericServerContext Context;
    grpc::GenericServerAsyncReaderWriter Stream{&Context};
    grpc::ByteBuffer Received;
    std::deque<std::string> Outgoing;
    std::optional<grpc::Status> Outcome;
    bool IsWriting = false;
};

using CallPointer = std::shared_ptr<ServerCall>;

std::shared_ptr<grpc::ServerCredentials> CredentialsFor(const std::optional<ServerCertificate>& certificate) {
    if (!certificate) {
        return grpc::InsecureServerCredentials();
    }
    grpc::SslServerCredentialsOptions options;
    options.pem_key_cert_pairs.push_back({certificate->PrivateKey, certificate->Chain});
    return grpc::SslServerCredentials(options);
}

Services::Metadata HeadersOf(const ServerCall& call) {
    Services::Metadata headers;
    for (const auto& [key, value] : call.Context.client_metadata()) {
        headers.Add({key.data(), key.size()}, {value.data(), value.size()});
    }
    return headers;
}

} // namespace

class LoopbackServer::Implementation {
public:
    Implementation(Listener& listener, int port, const std::optional<ServerCertificate>& certificate)
        : listener(listener) {
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:" + std::to_string(port), CredentialsFor(certificate), &Port);
        // Tests run side by side, and must not share a port.
        builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
        builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
        builder.RegisterAsyncGenericService(&service);
        queue = builder.AddCompletionQueue();
        server = builder.BuildAndStart();
        if (!server) {
            throw IOException("The test backend cannot listen on port {0}", port);
        }
        Accept();
    }

    // A shutdown returns only when every call has been let go of, which takes polling meanwhile.
    ~Implementation() {
        isStopping = true;
        calls.clear();
        std::atomic<bool> isStopped = false;
        std::thread stopper([&] {
            server->Shutdown(std::chrono::system_clock::now());
            isStopped = true;
        });
        while (!isStopped) {
            Poll(std::chrono::milliseconds(1));
        }
        stopper.join();
        queue->Shutdown();
        void* tag = nullptr;
        bool succeeded = false;
        while (queue->Next(&tag, &succeeded)) {
        }
        steps.clear();
        server.reset();
    }

    void Poll(std::chrono::microseconds wait) {
        void* tag = nullptr;
        bool succeeded = false;
        // gRPC rounds a deadline up to the next millisecond, so "do not wait" has to be one that is long past.
        using Deadline = std::chrono::system_clock::time_point;
        Deadline deadline = wait.count() > 0 ? std::chrono::system_clock::now() + wait : Deadline();
        while (queue->AsyncNext(&tag, &succeeded, std::exchange(deadline, {})) == grpc::CompletionQueue::GOT_EVENT) {
            const auto step = steps.extract(tag);
            if (!isStopping) {
                (*step.mapped())(succeeded);
            }
        }
    }

    template <class Change>
    void Update(CallId id, Change change) {
        if (const auto found = calls.find(id); found != calls.end() && !found->second->Outcome) {
            change(*found->second);
            WriteNext(found->second);
        }
    }

    int Port = 0;

private:
    using Step = std::function<void(bool succeeded)>;

    void* Then(Step step) {
        auto kept = std::make_unique<Step>(std::move(step));
        void* tag = kept.get();
        steps.emplace(tag, std::move(kept));
        return tag;
    }

    void Accept() {
        const auto call = std::make_shared<ServerCall>();
        call->Id = ++lastId;
        call->Context.AsyncNotifyWhenDone(Then([this, call](bool) {
            call->Outcome = grpc::Status::CANCELLED;
            if (calls.erase(call->Id) != 0) {
                listener.OnClosed(call->Id);
            }
        }));
        service.RequestCall(&call->Context, &call->Stream, queue.get(), queue.get(), Then([this, call](bool accepted) {
            Accept();
            if (accepted && !call->Outcome) {
                calls.emplace(call->Id, call);
                ReadNext(call);
                listener.OnOpened(call->Id, call->Context.method(), HeadersOf(*call), call->Context.peer());
            }
        }));
    }

    void ReadNext(const CallPointer& call) {
        call->Stream.Read(&call->Received, Then([this, call](bool hasMessage) {
            grpc::Slice whole;
            if (hasMessage && !call->Outcome && call->Received.DumpToSingleSlice(&whole).ok()) {
                ReadNext(call);
                listener.OnMessage(call->Id, {whole.begin(), whole.end()});
            }
        }));
    }

    // gRPC takes one write at a time.
    void WriteNext(const CallPointer& call) {
        if (call->IsWriting || !calls.contains(call->Id)) {
            return;
        }
        if (!call->Outgoing.empty()) {
            call->IsWriting = true;
            const grpc::Slice message(call->Outgoing.front());
            call->Outgoing.pop_front();
            call->Stream.Write(grpc::ByteBuffer(&message, 1), Then([this, call](bool) {
                                   call->IsWriting = false;
                                   WriteNext(call);
                               }));
        } else if (call->Outcome) {
            call->IsWriting = true;
            call->Stream.Finish(*call->Outcome, Then([call](bool) {}));
        }
    }

    Listener& listener;
    grpc::AsyncGenericService service;
    std::unique_ptr<grpc::ServerCompletionQueue> queue;
    std::unique_ptr<grpc::Server> server;
    std::map<void*, std::unique_ptr<Step>> steps;
    std::map<CallId, CallPointer> calls;
    CallId lastId = 0;
    bool isStopping = false;
};

LoopbackServer::LoopbackServer(Listener& listener, int port, const std::optional<ServerCertificate>& certificate)
    : implementation(std::make_unique<Implementation>(listener, port, certificate)) {}

LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return implementation->Port;
}

void LoopbackServer::Poll(std::chrono::microseconds wait) {
    implementation->Poll(wait);
}

void LoopbackServer::Send(CallId call, std::string message) {
    implementation->Update(call, [&](ServerCall& open) { open.Outgoing.push_back(std::move(message)); });
}

void LoopbackServer::Finish(CallId call, Services::StatusCode status, std::string detail) {
    implementation->Update(
        call, [&](ServerCall& open) { open.Outcome = grpc::Status(static_cast<grpc::StatusCode>(status), detail); });
}

} // namespace Orvane::Testing
