#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

class LoopbackRelay;

// The farm rooms of the backend: each farm location is one shared room of a relay of its own, and every entry is a new
// seat in it. A player who dropped out gets their seat back.
class BackendFarmRooms final {
public:
    explicit BackendFarmRooms(TestBackend& backend);
    ~BackendFarmRooms();

    struct Entry {
        Core::UserId User;
        std::int32_t Location = 0;
        Relay::ConnectionParameters Seat;
    };

    // Every seat given out, oldest first.
    std::vector<Entry> Entries;

    // The relay of the rooms, started when it is first needed; a test seats a room's computing member there.
    LoopbackRelay& Relay();
    // The room of a farm location, made when it is first asked for.
    std::uint16_t RoomOf(std::int32_t location);

private:
    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
    // By location.
    std::map<std::int32_t, std::uint16_t> rooms;
};

} // namespace Orvane::Testing
