/*
 * Plays the backend's side of gRPC calls between frames. A unary request passes from OnMessage,
 * unless refused, into the postponed list, then through Respond to its handler, whose answer is
 * postponed in turn before it is sent. Stream events go straight to a StreamHandler, but what is
 * sent through Send joins the same list. Faults, kept by method path, decide how long entries rest
 * there, and StepFrame drives all backends and decides whether the clock may advance.
 */
#include "support/backend/test_backend.h"

#include <random>
#include <set>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing {

using Services::RpcMethod;
using Services::StatusCode;

namespace {

// A backend outlives a reset of the client, so the list cannot be a part of the process state.
std::vector<TestBackend*>& Backends() {
    static std::vector<TestBackend*> backends;
    return backends;
}

} // namespace

std::string BackendCall::Header(std::string_view key) const {
    const std::string* value = Headers.Find(key);
    return value ? *value : std::string();
}

TestBackend::TestBackend(std::optional<ServerCertificate> certificate) : certificate(std::move(certificate)) {
    Start();
    // Registered last, so that a server that fails to start leaves no dangling pointer in the
    // list.
    Backends().push_back(this);
}

TestBackend::~TestBackend() {
    std::erase(Backends(), this);
    // The server refers to this object as its listener and is declared before openCalls, so
    // without the reset it would outlive the members that the callbacks use.
    server.reset();
}

std::string TestBackend::Address() const {
    return fmt::format("{0}://127.0.0.1:{1}", certificate ? "https" : "http", port);
}

void TestBackend::Start() {
    server = std::make_unique<LoopbackServer>(static_cast<Listener&>(*this), port, certificate);
    // Keeping the port that was chosen for 0 lets a later Stop and Start return to the same
    // address.
    port = server->Port();
}

void TestBackend::ListenOn(int newPort) {
    Stop();
    port = newPort;
    Start();
}

void TestBackend::Stop() {
    server.reset();
    // OnClosed removes the call from openCalls, so each round takes the first entry afresh instead
    // of advancing an iterator. It also drops postponed work that would otherwise use the missing
    // server.
    while (!openCalls.empty()) {
        OnClosed(openCalls.begin()->first);
    }
}

void TestBackend::Send(const BackendCall& stream, std::string message) {
    // Even without a delay the message is queued, which keeps it behind earlier work for the call
    // and subject to holds and random delays. The id is captured because the caller's reference
    // may be gone by then.
    Postpone(stream, 0, [this, id = stream.Id, message = std::move(message)] { server->Send(id, message); });
}

void TestBackend::Finish(const BackendCall& call, StatusCode status, std::string detail) {
    Postpone(call, 0, [this, id = call.Id, status, detail = std::move(detail)] { server->Finish(id, status, detail); });
}

void TestBackend::Fail(RpcMethod method, StatusCode status, std::string detail, int attempts) {
    // Delays and holds already set for the method stay in force.
    Fault& fault = faults[method.Path];
    fault.Status = status;
    fault.Detail = std::move(detail);
    fault.Failures = attempts;
}

void TestBackend::Delay(RpcMethod method, double requestSeconds, double responseSeconds) {
    faults[method.Path].RequestSeconds = requestSeconds;
    faults[method.Path].ResponseSeconds = responseSeconds;
}

void TestBackend::Hold(RpcMethod method) {
    faults[method.Path].IsHeld = true;
}

void TestBackend::HoldWhile(RpcMethod method, std::function<bool(const BackendCall&)> waits) {
    faults[method.Path].Waits = std::move(waits);
}

void TestBackend::Restore(RpcMethod method) {
    // Work already postponed keeps the time it was given, so Restore lifts a hold at once but does
    // not shorten a delay that is running.
    faults.erase(method.Path);
}

void TestBackend::DelayRandomly(std::uint32_t seed, double maxSeconds) {
    randomDelay = [engine = std::mt19937(seed), maxSeconds]() mutable {
        return std::uniform_real_distribution(0.0, maxSeconds)(engine);
    };
}

std::vector<BackendCall> TestBackend::Calls(RpcMethod method) const {
    std::vector<BackendCall> calls = history;
    std::erase_if(calls, [&](const BackendCall& call) { return call.Path != method.Path; });
    return calls;
}

void TestBackend::OnOpened(LoopbackServer::CallId id, const std::string& path, Services::Metadata headers,
                           std::string peer) {
    const BackendCall& call = openCalls[id] = {id, path, std::move(headers), std::move(peer)};
    if (StreamHandler* handler = StreamHandlerOf(call)) {
        history.push_back(call);
        if (!Refuse(call)) {
            handler->OnOpened(call);
        }
    }
}

void TestBackend::OnMessage(LoopbackServer::CallId id, std::string message) {
    BackendCall& call = openCalls.at(id);
    if (StreamHandler* handler = StreamHandlerOf(call)) {
        handler->OnMessage(call, message);
        return;
    }
    call.Request = std::move(message);
    // Recorded once the request is known and before any refusal, so Calls counts refused attempts
    // too.
    history.push_back(call);
    if (!Refuse(call)) {
        Postpone(call, faults[call.Path].RequestSeconds, [this, call] { Respond(call); }, true);
    }
}

void TestBackend::OnClosed(LoopbackServer::CallId id) {
    // The call leaves openCalls before the handler hears of it, so anything the handler sends to
    // it in reply is ignored by Postpone. Erasing its postponed work lets RunPostponed look up the
    // call of every entry it finds.
    const BackendCall call = openCalls.extract(id).mapped();
    std::erase_if(postponed, [&](const Postponed& entry) { return entry.Call == id; });
    if (StreamHandler* handler = StreamHandlerOf(call)) {
        handler->OnClosed(call);
    }
}

