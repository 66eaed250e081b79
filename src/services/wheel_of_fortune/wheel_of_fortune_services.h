#pragma once

#include <string>

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "rules/rewards/open_results.h"

// A turn of the wheel of fortune: one item drawn from the contents of a lootbox, put into the player's containers. The
// services take no price; the wheel's screen asks for a rewarded ad first.
namespace Orvane::Rules {
class WheelOfFortuneService;
}

namespace Orvane::Services {

struct AnonymousConnector;
class ClusterConnector;
class IMetaStoreTransactionOrchestrator;

// `labelId` and `iconGuid` name the storage element that takes what does not fit into the inventory.
class IWheelOfFortuneServiceApi : public virtual Object {
public:
    virtual Task<Rules::LootBoxOpenResult> GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                           std::string iconGuid) = 0;
};

// The backend's wheel. It reuses the lootbox's messages, leaves the count out and ignores the altars.
class WheelOfFortuneServiceApiGrpc final : public IWheelOfFortuneServiceApi {
public:
    explicit WheelOfFortuneServiceApiGrpc(Ref<ClusterConnector> connector);

    Task<Rules::LootBoxOpenResult> GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                   std::string iconGuid) override;

private:
    Ref<ClusterConnector> connector;
};

// Local play: the shared rule draws and hands over at once.
class EmbeddedWheelOfFortuneServiceApi final : public IWheelOfFortuneServiceApi {
public:
    explicit EmbeddedWheelOfFortuneServiceApi(Ref<Rules::WheelOfFortuneService> service);

    Task<Rules::LootBoxOpenResult> GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                   std::string iconGuid) override;

private:
    Ref<Rules::WheelOfFortuneService> service;
};

// What the screens call: each turn is one meta-store transaction, which reloads the containers when the backend's
// change notices are late.
class ClientWheelOfFortuneService final : public virtual Object {
public:
    ClientWheelOfFortuneService(Ref<IWheelOfFortuneServiceApi> api,
                                Ref<IMetaStoreTransactionOrchestrator> transactionOrchestrator);

    Task<Rules::LootBoxOpenResult> GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId, std::string iconGuid);

private:
    Ref<IWheelOfFortuneServiceApi> api;
    Ref<IMetaStoreTransactionOrchestrator> transactionOrchestrator;
};

// Registers the client service with the embedded or the online wheel.
class WheelOfFortuneServiceActivator final : public IDependencyActivator {
public:
    explicit WheelOfFortuneServiceActivator(Ref<AnonymousConnector> connector);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<AnonymousConnector> connector;
};

} // namespace Orvane::Services
