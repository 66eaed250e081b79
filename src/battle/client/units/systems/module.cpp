/*
 * Registers the client's unit code: scene components go into the module that is passed in, systems
 * into the registry that BattleSystems returns.
 */
#include "battle/client/units/systems/module.h"

#include "battle/client/units/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void RegisterClientUnitTypes(Module& module) {
    AddUnitClientControllers(module);

    SystemRegistry& systems = BattleSystems();
    AddUnitLogicSystems(systems);
    AddUnitPackSystems(systems);
    AddSwitchControlSystem(systems);
    AddBattlePartySystems(systems);
}

} // namespace Orvane::Battle
