/*
 * Both ways in lead to the same registrations: ActivateAsync calls the static Install and has
 * nothing to wait for, while a caller that holds only a tree can use Install directly.
 */
#include "app/core_package_activator.h"

#include "configuration/packages/config_activators.h"
#include "core/startup/core_activators.h"
#include "core/store/bindings.h"

namespace Orvane::App {

void CorePackageActivator::Install(DependencyTree& tree) {
    Core::CodecRegistryActivator::Install(tree);
    EventSourcingActivator::Install(tree);
    tree.Register<Configuration::LoadConfigsActivator>("core");
    tree.Register<Core::MultiplayerTagsActivator>();
}

Task<> CorePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    return {};
}

} // namespace Orvane::App
