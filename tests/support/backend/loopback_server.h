#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "services/grpc/metadata.h"
#include "services/grpc/rpc_exception.h"

namespace Orvane::Testing {

// PEM texts.
struct ServerCertificate {
    std::string Chain;
    std::string PrivateKey;
};

// A real gRPC server on the loopback interface that takes calls of any method, as bytes. It has no thread of its own:
// the listener hears of everything inside Poll.
class LoopbackServer {
public:
    using CallId = int;

    class Listener {
    public:
        virtual void OnOpened(CallId call, const std::string& path, Services::Metadata headers, std::string peer) = 0;
        virtual void OnMessage(CallId call, std::string message) = 0;
        virtual void OnClosed(CallId call) = 0;

    protected:
        ~Listener() = default;
    };

    // Port 0 takes a free one.
    LoopbackServer(Listener& listener, int port, const std::optional<ServerCertificate>& certificate);
    // Breaks every connection.
    ~LoopbackServer();

    int Port() const;

    // Waits at most that long for something to happen, then handles all that has.
    void Poll(std::chrono::microseconds wait);

    // Both do nothing for a call that has ended.
    void Send(CallId call, std::string message);
    void Finish(CallId call, Services::StatusCode status, std::string detail = {});

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

} // namespace Orvane::Testing
