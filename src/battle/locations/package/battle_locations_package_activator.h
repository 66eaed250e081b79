#pragma once

#include "core/container/activator.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// Installs the configuration of locations and their modifiers, and names the blueprints that a location is loaded with.
class BattleLocationsPackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    AssetReference gameReference;
    AssetReference battleReference;

    ORVANE_FIELDS(gameReference, battleReference)
};

void RegisterBattleLocationsPackageTypes(Module& module);

} // namespace Orvane::Battle