bool TestBackend::Refuse(const BackendCall& call) {
    Fault& fault = faults[call.Path];
    if (fault.Failures == 0) {
        return false;
    }
    // A count of 2 refuses two calls and lets the third through; Always is negative and is left as
    // it is, so it never reaches 0.
    fault.Failures -= fault.Failures == Always ? 0 : 1;
    server->Finish(call.Id, fault.Status, fault.Detail);
    return true;
}

void TestBackend::Respond(const BackendCall& call) {
    try {
        const auto handler = handlers.find(call.Path);
        if (handler == handlers.end()) {
            throw Services::RpcException(StatusCode::Unimplemented, "The test backend does not serve " + call.Path);
        }
        // The handler runs here, while the capture is built, so its exceptions reach the catch
        // blocks below and only the finished bytes wait for the response delay.
        Postpone(call, faults[call.Path].ResponseSeconds, [this, id = call.Id, response = handler->second(call)] {
            server->Send(id, response);
            server->Finish(id, StatusCode::OK);
        });
    } catch (const Services::RpcException& refusal) {
        Finish(call, refusal.Code, refusal.Detail);
    } catch (...) {
        Log::CurrentException();
        Finish(call, StatusCode::Unknown, MessageOf(std::current_exception()));
    }
}

void TestBackend::Postpone(const BackendCall& call, double seconds, std::function<void()> work, bool isHandler) {
    // A call that has closed gets no new work, as the OnClosed that would remove the entry has
    // already run.
    if (openCalls.contains(call.Id)) {
        const double time = Clock::PreciseRealTime() + seconds + (randomDelay ? randomDelay() : 0);
        postponed.push_back({call.Id, time, std::move(work), isHandler});
    }
}

void TestBackend::RunPostponed() {
    // Once one entry of a call has to wait, its later ones wait too. With entries due at 2.0 and
    // then 1.5, nothing runs at 1.7, and both run in order at 2.0.
    std::set<LoopbackServer::CallId> waiting;
    for (std::size_t index = 0; index < postponed.size();) {
        // A copy, because the entry is erased before its work runs and the work may append to the
        // list. Work appended this way is reached in the same pass, so an undelayed request can be
        // answered at once.
        const Postponed entry = postponed[index];
        const BackendCall& call = openCalls.at(entry.Call);
        const Fault& fault = faults[call.Path];
        // A hold stops all work of the method, while Waits stops only handler runs and is asked
        // only about work that is otherwise ready.
        if (entry.Time > Clock::PreciseRealTime() || waiting.contains(entry.Call) || fault.IsHeld ||
            (entry.IsHandler && fault.Waits && fault.Waits(call))) {
            waiting.insert(entry.Call);
            ++index;
            continue;
        }
        postponed.erase(postponed.begin() + static_cast<std::ptrdiff_t>(index));
        entry.Work();
    }
}

bool TestBackend::IsPostponed(LoopbackServer::CallId id) const {
    return std::ranges::find(postponed, id, &Postponed::Call) != postponed.end();
}

StreamHandler* TestBackend::StreamHandlerOf(const BackendCall& call) const {
    const auto found = streamHandlers.find(call.Path);
    return found == streamHandlers.end() ? nullptr : found->second;
}

int TestBackend::RestingCalls() const {
    // A unary call without postponed work counts as travelling: its request has yet to arrive, or
    // its answer is on the way back.
    return static_cast<int>(std::ranges::count_if(openCalls, [this](const auto& entry) {
        const StreamHandler* handler = StreamHandlerOf(entry.second);
        return IsPostponed(entry.first) || (handler && !handler->IsWaitingForClient(entry.second));
    }));
}

void TestBackend::StepFrame() {
    // A client whose backend is in another process cannot tell a call that travels from one that rests there, such as
    // its stream of notices: its clock goes on.
    if (Backends().empty()) {
        SceneTest::StepFrame();
        return;
    }
    int resting = 0;
    for (TestBackend* backend : Backends()) {
        if (backend->server) {
            backend->server->Poll({});
            backend->RunPostponed();
            resting += backend->RestingCalls();
        }
    }
    // Equality means that nothing is on the wire. With an idle stream and a request just sent, 1
    // of 2 calls rests and the clock stands; once that request sits in a delay, both rest and time
    // must pass for the delay to end.
    if (resting == Services::GrpcChannel::CallsInFlight()) {
        SceneTest::StepFrame();
        return;
    }
    // Waiting briefly on one listening server gives the network time without a busy loop, and the
    // zero-length frame lets the client take in what arrived.
    const auto listening = std::ranges::find_if(Backends(), [](TestBackend* backend) { return !!backend->server; });
    if (listening != Backends().end()) {
        (*listening)->server->Poll(std::chrono::milliseconds(1));
    }
    SceneTest::StepFrame(0);
}

void TestBackend::Serve(std::chrono::milliseconds wait) {
    // Only the first listening server is waited on, so what reaches another backend is handled
    // after that wait, in the loop below.
    const auto listening = std::ranges::find_if(Backends(), [](TestBackend* backend) { return !!backend->server; });
    if (listening != Backends().end()) {
        (*listening)->server->Poll(wait);
    }
    for (TestBackend* backend : Backends()) {
        if (backend->server) {
            backend->server->Poll({});
            backend->RunPostponed();
        }
    }
}

} // namespace Orvane::Testing
