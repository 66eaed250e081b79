/*
 * Hands the shared battle registry first to the ally spawn systems, then to the ally unit systems.
 */
#include "battle/core/allies/systems/module.h"

#include "battle/core/allies/systems/registration.h"

namespace Orvane::Battle {

void RegisterAllyTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    AddAllySpawnSystems(systems);
    AddAllyUnitSystems(systems);
}

} // namespace Orvane::Battle
