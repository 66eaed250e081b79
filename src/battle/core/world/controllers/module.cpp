/*
 * Makes known to the module the scene components that create a battle's world, fit it out for
 * local play and dispose of it on exit.
 */
#include "battle/core/world/controllers/module.h"

#include "battle/core/world/controllers/battle_exit.h"
#include "battle/core/world/controllers/world_setup.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterWorldControllerTypes(Module& module) {
    module.Add<EcsWorldProvider, RegistriesAuthoring, CalculationTagController,
               SwitchServerTimeSystemToEmbeddedController, BattleExitOrchestrator, DisposeWorldOnBattleExit>();
}

} // namespace Orvane::Battle
