#pragma once

#include <vector>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "core/store/state.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

// The stored states of one other player that the client holds, one object to a type. Equal maps have equal revisions:
// every update raises it, also one that changes nothing.
struct AnotherUserStateMap {
    std::uint64_t Revision = 0;
    OrderedMap<Type, Ref<IMutableState>> Map;

    bool operator==(const AnotherUserStateMap& other) const { return Revision == other.Revision; }
    std::size_t Hash() const { return static_cast<std::uint32_t>(Revision); }

    template <class T>
    bool TryGetSnapshot(Snapshot<T>& snapshot) const {
        const Ref<IMutableState>* found = Map.Find(TypeOf<T>());
        if (!found) {
            snapshot = {};
            return false;
        }
        snapshot = {.Revision = Revision, .State = Ref<T>(static_cast<T*>(found->Get()))};
        return true;
    }
};

// Other players whom a screen shows: friends, requesters, players on a leaderboard. Never leaves the client.
struct AnotherUsersState final : IMutableState {
    OrderedMap<Core::UserId, AnotherUserStateMap> Data;
};

// A state without an object has no type to be kept under, and changes nothing.
struct AnotherUserUpdatedEvent : EventSource<AnotherUsersState> {
    Core::UserId UserId;
    Ref<IMutableState> State;

    void ApplyTo(AnotherUsersState& state) const;
};

struct AnotherUserRemovedEvent : EventSource<AnotherUsersState> {
    Core::UserId UserId;

    void ApplyTo(AnotherUsersState& state) const { state.Data.Remove(UserId); }
};

namespace AnotherUsersStateExtension {

// The states that the holders of other players ask for.
const std::vector<Type>& StateTypes();

// Shared: readers must not change it. A type without a default of its own gets a new object, kept from then on.
Ref<IMutableState> GetDefault(Type stateType);

// The user's state at the map's revision, or the default at revision 0.
template <class T>
Snapshot<T> GetOrDefault(const AnotherUsersState* state, Core::UserId userId) {
    if (state) {
        if (const AnotherUserStateMap* user = state->Data.Find(userId)) {
            Snapshot<T> snapshot;
            if (user->TryGetSnapshot(snapshot)) {
                return snapshot;
            }
        }
    }
    return {.Revision = 0, .State = Ref<T>(static_cast<T*>(GetDefault(TypeOf<T>()).Get()))};
}

template <class T>
Snapshot<T> GetOrDefault(const Snapshot<AnotherUsersState>& state, Core::UserId userId) {
    return GetOrDefault<T>(state.State.Get(), userId);
}

} // namespace AnotherUsersStateExtension

} // namespace Orvane::Model
