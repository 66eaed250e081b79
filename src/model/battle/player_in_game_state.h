#pragma once

#include "core/store/event_source.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Model {

// The relay object of the local player's unit. Empty before the first spawn, and kept after a battle.
struct PlayerInGameState final : IMutableState {
    Relay::NetworkObjectId Id;
};

struct PlayerNetworkObjectIdChangedEvent : EventSource<PlayerInGameState> {
    Relay::NetworkObjectId Id;

    void ApplyTo(PlayerInGameState& state) const { state.Id = Id; }
};

} // namespace Orvane::Model
