/*
 * Adds the global map's two states to the given module; both are preferences states, so their
 * listed fields outlive a restart.
 */
#include "model/global_map/module.h"

#include "model/global_map/astral_tide_start_notification_state.h"
#include "model/global_map/selection_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Model {

void RegisterGlobalMapModelTypes(Module& module) {
    module.Add<GlobalMapSelectionState, AstralTideStartNotificationState>();
}

} // namespace Orvane::Model
