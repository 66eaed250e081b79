#pragma once

#include "core/container/activator.h"
#include "core/container/dependency_tree.h"
#include "platform/base/async/task.h"

namespace Orvane::Battle {

// Installs what the local player's side of a battle needs at start-up.
class BattleClientPackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Battle
