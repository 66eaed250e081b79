/*
 * Turns each friend action into a pair of mirrored event lists, one for the current player and one
 * for the other, and stores them together. The public functions differ just in the events they
 * build. StoreEventsAsync does the shared work: it loads both lists for their revisions, then
 * sends both sets of events with those revisions.
 */
#include "rules/friends/friend_list_operations.h"

#include "state/friends/friend_list_state.h"

namespace Orvane::Rules::FriendListOperations {

using State::FriendListState;
using State::MetaStoreSnapshot;
using State::StateKey;
using State::StateOwner;

namespace {

// The service is held by reference across both awaits, so it must outlive the task. The events are
// taken by value and moved into the request, so another attempt has to build them anew.
Task<> StoreEventsAsync(State::IMetaStoreService& metaStoreService, Core::UserId otherId, StoreEvents selfEvents,
                        StoreEvents otherEvents) {
    const StateKey selfKey{TypeOf<FriendListState>(), StateOwner::CurrentUser};
    const StateKey otherKey{TypeOf<FriendListState>(), StateOwner::ForUser(otherId)};
    const std::vector<MetaStoreSnapshot> snapshots = co_await metaStoreService.LoadAsync({selfKey, otherKey}, {});
    std::uint64_t selfRevision = 0;
    std::uint64_t otherRevision = 0;
    // The own list is asked for as CurrentUser, without a guid, so its snapshot is recognised as
    // the one that is not the other player's. This needs otherId to be someone else. A list
    // without a snapshot keeps revision 0.
    if (const auto self = std::ranges::find_if(
            snapshots, [&](const MetaStoreSnapshot& snapshot) { return snapshot.UserGuid != otherId.Guid; });
        self != snapshots.end()) {
        selfRevision = self->Revision;
    }
    if (const auto other = std::ranges::find(snapshots, otherId.Guid, &MetaStoreSnapshot::UserGuid);
        other != snapshots.end()) {
        otherRevision = other->Revision;
    }
    // Both tasks go in one call. Two separate calls could leave a friendship or request on one
    // side alone.
    co_await metaStoreService.StoreAsync({State::StoreTask{selfKey, selfRevision, std::move(selfEvents)},
                                          State::StoreTask{otherKey, otherRevision, std::move(otherEvents)}},
                                         {});
}

} // namespace

Task<> SendInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId) {
    // The backend may stamp the dates; the client never reads them.
    return StoreEventsAsync(metaStoreService, otherId, {State::OutgoingFriendRequestAddedEvent{.To = otherId}},
                            {State::IncomingFriendRequestAddedEvent{.From = selfId}});
}

// If A accepts B, A's list gains B and drops the request from B, while B's list gains A and drops
// the request to A.
Task<> AcceptInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId) {
    return StoreEventsAsync(
        metaStoreService, otherId,
        {State::FriendAddedEvent{.User = otherId}, State::IncomingFriendRequestRemovedEvent{.From = otherId}},
        {State::FriendAddedEvent{.User = selfId}, State::OutgoingFriendRequestRemovedEvent{.To = selfId}});
}

// Both directions are removed on both sides, so the caller need not know who sent the request.
Task<> CancelInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId) {
    return StoreEventsAsync(metaStoreService, otherId,
                            {State::IncomingFriendRequestRemovedEvent{.From = otherId},
                             State::OutgoingFriendRequestRemovedEvent{.To = otherId}},
                            {State::IncomingFriendRequestRemovedEvent{.From = selfId},
                             State::OutgoingFriendRequestRemovedEvent{.To = selfId}});
}

Task<> RemoveFriendAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId) {
    return StoreEventsAsync(metaStoreService, otherId, {State::FriendRemovedEvent{.User = otherId}},
                            {State::FriendRemovedEvent{.User = selfId}});
}

} // namespace Orvane::Rules::FriendListOperations
