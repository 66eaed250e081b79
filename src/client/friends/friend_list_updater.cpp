/*
 * Follows the player's stored friend list and puts each reported copy into the store.
 */
#include "client/friends/friend_list_updater.h"

#include "state/friends/friend_list_state.h"

namespace Orvane::Client::Friends {

Task<> FriendListUpdater::Start() {
    return subscribeService->SubscribeAsync(userIdProvider->GetUserId(), {TypeOf<State::FriendListState>()},
                                            {this, &FriendListUpdater::UpdateFriendList});
}

Task<> FriendListUpdater::UpdateFriendList(Core::UserId, const Ref<IStoredState>& data) {
    // The incoming list goes in one revision above the one it replaces: 4 becomes 5.
    const std::uint64_t revision = store->GetSnapshot<State::FriendListState>().Revision;
    store->Dispatch(InitializeState(data, revision + 1));
    return {};
}

} // namespace Orvane::Client::Friends
