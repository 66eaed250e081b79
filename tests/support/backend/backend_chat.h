#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

class LoopbackRelay;

// The global chat in a room of a relay of its own, with a seat for each player who asks; the moderation of the chat,
// whose bans are told to everyone who has a seat; and the reports, which it takes and keeps.
class BackendChat final {
public:
    explicit BackendChat(TestBackend& backend);
    ~BackendChat();

    struct Report {
        Core::UserId Reporter;
        Core::UserId Target;
        std::string Comment;
    };

    // Takes the player's seat away, as a relay that lost the player would.
    void DropSeat(Core::UserId user);
    // Another member of the global chat's room, as a second client would be, joined and updated once.
    Ref<Relay::NetworkClient> JoinAnotherMember();
    // Tells everyone who has a seat that this user is banned from the chat, at this level.
    void Ban(Core::UserId banned, int level);

    std::vector<Report> Reports;
    std::vector<Core::UserId> Renamed;
    std::map<Core::UserId, Relay::ConnectionParameters> Seats;

private:
    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
};

} // namespace Orvane::Testing
