/*
 * Queues notification batches per user and streams them to the clients that are connected. A batch
 * moves from unsent to a stream's Unacknowledged list when Flush sends it, leaves that list when a
 * client message acknowledges it, and goes back to the front of unsent if the stream closes first.
 * Flush runs whenever a batch may have become deliverable: on a new batch, an opened stream or a
 * batch returned by a closed one.
 */
#include "support/backend/backend_notifications.h"

#include <utility>

#include "services/contracts/meta.news.systemmessages.service.pb.h"
#include "services/contracts/system.notification.public.pb.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace wire = system_::notification::public_;

BackendNotifications::BackendNotifications(TestBackend& backend) : backend(backend) {
    backend.ServeStream(wire::NotificationPublicService::GetNotifications, *this);
    // The operators' messages that are running now: none, unless a test sends one as a notification.
    backend.Serve(meta::news::systemmessages::public_::SystemPlayerMessagesPublicService::GetActiveSystemMessages,
                  [](const auto&, const BackendCall&) {
                      return meta::news::systemmessages::public_::GetActiveSystemMessagesResponse();
                  });
}

void BackendNotifications::Send(Core::UserId user, Guid type, std::string json) {
    SendBatch(user, {{type.ToByteString(), std::move(json)}});
}

// The whole list becomes one serialized message, so the client acknowledges it once, however many
// notifications it holds.
void BackendNotifications::SendBatch(Core::UserId user, const std::vector<Notification>& notifications) {
    wire::GetNotificationsResponse batch;
    for (const auto& [typeGuid, body] : notifications) {
        wire::Notification& added = *batch.add_notifications();
        added.set_typeguid(typeGuid);
        added.set_body(body);
    }
    unsent[user].push_back(batch.SerializeAsString());
    Flush();
}

void BackendNotifications::CloseStreams(Services::StatusCode status) {
    for (auto& [id, stream] : streams) {
        // Set before the call is finished, so that Flush puts no new batch on a stream that is
        // ending. The entry itself stays until OnClosed extracts it.
        stream.IsClosing = true;
        backend.Finish(stream.Call, status);
    }
}

// Nothing is removed from connected, so a user whose stream has closed still counts: a batch
// queued for them keeps this false until they reconnect and acknowledge it.
bool BackendNotifications::IsIdle() const {
    const bool awaited =
        std::ranges::any_of(unsent, [this](const auto& waiting) { return connected.contains(waiting.first); });
    return !awaited &&
           std::ranges::all_of(streams, [](const auto& open) { return open.second.Unacknowledged.empty(); });
}

bool BackendNotifications::HasStream(Core::UserId user) const {
    return std::ranges::any_of(streams, [&](const auto& open) { return open.second.User == user; });
}

void BackendNotifications::OnOpened(const BackendCall& call) {
    const auto user = backend.Get<BackendUsers>().FindUser(call);
    if (!user) {
        backend.Finish(call, Services::StatusCode::Unauthenticated);
        return;
    }
    streams.emplace(call.Id, Stream{call, *user});
    connected.insert(*user);
    Flush();
}

// The message's content is not read; one message acknowledges the oldest batch. With A and B
// outstanding, it leaves B.
void BackendNotifications::OnMessage(const BackendCall& call, const std::string&) {
    std::deque<std::string>& waiting = streams.at(call.Id).Unacknowledged;
    if (!waiting.empty()) {
        waiting.pop_front();
    }
    ++Acknowledgments;
}

void BackendNotifications::OnClosed(const BackendCall& call) {
    // A call refused before it was a stream, as one without a signed-in user, closes with nothing to keep.
    auto node = streams.extract(call.Id);
    if (node.empty()) {
        return;
    }
    Stream closed = std::move(node.mapped());
    if (closed.Unacknowledged.empty()) {
        return;
    }
    std::vector<std::string>& waiting = unsent[closed.User];
    // With A and B unacknowledged and C unsent, the queue becomes A, B, C, which keeps the order
    // they were queued in.
    waiting.insert(waiting.begin(), std::make_move_iterator(closed.Unacknowledged.begin()),
                   std::make_move_iterator(closed.Unacknowledged.end()));
    Flush();
}

bool BackendNotifications::IsWaitingForClient(const BackendCall& call) const {
    const auto found = streams.find(call.Id);
    return found == streams.end() || found->second.IsClosing || !found->second.Unacknowledged.empty();
}

void BackendNotifications::Flush() {
    for (auto& [id, stream] : streams) {
        if (stream.IsClosing || !unsent.contains(stream.User)) {
            continue;
        }
        // Taking the queue out of the map gives a user with two open streams each batch just once,
        // on the first stream by call id that is not closing.
        const auto batches = unsent.extract(stream.User);
        for (std::string& batch : batches.mapped()) {
            backend.Send(stream.Call, batch);
            stream.Unacknowledged.push_back(std::move(batch));
        }
    }
}

} // namespace Orvane::Testing
