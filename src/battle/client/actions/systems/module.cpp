/*
 * Puts the selection and state systems for player actions into the registry that BattleSystems()
 * returns.
 */
#include "battle/client/actions/systems/module.h"

#include "battle/client/actions/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void RegisterPlayerActionTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    AddActionSelectionSystems(systems);
    AddActionStateSystems(systems);
}

} // namespace Orvane::Battle
