#pragma once

#include <deque>
#include <set>

#include "core/ids/user_id.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The backend's end of the notification streams. What is sent to a user waits until they have a stream open, and a
// batch that a stream's client has not acknowledged when the stream ends goes again on their next stream, ahead of
// what has not been sent yet.
class BackendNotifications final : StreamHandler {
public:
    struct Notification {
        std::string TypeGuid;
        std::string Body;
    };

    explicit BackendNotifications(TestBackend& backend);

    void Send(Core::UserId user, Guid type, std::string json);
    void SendBatch(Core::UserId user, const std::vector<Notification>& notifications);
    void CloseStreams(Services::StatusCode status);

    int OpenStreams() const { return static_cast<int>(streams.size()); }
    // Whether the user has a stream open now.
    bool HasStream(Core::UserId user) const;
    // Whether every batch has been sent and acknowledged. What waits for a player who has never opened a stream, such
    // as the other side of a friend request, is not waited for.
    bool IsIdle() const;

    int Acknowledgments = 0;

private:
    struct Stream {
        BackendCall Call;
        Core::UserId User;
        // Sent and not acknowledged yet, oldest first: the client acknowledges batches in the order they came.
        std::deque<std::string> Unacknowledged;
        bool IsClosing = false;
    };

    void OnOpened(const BackendCall& call) override;
    void OnMessage(const BackendCall& call, const std::string& message) override;
    void OnClosed(const BackendCall& call) override;
    bool IsWaitingForClient(const BackendCall& call) const override;
    void Flush();

    TestBackend& backend;
    std::map<LoopbackServer::CallId, Stream> streams;
    std::map<Core::UserId, std::vector<std::string>> unsent;
    std::set<Core::UserId> connected;
};

} // namespace Orvane::Testing
