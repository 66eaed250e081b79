/*
 * Adds the activator of the battle core package to the module it is handed.
 */
#include "battle/core/package/module.h"

#include "battle/core/package/battle_core_package_activator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterBattleCorePackageTypes(Module& module) {
    module.Add<BattleCorePackageActivator>();
}

} // namespace Orvane::Battle
