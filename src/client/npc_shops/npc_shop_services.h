#pragma once

#include "core/container/injected.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

// The requests of the NPC shops' screens. Each runs in a transaction of the meta store, so that the stored states are
// in step with the backend when it returns. A refusal comes back as its status; only a failed call throws.
namespace Orvane::Client::NpcShops {

// Gives a weapon the element of a smith's shop. While the tutorial makes the forge free, the change is made here and
// costs nothing.
class ClientBlacksmithService final : public virtual Object {
public:
    Task<Rules::ExchangeStatus> ForgeItemAsync(State::SlotReference reference, Core::NpcShopId shopId);

private:
    Need<Services::IBlacksmithServiceApi> service;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::ItemModifierElementalRegistry> elementalRegistry;
    Need<Rules::NpcShopBlacksmithRegistry> blacksmithRegistry;

    ORVANE_FIELDS(service, transactionOrchestrator, playerItems, elementalRegistry, blacksmithRegistry)
};

// Restores an item's durability at a repair shop, for energy of the shop and currency; free while the tutorial says so.
class ClientRepairService final : public virtual Object {
public:
    // `shopTier` is the shop's tier as the player has reached it.
    Task<Rules::ExchangeStatus> RepairItemAsync(Core::NpcShopId shopId, int shopTier, State::SlotReference reference);

private:
    Need<Services::IRepairServiceApi> serviceApi;
    Need<Rules::IPlayerItems> playerItems;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(serviceApi, playerItems, transactionOrchestrator, itemRegistry)
};

// Trades at an exchanger. Never free.
class ClientExchangeService final : public virtual Object {
public:
    // `count` is what the player receives of the row's item.
    Task<Rules::ExchangeResult> ExchangeItemsAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                   std::uint16_t exchangeIndex, std::uint32_t count);
    // Everything that the tab allows at this reputation level.
    Task<Rules::ExchangeResult> ExchangeAllAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                 int reputationLevel);

private:
    Need<Services::IExchangerServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(serviceApi, transactionOrchestrator)
};

} // namespace Orvane::Client::NpcShops
