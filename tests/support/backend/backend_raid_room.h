#pragma once

#include "core/ids/ids.h"
#include "relay/network_client.h"
#include "support/backend/backend_room_member.h"

namespace Orvane::Testing {

// The member of a raid's room that computes its stages: the stage's rooms and units from its configuration, and once
// the room's players have all voted for the next stage, that stage's world in place of the last.
class RaidRoomMember final : public RoomMember {
public:
    RaidRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId stage);

    // The stage that its world computes.
    Core::LocationId Stage() const { return stage; }

private:
    void OnFrame() override;

    Core::LocationId stage;
};

} // namespace Orvane::Testing
