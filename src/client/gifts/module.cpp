/*
 * Adds the gift controller, the gift window and the reward pack view to the given module.
 */
#include "client/gifts/module.h"

#include "client/gifts/gifts.h"
#include "client/gifts/reward_pack.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Gifts {

void RegisterGiftTypes(Module& module) {
    module.Add<GiftController, GiftNotificationRootUIComponent, RewardPackUIComponent>();
}

} // namespace Orvane::Client::Gifts
