/*
 * Builds the friend list's services in the dependency tree: the updater is created from the locked
 * dependencies, registered beside the data service and the controller, and then started. The task
 * of Start is handed back, so activation lasts as long as that start does.
 */
#include "client/friends/friend_list_activator.h"

#include "client/friends/friend_list_controller.h"
#include "client/friends/friend_list_updater.h"
#include "services/another_users/another_users_data_service.h"

namespace Orvane::Client::Friends {

Task<> AnotherUsersDataServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const auto updater = MakeRef<FriendListUpdater>(store.Lock(), subscribeService.Lock(), userIdProvider.Lock());
    tree.Register(updater);
    tree.Register<Services::AnotherUsersDataService>(destroyTokenSource->Token());
    tree.Register<FriendListController>();
    return updater->Start();
}

} // namespace Orvane::Client::Friends
