#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Model {

// The other players present in the current battle, as the relay shows them.
struct BattlePartyState final : IMutableState {
    OrderedSet<Relay::NetworkObjectId> Members;
};

// A member already present changes nothing.
struct BattlePartyMemberAddedEvent : EventSource<BattlePartyState> {
    Relay::NetworkObjectId ObjectId;

    void ApplyTo(BattlePartyState& state) const { state.Members.Add(ObjectId); }
};

struct BattlePartyMemberRemovedEvent : EventSource<BattlePartyState> {
    Relay::NetworkObjectId ObjectId;

    void ApplyTo(BattlePartyState& state) const { state.Members.Remove(ObjectId); }
};

namespace BattlePartyStateUtil {

inline bool HasMembers(const BattlePartyState& state) {
    return !state.Members.empty();
}

} // namespace BattlePartyStateUtil

} // namespace Orvane::Model
