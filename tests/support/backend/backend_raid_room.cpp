/*
 * Swaps the member's world when the players' agreed stage differs from its own.
 */
#include "support/backend/backend_raid_room.h"

namespace Orvane::Testing {

RaidRoomMember::RaidRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId stage)
    : RoomMember(rules, std::move(client), "Raid room member"), stage(stage) {
    Open(stage);
}

void RaidRoomMember::OnFrame() {
    const std::optional<Core::LocationId> next = Authority().AgreedStage();
    if (!next || *next == stage) {
        return;
    }
    // Leave works through the old authority, so it must precede Open.
    Leave();
    stage = *next;
    Open(stage);
}

} // namespace Orvane::Testing
