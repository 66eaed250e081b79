#pragma once

#include <string>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::State {

// One entry of the block list: the same user is the same entry, whatever name it was blocked under.
struct BlockedUser {
    Core::UserId UserId;
    std::string Name;

    bool operator==(const BlockedUser& other) const { return UserId == other.UserId; }
    auto operator<=>(const BlockedUser& other) const { return UserId <=> other.UserId; }
    std::size_t Hash() const { return UserId.Guid.Hash(); }
    std::string ToString() const;

    ORVANE_FIELDS(UserId, Name)
};

// Whom the player has blocked. The backend shares the vocabulary; the client neither loads nor changes it.
struct BlockListState final : IStoredState {
    OrderedSet<BlockedUser> Users;

    ORVANE_FIELDS(Users)
};

// A user already blocked keeps the name it was first blocked under.
struct UserBlockedEvent : EventSource<BlockListState> {
    Core::UserId User;
    std::string Name;

    ORVANE_FIELDS(User, Name)

    void ApplyTo(BlockListState& state) const { state.Users.Add({.UserId = User, .Name = Name}); }
};

struct UserUnblockedEvent : EventSource<BlockListState> {
    Core::UserId User;

    ORVANE_FIELDS(User)

    void ApplyTo(BlockListState& state) const { state.Users.Remove(BlockedUser{.UserId = User}); }
};

} // namespace Orvane::State
