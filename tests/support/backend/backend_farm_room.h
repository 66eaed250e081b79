#pragma once

#include "core/ids/ids.h"
#include "relay/network_client.h"
#include "support/backend/backend_room_member.h"

namespace Orvane::Testing {

// The member of a farm's room that computes its shared world: the farm's rooms from its configuration, with their
// mines and units, which every player of the room sees.
class FarmRoomMember final : public RoomMember {
public:
    FarmRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId location);
};

} // namespace Orvane::Testing
