/*
 * Adds the battle pass state and its events to the module, each under a GUID of its own. The GUID
 * is written out and not derived from the type, so renaming a struct leaves it as it was.
 */
#include "state/battle_pass/module.h"

#include "platform/base/types/registry.h"
#include "state/battle_pass/battle_pass_state.h"

namespace Orvane::State {

void RegisterBattlePassStateTypes(Module& module) {
    // The state comes first, then the events in the order of their declarations; a new event needs
    // a GUID not yet used.
    module.Add<BattlePassState>("F565EF5A-4FEB-437C-AF8E-C643157A02A3");
    module.Add<BattlePassCurrentSeasonIdChangedEvent>("23162820-99F3-4754-9836-41DB76C12C2D");
    module.Add<BattlePassCurrentBattlePassIdChangedEvent>("AD4E325B-3944-4B87-A759-CBFE7F169E97");
    module.Add<BattlePassPremiumChangedEvent>("F9B851A2-37C6-4414-AC0E-D3AA1CA5C613");
    module.Add<BattlePassDayChangedEvent>("658632DB-9F69-4690-A5A1-6757A3431273");
    module.Add<BattlePassLevelChangedEvent>("BC9F0A7E-FAE7-45D0-BEC9-598932FB2996");
    module.Add<BattlePassExperienceChangedEvent>("489D4AF9-3EF9-41F7-92E8-7377BFCA55BF");
    module.Add<BattlePassFreeRewardsCollectedMaskChangedEvent>("531AC0A3-5AD7-498C-AE0D-A48E062DB07A");
    module.Add<BattlePassPremiumRewardsCollectedMaskChangedEvent>("A9936F51-2351-42D1-8B3D-C58C708C8ADD");
    module.Add<BattlePassResetEvent>("CF6B6882-4E9A-467C-83F0-BC2B9183E199");
}

} // namespace Orvane::State
