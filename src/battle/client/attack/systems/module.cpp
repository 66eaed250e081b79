/*
 * Fills the shared system registry with the systems for targeting, attacking and advancing the
 * series, one call for each source file.
 */
#include "battle/client/attack/systems/module.h"

#include "battle/client/attack/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void RegisterPlayerAttackTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    AddPlayerTargetingSystems(systems);
    AddPlayerAttackSystems(systems);
    AddAttackSeriesAdvanceSystems(systems);
}

} // namespace Orvane::Battle
