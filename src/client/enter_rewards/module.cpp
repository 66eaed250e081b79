#include "client/enter_rewards/module.h"

#include "client/enter_rewards/enter_rewards_analytics.h"
#include "client/enter_rewards/enter_rewards_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::EnterRewards {

void RegisterEnterRewardsTypes(Module& module) {
    module.Add<EnterRewardsController, EnterRewardsAnalyticsController>();
}

} // namespace Orvane::Client::EnterRewards
