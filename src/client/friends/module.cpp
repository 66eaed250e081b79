#include "client/friends/module.h"

#include "client/friends/friends_analytics_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Friends {

void RegisterFriendTypes(Module& module) {
    module.Add<FriendsAnalyticsController>();
}

} // namespace Orvane::Client::Friends
