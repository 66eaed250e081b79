#pragma once

#include <optional>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"

// The values in which the client speaks to the meta store. A type goes over the wire as the GUID it is registered with.

namespace Orvane::State {

// Whose state is meant. The player named by their own id is not the same owner as CurrentUser.
struct StateOwner {
    bool IsCurrentUser = false;
    std::optional<Core::UserId> UserGuid;

    // Whoever is signed in.
    static const StateOwner CurrentUser;
    static constexpr StateOwner ForUser(Core::UserId userId) { return {.UserGuid = userId}; }

    bool operator==(const StateOwner&) const = default;
    std::string ToString() const;
};

inline constexpr StateOwner StateOwner::CurrentUser{.IsCurrentUser = true};

struct StateKey {
    Type StateType;
    StateOwner Owner;

    bool operator==(const StateKey&) const = default;
    std::string ToString() const;
};

// The events that one request sends for one state, in the order they were applied.
struct StoreTask {
    State::StateKey StateKey;
    std::uint64_t Revision = 0; // before the events
    StoreEvents Events;

    void Clear() { Events.clear(); }
    bool operator==(const StoreTask&) const = default;
    std::string ToString() const;
};

// One state as the backend returned it.
struct MetaStoreSnapshot {
    Type StateType;
    Guid UserGuid;
    Ref<IStoredState> Value;
    std::uint64_t Revision = 0;

    bool operator==(const MetaStoreSnapshot&) const = default;
    std::string ToString() const;
};

} // namespace Orvane::State
