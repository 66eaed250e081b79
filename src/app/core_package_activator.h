#pragma once

#include "core/container/activator.h"

namespace Orvane::App {

// Installs what every other package builds on: the relay codecs, the store and the configuration package "core".
class CorePackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::App
