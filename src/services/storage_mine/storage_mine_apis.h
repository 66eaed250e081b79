#pragma once

#include "core/container/activator.h"
#include "core/declarations.h"
#include "model/items/storage_mine_api.h"
#include "platform/base/random/random.h"

namespace Orvane::Configuration {
struct GeneratorConfigRegistry;
struct GeneratorGroupRegistry;
struct ItemRegistry;
} // namespace Orvane::Configuration

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Rules {
struct AltarDesiresRegistry;
class IItemCreationService;
class ILocationModifierGenerationService;
class IPlayerItems;
struct MineRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {

class ClusterConnector;
struct AnonymousConnector;

// One open at a time: a second one while the first is on its way is answered TooManyRequests, not queued.
class StorageMineApiGrpc final : public Model::IStorageMineApi {
public:
    Task<Rules::StorageMineOpenResult> OpenAsync(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank) override;

private:
    Need<ClusterConnector> connector;
    bool isOpening = false;

    ORVANE_FIELDS(connector)
};

// Rolls the mine's loot in the client, as the backend would, and changes nothing.
class EmbeddedStorageMineApi final : public Model::IStorageMineApi {
public:
    Task<Rules::StorageMineOpenResult> OpenAsync(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank) override;
    Rules::StorageMineOpenResult Open(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank);

private:
    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::MineRegistry> mineRegistry;
    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;
    Need<Configuration::GeneratorGroupRegistry> generatorGroupRegistry;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::AltarDesiresRegistry> altarDesiresRegistry;
    Need<Rules::ILocationModifierGenerationService> locationModifierGenerationService;
    Random random;

    ORVANE_FIELDS(store, timeProvider, playerItems, mineRegistry, generatorConfigRegistry, generatorGroupRegistry,
                  itemCreationService, itemRegistry, altarDesiresRegistry, locationModifierGenerationService)
};

// The embedded service in local play, the backend's otherwise.
class StorageMineServiceActivator final : public IDependencyActivator {
public:
    explicit StorageMineServiceActivator(Ref<AnonymousConnector> connector) : connector(std::move(connector)) {}

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<AnonymousConnector> connector;
};

} // namespace Orvane::Services
