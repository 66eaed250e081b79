#include "state/locations/module.h"

#include "platform/base/types/registry.h"
#include "state/locations/locations_state.h"

namespace Orvane::State {

void RegisterLocationStateTypes(Module& module) {
    module.Add<LocationsState>("6FAB2B8D-98F7-4E12-884F-83A6177CA5B9");
    module.Add<LocationContainerStateChangedEvent>("B832E036-7514-4AAF-AD61-423DFA2F4910");
    module.Add<LocationContainerOpenedEvent>("8A75D1F1-A1F8-40B5-B132-BD26E13292C2");
    module.Add<LocationContainerClosedEvent>("F6E65CBA-3432-4236-A65F-09005C5DAFA6");
    module.Add<LocationUnitDiedEvent>("4004211D-B5F3-4373-801B-0B4A47B16D10");
    module.Add<LocationResetEvent>("1A5FE775-C2CE-4E12-8057-EBEF83CDBD24");
}

} // namespace Orvane::State
