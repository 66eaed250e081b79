#include "client/analytics/module.h"

#include "client/analytics/performance_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Analytics {

void RegisterAnalyticsTypes(Module& module) {
    module.Add<PerformanceAnalyticsController>();
}

} // namespace Orvane::Client::Analytics
