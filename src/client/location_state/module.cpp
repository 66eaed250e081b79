/*
 * Hands this directory's component types to the module in a single call.
 */
#include "client/location_state/module.h"

#include "client/location_state/location_container_group.h"
#include "client/location_state/location_modifiers.h"
#include "client/location_state/location_progress.h"
#include "client/location_state/location_state_provider_activator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::LocationState {

void RegisterLocationStateTypes(Module& module) {
    // A new component with ORVANE_FIELDS belongs in this list. LocationRecordOwner, the activator
    // and the spawn restriction are absent: code constructs them directly with arguments.
    module.Add<UnitDiedLocationController, LocationContainerGroup, BoxInteractableObjectIdProvider,
               LocationProgressUIComponent, LocationKillToSpawnProgressUIComponent,
               LocationKillToSpawnNotificationRootUIComponent, LocationProgressQuestProvider, LocationProgressElement,
               KeyFlyAnimatorUIComponent, LocationModifiersUIComponent, LocationModifierContainerUIComponent,
               LocationModifierViewUIComponent, LocationModifierInfoTooltipNotificationRootUIComponent>();
}

} // namespace Orvane::Client::LocationState
