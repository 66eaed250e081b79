/*
 * Declares two interchangeable implementations of the loot box interface and the activator that
 * chooses between them. One depends on the cluster connector and the other on the shared rule, and
 * both receive what they need as injected fields. The activator must run before the interface is
 * resolved, since it is what registers an implementation.
 */
#pragma once

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "model/rewards/lootbox_api.h"

namespace Orvane::Rules {
// Declared only by name, here and below, so that those who include this header do not depend on
// the rule or the connectors.
class ILootBoxService;
} // namespace Orvane::Rules

namespace Orvane::Services {

class ClusterConnector;
struct AnonymousConnector;

class LootBoxServiceApiGrpc final : public Model::ILootBoxServiceApi {
public:
    Task<Rules::LootBoxOpenResult> OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                                    std::string iconGuid) override;

private:
    Need<ClusterConnector> connector;

    ORVANE_FIELDS(connector)
};

// The shared rule, which changes the player's states itself.
class EmbeddedLootBoxServiceApi final : public Model::ILootBoxServiceApi {
public:
    Task<Rules::LootBoxOpenResult> OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                                    std::string iconGuid) override;

private:
    Need<Rules::ILootBoxService> service;

    ORVANE_FIELDS(service)
};

// The shared rule and its embedded service in local play, the backend's otherwise.
class LootBoxServiceActivator final : public IDependencyActivator {
public:
    // Takes its connector through the constructor, unlike the services above, and asks it whether
    // this is local play.
    explicit LootBoxServiceActivator(Ref<AnonymousConnector> connector) : connector(std::move(connector)) {}

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<AnonymousConnector> connector;
};

} // namespace Orvane::Services
