#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/final_container_energy_service.h"
#include "rules/inventory/item_comparer.h"
#include "rules/locations/final_container/final_container_generator.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::EnergyKeys {

// Opens the final chest in local play: prices it by the location's modifiers, draws its rewards and only then takes
// keys or currency from the player's own store. Where the location's record is stored, the chest's container in it
// takes the rewards (or, for the draws that go to the storage, none) in the change that takes the price, and a chest
// that the record holds opened is not opened again.
class StubFinalContainerEnergyService final : public Model::IFinalContainerEnergyService {
public:
    Task<Rules::OpenResult> OpenDefaultAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenPremiumWithKeysAsync(Core::LocationId locationId, std::uint8_t tier,
                                                     std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenPremiumAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenWithAdsAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;

    // False, with what the spend lacked, when the player cannot pay.
    bool TrySpendPrice(Rules::FinalContainerOpenSourceType source, const Rules::FinalContainerPriceParameters& price,
                       Rules::OpenResult& result);
    bool TryWithdrawKeys(int price);

private:
    using Generate = Rules::OpenResult (Rules::FinalContainerGenerator::*)(const Rules::LocationModifierAttributes&,
                                                                           int, Random*);

    Rules::OpenResult OpenForKeys(Core::LocationId locationId, std::uint8_t tier, std::uint16_t rank, Generate generate,
                                  Rules::FinalContainerOpenSourceType source);
    bool WasOpened(Core::LocationId locationId) const;
    void StoreInTheChest(Core::LocationId locationId, Rules::OpenResult& result, bool withTheRewards);
    std::optional<Rules::FinalContainerPriceParameters> TryGetPrice(Core::LocationId locationId, std::uint8_t tier,
                                                                    std::uint16_t rank);
    Rules::LocationModifierAttributes RewardAttributes(Core::LocationId locationId, std::uint8_t tier,
                                                       std::uint16_t rank);

    Need<IStore> store;
    Need<Rules::ILocationModifierFinalContainerOpenPriceProvider> priceProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::FinalContainerGenerator> finalContainerGenerator;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::IItemComparer> itemComparer;

    ORVANE_FIELDS(store, priceProvider, timeProvider, finalContainerGenerator, energyKeysRegistry, locationRegistry,
                  itemComparer)
};

// Opens the final chest through the backend. The openings that cost keys or currency run as meta-store transactions,
// and so does an ad's where the backend puts the rewards into the chest's container of the location's stored record.
class ClientFinalContainerEnergyService final : public Model::IFinalContainerEnergyService {
public:
    Task<Rules::OpenResult> OpenDefaultAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenPremiumWithKeysAsync(Core::LocationId locationId, std::uint8_t tier,
                                                     std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenPremiumAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;
    Task<Rules::OpenResult> OpenWithAdsAsync(Core::LocationId locationId, std::uint8_t tier,
                                             std::uint16_t rank) override;

    enum class Method { OpenDefault, OpenPremiumWithKeys, OpenPremium, OpenWithAds };

private:
    Task<Rules::OpenResult> InTransaction(Method method, Core::LocationId locationId, std::uint8_t tier,
                                          std::uint16_t rank, std::vector<Type> statesToUpdate);
    Task<Rules::OpenResult> RequestAsync(Method method, Core::LocationId locationId, std::uint8_t tier,
                                         std::uint16_t rank);

    Need<Services::ClusterConnector> connector;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::LocationRegistry> locationRegistry;

    ORVANE_FIELDS(connector, transactionOrchestrator, locationRegistry)
};

} // namespace Orvane::Client::EnergyKeys
