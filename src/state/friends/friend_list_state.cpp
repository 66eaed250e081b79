/*
 * Changes the contact and request lists of a player. Contacts hold a user at most once, while
 * requests may repeat.
 */
#include "state/friends/friend_list_state.h"

#include <algorithm>

namespace Orvane::State {

namespace {

// Erases each match, not just the first, because the added events append without looking for an
// earlier request.
void RemoveRequestsOf(std::vector<FriendRequest>& requests, Core::UserId user) {
    std::erase_if(requests, [&](const FriendRequest& request) { return request.UserId == user; });
}

} // namespace

void FriendAddedEvent::ApplyTo(FriendListState& state) const {
    // A friend added again keeps the old place in the order.
    if (std::ranges::find(state.Contacts, User) == state.Contacts.end()) {
        state.Contacts.push_back(User);
    }
}

void FriendRemovedEvent::ApplyTo(FriendListState& state) const {
    if (const auto found = std::ranges::find(state.Contacts, User); found != state.Contacts.end()) {
        state.Contacts.erase(found);
    }
}

void IncomingFriendRequestRemovedEvent::ApplyTo(FriendListState& state) const {
    RemoveRequestsOf(state.Incoming, From);
}

void OutgoingFriendRequestRemovedEvent::ApplyTo(FriendListState& state) const {
    RemoveRequestsOf(state.Outgoing, To);
}

} // namespace Orvane::State
