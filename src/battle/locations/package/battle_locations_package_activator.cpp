/*
 * Fills a dependency tree with what locations need in battle. Install registers the configuration,
 * the global map and the modifiers, and ActivateAsync adds to them the two references held by the
 * activator itself.
 */
#include "battle/locations/package/battle_locations_package_activator.h"

#include "battle/locations/scene/location_loading.h"
#include "configuration/packages/config_activators.h"
#include "platform/base/types/registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/maze/maze_registry.h"

namespace Orvane::Battle {

// Static, so it cannot reach the two references: a tree filled by this call alone lacks them.
void BattleLocationsPackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("battle.locations");
    tree.Register<Rules::GlobalMapProvider>();
    Rules::LocationModifierActivator::Install(tree);
}

Task<> BattleLocationsPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    tree.Register(MakeRef<GameGroupReference>(gameReference));
    tree.Register(MakeRef<BattleGroupReference>(battleReference));
    // Everything is registered by now and nothing is awaited, so the cancellation source goes
    // unused.
    return {};
}

void RegisterBattleLocationsPackageTypes(Module& module) {
    module.Add<BattleLocationsPackageActivator>();
}

} // namespace Orvane::Battle
