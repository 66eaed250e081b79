/*
 * Constructs a named room member and opens the given location at once, with no separate start
 * call.
 */
#include "support/backend/backend_farm_room.h"

namespace Orvane::Testing {

FarmRoomMember::FarmRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId location)
    : RoomMember(rules, std::move(client), "Farm room member") {
    Open(location);
}

} // namespace Orvane::Testing
