#pragma once

#include "core/container/activator.h"

namespace Orvane::Battle {

// Installs what every battle needs: its configuration, the blueprint lists, the maker of worlds and that of items.
class BattleCorePackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Battle
