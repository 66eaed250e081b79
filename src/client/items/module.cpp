/*
 * Adds the broken-item indicator and the durability analytics controller to a module in a single
 * call.
 */
#include "client/items/module.h"

#include "client/items/durability_analytics_controller.h"
#include "client/items/durability_indicator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client {

void RegisterItemWidgetTypes(Module& module) {
    module.Add<DurabilityIndicatorUIComponent, DurabilityAnalyticsController>();
}

} // namespace Orvane::Client
