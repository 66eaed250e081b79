#pragma once

#include <vector>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// A request that is waiting for an answer: in the sender's Outgoing and in the receiver's Incoming.
struct FriendRequest {
    DateTime CreationDate;
    Core::UserId UserId;

    bool operator==(const FriendRequest&) const = default;

    ORVANE_FIELDS(CreationDate, UserId)
};

// A player's friends and friend requests. Every relation lives in both players' states, so the client changes them
// only through the backend, which writes both (FriendListOperations), and takes its own copy from the backend's
// notices.
struct FriendListState final : IObservableStoredState {
    // Not stored; the client checks the limits of the "ui" section instead.
    static constexpr int ContactLimit = 20;
    static constexpr int InviteLimit = 20;

    // In the order in which they were added.
    std::vector<Core::UserId> Contacts;
    std::vector<FriendRequest> Incoming;
    std::vector<FriendRequest> Outgoing;

    ORVANE_FIELDS(Contacts, Incoming, Outgoing)
};

struct FriendAddedEvent : StoredEventSource<FriendListState> {
    Core::UserId User;

    ORVANE_FIELDS(User)

    void ApplyTo(FriendListState& state) const;
};

struct FriendRemovedEvent : StoredEventSource<FriendListState> {
    Core::UserId User;

    ORVANE_FIELDS(User)

    void ApplyTo(FriendListState& state) const;
};

// Appended even when the sender is listed already.
struct IncomingFriendRequestAddedEvent : StoredEventSource<FriendListState> {
    Core::UserId From;
    DateTime CreationDate;

    ORVANE_FIELDS(From, CreationDate)

    void ApplyTo(FriendListState& state) const {
        state.Incoming.push_back({.CreationDate = CreationDate, .UserId = From});
    }
};

// Every request of that sender.
struct IncomingFriendRequestRemovedEvent : StoredEventSource<FriendListState> {
    Core::UserId From;

    ORVANE_FIELDS(From)

    void ApplyTo(FriendListState& state) const;
};

struct OutgoingFriendRequestAddedEvent : StoredEventSource<FriendListState> {
    Core::UserId To;
    DateTime CreationDate;

    ORVANE_FIELDS(To, CreationDate)

    void ApplyTo(FriendListState& state) const {
        state.Outgoing.push_back({.CreationDate = CreationDate, .UserId = To});
    }
};

struct OutgoingFriendRequestRemovedEvent : StoredEventSource<FriendListState> {
    Core::UserId To;

    ORVANE_FIELDS(To)

    void ApplyTo(FriendListState& state) const;
};

// The numbers of the backend's error table, so that a refusal of a friend operation reads as one directly.
enum class FriendListError : std::int32_t {
    None = 0,
    ContactsLimitReached = 2000,
    InviteLimitReached = 2001,
    AlreadyInFriends = 2002,
    AlreadyInvited = 2003,
    FailedToAddOrInvite = 2004,
};

} // namespace Orvane::State
