#pragma once

#include "core/container/activator.h"
#include "model/user/user_storage.h"

namespace Orvane::Services {

class ClusterConnector;
struct AnonymousConnector;

// Stands under the static group's builder, and makes the player known to every service once a server is selected.
class EntrancePackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

class EntrancePackageServerSelectedActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

class NoServerAuthInstaller {
public:
    // Gives local play a player.
    static void Install(DependencyTree& tree);
};

class UserIdProviderActivator final : public ISingleDependencyActivator<Model::IUserIdProvider> {
public:
    Ref<Model::IUserIdProvider> Activate() override;

private:
    Need<Model::UserStorage> storage;

    ORVANE_FIELDS(storage)
};

// Asks the backend for the short key of this device, which the player can quote to support.
class DeviceMapActivator final : public IDependencyActivator {
public:
    // Defined when the key is known; in local play at once.
    class Completed final : public Data {};

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<ClusterConnector> clusterConnector;
    Need<Model::UserStorage> userStorage;

    ORVANE_FIELDS(clusterConnector, userStorage)
};

} // namespace Orvane::Services
