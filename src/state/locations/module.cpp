/*
 * Ties the states kept about locations, and the events that change them, to fixed GUIDs in a
 * module's type registry. Three states are covered: the records of the locations, the highest
 * collected reward levels and the counts of shown task notifications. Each state is followed by
 * its own events.
 */
#include "state/locations/module.h"

#include "platform/base/types/registry.h"
#include "state/locations/location_rewards_state.h"
#include "state/locations/locations_state.h"

namespace Orvane::State {

// The GUIDs are all different, one for each type; a new event needs a line here with a GUID of its
// own.
void RegisterLocationStateTypes(Module& module) {
    module.Add<LocationsState>("6FAB2B8D-98F7-4E12-884F-83A6177CA5B9");
    module.Add<LocationContainerStateChangedEvent>("B832E036-7514-4AAF-AD61-423DFA2F4910");
    module.Add<LocationContainerOpenedEvent>("8A75D1F1-A1F8-40B5-B132-BD26E13292C2");
    module.Add<LocationContainerClosedEvent>("F6E65CBA-3432-4236-A65F-09005C5DAFA6");
    module.Add<LocationUnitDiedEvent>("4004211D-B5F3-4373-801B-0B4A47B16D10");
    module.Add<LocationResetEvent>("1A5FE775-C2CE-4E12-8057-EBEF83CDBD24");
    module.Add<LocationsMaxRewardLevelState>("7E3F921B-7991-471A-A190-3B8DC021D0F9");
    module.Add<LocationRewardCollectedEvent>("17D902C3-F023-48C6-A094-B247440CD781");
    module.Add<LocationTaskNotificationState>("143C8789-7F4F-4062-96F2-8375293F08D3");
    module.Add<ChestTaskNotificationShowCountChangedEvent>("9255690C-A935-4416-A8EE-A83B75400449");
    module.Add<KeyTaskNotificationShowCountChangedEvent>("DFCF1845-EFB2-47A1-9F5E-2E083D131FB5");
}

} // namespace Orvane::State
