#pragma once

#include <cstdint>
#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The relay room of the battle the player is in, kept in the preferences so that the client can get back into it
// after a drop, a pause or a restart. The member key is kept encrypted.
struct ReconnectState final : IMutableState, IProtectedPrefsState {
    std::string Host;
    std::uint32_t Port = 0;
    std::uint64_t RoomId = 0;
    std::string Key;
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    bool IsInCustomParty = false;

    ORVANE_FIELDS(Host, Port, RoomId, Key, LocationId, LocationTier, LocationRank, IsInCustomParty)
};

struct ConnectedToBattleEvent : EventSource<ReconnectState> {
    std::string Host;
    std::uint32_t Port = 0;
    std::uint64_t RoomId = 0;
    std::string Key;
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    std::uint16_t ConnectionId = 0;

    void ApplyTo(ReconnectState& state) const {
        state.Host = Host;
        state.Port = Port;
        state.RoomId = RoomId;
        state.Key = Key;
        state.LocationId = LocationId;
        state.LocationTier = LocationTier;
        state.LocationRank = LocationRank;
    }
};

// The location stays, so that the player can be sent back to it; only the way into the room is forgotten.
struct DisconnectedFromBattleEvent : EventSource<ReconnectState> {
    void ApplyTo(ReconnectState& state) const {
        state.Host.clear();
        state.Key.clear();
        state.Port = 0;
        state.RoomId = 0;
    }
};

struct ReconnectPartyStateChangedEvent : EventSource<ReconnectState> {
    bool IsInParty = false;

    void ApplyTo(ReconnectState& state) const { state.IsInCustomParty = IsInParty; }
};

} // namespace Orvane::Model
