/*
 * Registers the start-up steps of the client's battle package: loading its configs, extending the
 * unit blueprints and setting up input.
 */
#include "battle/client/bootstrap/battle_client_package_activator.h"

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/input/input_system_activator.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "configuration/packages/config_activators.h"
#include "core/container/injected.h"

namespace Orvane::Battle {

namespace {

// Adds DistanceToPlayer to the base of the unit blueprints. The targeting systems query for that
// component and would pass over units without it.
class BattleClientUnitBlueprintAppenderActivator final : public IUpdateDependencyActivator {
    void Activate() override { blueprints->AppendBase(Ecs::ArchetypeOf<DistanceToPlayer>()); }

    Need<UnitBlueprintComponents> blueprints;

    ORVANE_FIELDS(blueprints)
};

} // namespace

void BattleClientPackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("battle.client");
    tree.Register<BattleClientUnitBlueprintAppenderActivator>();
    InputSystemActivator::Install(tree);
}

// Registers at once and awaits nothing, so the cancellation source goes unused.
Task<> BattleClientPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    return {};
}

} // namespace Orvane::Battle
