#include "client/global_map/ranks/module.h"

#include "client/global_map/ranks/node_rank_analytics.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapRankTypes(Module& module) {
    module.Add<GlobalMapNodeRankAnalyticsController, GlobalMapLocationRankUpgradeRootUIComponent,
               GlobalMapLocationRankDowngradeNotificationRootUIComponent,
               GlobalMapLocationRankUpgradeNotificationRootUIComponent>();
}

} // namespace Orvane::Client::GlobalMap
