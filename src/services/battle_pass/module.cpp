/*
 * Adds the day controller to the module; the other battle pass classes are not added here.
 */
#include "services/battle_pass/module.h"

#include "platform/base/types/registry.h"
#include "services/battle_pass/battle_pass_day_controller.h"

namespace Orvane::Services {

void RegisterBattlePassServiceTypes(Module& module) {
    module.Add<BattlePassDayChangedSinceLastEnterGameController>();
}

} // namespace Orvane::Services
