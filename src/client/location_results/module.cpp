/*
 * Registers the components and controllers of the location results with a module in one call. The
 * types are template arguments, so their headers are included here; item_preview.h adds the full
 * type behind the cell's preview handle, which the scroll header only forward declares.
 */
#include "client/location_results/module.h"

#include "client/item_widgets/item_preview.h"
#include "client/location_results/activity_points_controllers.h"
#include "client/location_results/location_chest_indicator.h"
#include "client/location_results/location_result_scroll.h"
#include "client/location_results/location_results_screen.h"
#include "client/location_results/location_task_notification.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::LocationResults {

void RegisterLocationResultsTypes(Module& module) {
    module.Add<ActivityPointsClearController, LocationProgressRewardsController, LocationChestIndicatorUIComponent,
               LocationChestIndicatorRootUIComponent, LocationTaskNotificationRootUIComponent,
               LocationResultScrollElementUIComponent, LocationResultScrollUIComponent,
               LocationResultScrollUIComponentPlayableTrack, LocationResultScrollLineUIComponent,
               LocationResultsRootUIComponent>();
}

} // namespace Orvane::Client::LocationResults
