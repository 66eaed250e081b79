#include "client/global_map/ranks/module.h"

#include "client/global_map/ranks/node_rank_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapRankTypes(Module& module) {
    module.Add<GlobalMapNodeRankAnalyticsController>();
}

} // namespace Orvane::Client::GlobalMap
