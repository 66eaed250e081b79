#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "services/grpc/grpc_channel.h"
#include "support/backend/loopback_server.h"

namespace Orvane::Testing {

// A call as it reached the backend.
struct BackendCall {
    LoopbackServer::CallId Id = 0;
    std::string Path;
    Services::Metadata Headers;
    // The client's end of the connection.
    std::string Peer;
    // The serialized request of a unary call.
    std::string Request;

    // Empty when the call has no such header.
    std::string Header(std::string_view key) const;
};

// The serving side of a streaming method.
class StreamHandler {
public:
    virtual void OnOpened(const BackendCall& call) = 0;
    virtual void OnMessage(const BackendCall& call, const std::string& message) = 0;
    virtual void OnClosed(const BackendCall& call) = 0;
    // Whether the client still has to get, or to answer, something that was sent.
    virtual bool IsWaitingForClient(const BackendCall& call) const = 0;

protected:
    ~StreamHandler() = default;
};

// A backend for the client to talk to over real sockets. It knows no service by itself: each is a class in a file of
// its own, whose constructor takes the backend and calls Serve. Handlers run on the main thread between frames, so
// they need no locks and may use the shared rules, and delays are in the time of the driven clock.
class TestBackend final : LoopbackServer::Listener {
public:
    static constexpr int Always = -1;

    // With a certificate it speaks TLS.
    explicit TestBackend(std::optional<ServerCertificate> certificate = {});
    ~TestBackend();

    std::string Address() const;

    // The backend's one Service, which starts serving when it is first asked for.
    template <class Service>
    Service& Get() {
        if (!services.contains(typeid(Service))) {
            services.emplace(typeid(Service), std::make_shared<Service>(*this));
        }
        return *static_cast<Service*>(services.at(typeid(Service)).get());
    }

    // `handler` is Response(const Request&, const BackendCall&), and fails the call by throwing RpcException.
    // The Service when it has been asked for, without starting it; none otherwise.
    template <class Service>
    Service* Find() {
        const auto found = services.find(typeid(Service));
        return found == services.end() ? nullptr : static_cast<Service*>(found->second.get());
    }

    // It replaces an earlier one.
    template <class Request, class Response, class Handler>
    void Serve(Services::UnaryMethod<Request, Response> method, Handler handler) {
        handlers[method.Path] = [handler](const BackendCall& call) mutable {
            const Response response = handler(Services::ParseMessage<Request>(call.Request), call);
            return response.SerializeAsString();
        };
    }

    template <class Request, class Response>
    void Answer(Services::UnaryMethod<Request, Response> method, const std::type_identity_t<Response>& response) {
        handlers[method.Path] = [bytes = response.SerializeAsString()](const BackendCall&) { return bytes; };
    }

    void ServeStream(Services::RpcMethod method, StreamHandler& handler) { streamHandlers[method.Path] = &handler; }
    void Send(const BackendCall& stream, std::string message);
    void Finish(const BackendCall& call, Services::StatusCode status, std::string detail = {});

    // Refuses the method's next attempts without running its handler.
    void Fail(Services::RpcMethod method, Services::StatusCode status, std::string detail = {}, int attempts = Always);
    // Lets calls wait before their handler runs, and their responses after it.
    void Delay(Services::RpcMethod method, double requestSeconds, double responseSeconds = 0);
    // Holds calls unanswered until Restore.
    void Hold(Services::RpcMethod method);
    // Lets each call wait before its handler runs for as long as `waits` says so of it, such as a join that waits for
    // the others to answer; until Restore.
    void HoldWhile(Services::RpcMethod method, std::function<bool(const BackendCall&)> waits);
    // Ends the method's failures, delays and hold.
    void Restore(Services::RpcMethod method);
    // Delays every request, response and message of a stream by up to that long.
    void DelayRandomly(std::uint32_t seed, double maxSeconds);

    // Breaks every connection and stops listening. The services keep what they know.
    void Stop();
    void Start();
    // Breaks every connection and listens again on that port; 0 takes a free one.
    void ListenOn(int newPort);

    // Every attempt so far, oldest first.
    std::vector<BackendCall> Calls(Services::RpcMethod method) const;

    template <class Request, class Response>
    Request LastRequest(Services::UnaryMethod<Request, Response> method) const {
        return Services::ParseMessage<Request>(Calls(method).at(Calls(method).size() - 1).Request);
    }

    // Lets every backend of the process work, and runs a frame. The clock stands still while anything is travelling
    // between client and backend, so that a busy machine never looks like a slow backend; in a process with no backend
    // of its own it goes on.
    static void StepFrame();
    // Lets every backend of the process work for up to so long, with no frame: for clients of other processes, whose
    // clocks are their own.
    static void Serve(std::chrono::milliseconds wait);

private:
    struct Fault {
        Services::StatusCode Status = Services::StatusCode::OK;
        std::string Detail;
        int Failures = 0;
        double RequestSeconds = 0;
        double ResponseSeconds = 0;
        bool IsHeld = false;
        std::function<bool(const BackendCall&)> Waits;
    };

    // Work for a call that is done when its time has come, and after the earlier work for the same call.
    struct Postponed {
        LoopbackServer::CallId Call = 0;
        double Time = 0;
        std::function<void()> Work;
        // Whether the work runs the handler, which a call waits for while its method's Waits says so.
        bool IsHandler = false;
    };

    void OnOpened(LoopbackServer::CallId id, const std::string& path, Services::Metadata headers,
                  std::string peer) override;
    void OnMessage(LoopbackServer::CallId id, std::string message) override;
    void OnClosed(LoopbackServer::CallId id) override;

    bool Refuse(const BackendCall& call);
    void Respond(const BackendCall& call);
    void Postpone(const BackendCall& call, double seconds, std::function<void()> work, bool isHandler = false);
    void RunPostponed();
    bool IsPostponed(LoopbackServer::CallId id) const;
    StreamHandler* StreamHandlerOf(const BackendCall& call) const;
    // The calls that wait for the backend and not for the network.
    int RestingCalls() const;

    std::optional<ServerCertificate> certificate;
    int port = 0;
    std::unique_ptr<LoopbackServer> server;
    std::map<std::type_index, std::shared_ptr<void>> services;
    std::map<std::string, std::function<std::string(const BackendCall&)>> handlers;
    std::map<std::string, StreamHandler*> streamHandlers;
    std::map<std::string, Fault> faults;
    std::function<double()> randomDelay;
    std::map<LoopbackServer::CallId, BackendCall> openCalls;
    std::vector<Postponed> postponed;
    std::vector<BackendCall> history;
};

} // namespace Orvane::Testing
