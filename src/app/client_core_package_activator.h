#pragma once

#include "core/container/activator.h"

namespace Orvane::App {

// Installs the client's services into the static group: it only queues, and everything is built as its inputs allow.
class ClientCorePackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    static void Install(DependencyTree& tree);
    static void InstallStore(DependencyTree& tree);
    static void InstallEngine(DependencyTree& tree);
    static void InstallSceneLoad(DependencyTree& tree);
    static void InstallClient(DependencyTree& tree);
    static void InstallServer(DependencyTree& tree);
    static void InstallUI(DependencyTree& tree);
};

// The serializers of the configuration and of the store.
struct SerializationActivator {
    static void Install(DependencyTree& tree);
};

// The rules of a player's several classes.
struct MulticlassActivator {
    static void Install(DependencyTree& tree);
};

} // namespace Orvane::App
