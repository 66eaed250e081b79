/*
 * Adds the friend list's analytics controller and UI components to a module in a single call; a
 * new type of this kind has to join the list here.
 */
#include "client/friends/module.h"

#include "client/friends/friend_list_screen.h"
#include "client/friends/friends_analytics_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Friends {

void RegisterFriendTypes(Module& module) {
    module.Add<FriendsAnalyticsController, FriendListRootUIComponent, FriendListContainerUIComponent,
               FriendInviteContainerUIComponent, RecentPlayersContainerUIComponent, FriendListItemUIComponent,
               FriendInviteItemUIComponent, PlayerInfoUIComponent>();
}

} // namespace Orvane::Client::Friends
