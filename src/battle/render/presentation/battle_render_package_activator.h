#pragma once

#include "core/container/activator.h"

namespace Orvane::Battle {

// Installs what shows a battle into the group of a location scene: the package "battle.render", the look of units,
// the lookups of the screens and the warm-up's preloader.
class BattleRenderPackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Battle
