/*
 * Declares the two container steps that lead from package files to registries. The first provides
 * a loader, and the second uses whichever loader it is given to define the registries of one
 * package, reporting its progress meanwhile.
 */
#pragma once

#include "configuration/registry/config_data.h"
#include "configuration/registry/config_registry.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/activator.h"

namespace Orvane::Configuration {

// Defines the loader of local play, whose configuration has the version of the build.
class FileSystemConfigurationLoaderActivator final : public IDependencyActivator {
public:
    // Hands the tree to the loader as well, which may add a step of its own to it.
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<ConfigSerializer> serializer; // only waited for
    ORVANE_FIELDS(serializer)
};

// Defines every registry of one package:  tree.Register<LoadConfigsActivator>("battle.core");
class LoadConfigsActivator final : public IMultiDependencyAsyncActivator<IConfigRegistry>,
                                   public IDependencyActivatorProgress {
public:
    // Takes the loader by its interface, so local and other sources work alike.
    LoadConfigsActivator(std::string packageName, Ref<IConfigurationLoader> configsLoader,
                         Ref<ConfigSerializer> serializer);

    using IMultiDependencyAsyncActivator::ActivateAsync;
    Task<std::vector<Ref<IConfigRegistry>>> ActivateAsync(CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Configs"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.01f; }

private:
    ConfigPackage package;
    Ref<IConfigurationLoader> configsLoader;
    Ref<ConfigSerializer> serializer;
    // Goes from 0 to 1 in one step, after the registries are parsed.
    float progress = 0;
};

} // namespace Orvane::Configuration
