/*
 * Adds the global map types and the entrance fee types to a module, each under its own GUID
 * string. The two groups belong to two separate states, and each state comes ahead of the events
 * that change it. The strings are literals, so they stay the same when a type is renamed.
 */
#include "state/global_map/module.h"

#include "platform/base/types/registry.h"
#include "state/global_map/global_map_state.h"
#include "state/global_map/location_enter_price_state.h"

namespace Orvane::State {

void RegisterGlobalMapStateTypes(Module& module) {
    module.Add<GlobalMapState>("2AD023B9-2C7B-4E97-B217-1E861B4718E7");
    module.Add<GlobalMapLocationVisitedEvent>("FCE1763E-D63C-48DE-BC13-CBCBB5C1DCD7");
    module.Add<NodeInitEvent>("5236E3C7-F600-4E55-B23C-0AD5BEDFE91A");
    module.Add<NodeEnabledEvent>("A6DFF14E-229F-44D8-B523-8C029F76CE9F");
    module.Add<NodeUnlockedEvent>("6CF10803-C480-4235-BBD4-6DF0294224C5");
    module.Add<NodeSoloModeUnlockedEvent>("D48F59BE-093E-49AF-A77E-075B8C39AD6D");
    module.Add<NodeRewardVariantIndexChangedEvent>("5FC34931-BBA5-4EAA-8984-6EA8D7659BA6");
    module.Add<NodeFogDisabledEvent>("39E1D15F-CEFB-4FEF-8932-1AE3493659FF");
    module.Add<NodeRankChangedEvent>("8CA4F9D9-E303-42DC-AB33-C0993198476C");

    // Fees are not part of GlobalMapState: setting or consuming one changes no node and no visit
    // count.
    module.Add<LocationEnterPriceState>("FA8A7417-5B3A-4D9C-B988-3932E3093CA3");
    module.Add<SetEntranceFeeEvent>("AE975905-4D33-4454-A157-C39C886C34CE");
    module.Add<SetMazeEntranceFeeEvent>("DFAF2830-669C-46C2-877C-E7991EE4BB28");
    module.Add<ConsumeEntranceFeeEvent>("C88DF73F-2E78-4410-AA9B-95DBCA6CA259");
    module.Add<ConsumeMazeEntranceFeeEvent>("35A809FC-9340-48A6-AF4B-5D8FEC14D220");
}

} // namespace Orvane::State
