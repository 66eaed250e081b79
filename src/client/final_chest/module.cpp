#include "client/final_chest/module.h"

#include "client/final_chest/final_container_open_analytics.h"
#include "client/final_chest/final_container_open_controller.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/final_chest/final_container_open_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::FinalChest {

void RegisterFinalChestTypes(Module& module) {
    module.Add<FinalContainerOpenController, FinalContainerOpenAnalyticsController>();
    module.Add<FinalContainerOpenRootUIComponent, FinalContainerOpenPreviewUIComponent,
               FinalContainerRankBonusesTooltipsContainerUIComponent, FinalContainerAstralTideDescriptionUIComponent>();
}

} // namespace Orvane::Client::FinalChest
