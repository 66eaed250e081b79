/*
 * Registers the services of the battle core in a dependency tree. Install does all the work and is
 * static, so it can also be called without going through an activation.
 */
#include "battle/core/package/battle_core_package_activator.h"

#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "configuration/packages/config_activators.h"
#include "rules/items/item_creation_service_activator.h"

namespace Orvane::Battle {

void BattleCorePackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("battle.core");
    tree.Register<EcsWorldInitializer>();
    tree.Register(MakeRef<UnitBlueprintComponents>());
    Rules::ItemCreationServiceActivator::Install(tree);
}

// Installation is synchronous: everything is registered by the time this returns.
Task<> BattleCorePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    return {};
}

} // namespace Orvane::Battle
