#include "client/final_chest/module.h"

#include "client/final_chest/final_container_open_analytics.h"
#include "client/final_chest/final_container_open_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::FinalChest {

void RegisterFinalChestTypes(Module& module) {
    module.Add<FinalContainerOpenController, FinalContainerOpenAnalyticsController>();
}

} // namespace Orvane::Client::FinalChest
