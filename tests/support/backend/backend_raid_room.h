#pragma once

#include <cstddef>

#include "core/ids/ids.h"
#include "relay/network_client.h"
#include "support/backend/backend_room_member.h"

namespace Orvane::Testing {

// The member of a raid's room that computes its shared world, stage by stage: the stage's rooms from its
// configuration, with their units and mines, and the final chest of each player once the stage is won. When every
// player of the room has voted for the way on, it leaves the stage's world and opens the next.
class RaidRoomMember final : public RoomMember {
public:
    RaidRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId location);

    // The stage that its world computes.
    Core::LocationId Stage() const { return stage; }

    // From now on, the foes that a stage counts fall as soon as this many players stand in it, on each stage: for a
    // road whose story begins where the fights have been won. Their deaths are the game's own, so the stage is won by
    // its own rules.
    void FellTheFoesOnceThereAre(int players) { fellingFor = players; }

private:
    void OnFrame() override;
    void FellTheFoes() const;

    Core::LocationId stage;
    int fellingFor = 0;
};

} // namespace Orvane::Testing
