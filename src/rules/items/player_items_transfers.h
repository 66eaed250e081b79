#pragma once

#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Rules {

// Items are taken in the order of the index, whatever their rank or wear. A player who has too few loses what they have
// and nothing is reported, so ask IsEnoughItems and IsEnoughCurrency first.
inline namespace PlayerItemsSpendExtensions {

// The currency first, then the items; a price of 0 dispatches nothing.
void Spend(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
           const Configuration::CurrencyItem& currency, const Configuration::ItemPrice& itemPrice);
void SpendCurrency(IStore& store, const Configuration::CurrencyItem& item);

void SpendItem(IPlayerContainers& containers, IPlayerItemIndex& index, Core::ItemId id, std::uint32_t amount);
void SpendItem(IPlayerContainers& containers, IPlayerItemIndex& index, const Configuration::ItemPrice& itemPrice);

// Pays every price `iterations` times.
void SpendItems(IPlayerContainers& containers, IPlayerItemIndex& index,
                std::span<const Configuration::ItemPrice> requiredItems, std::uint32_t iterations);
// The same, but the contexts that were touched are left for the caller to dispatch.
[[nodiscard]] std::vector<Ref<State::IStoreContainerUpdateContext>>
SpendItemsFromContainers(IPlayerContainers& containers, IPlayerItemIndex& index,
                         std::span<const Configuration::ItemPrice> requiredItems, std::uint32_t iterations);

} // namespace PlayerItemsSpendExtensions

struct RouteResult {
    State::ItemList SentToStorage;

    bool HasFitInInventory() const { return SentToStorage.empty(); }
};

inline namespace PlayerItemRouterExtensions {

// Fills stacks before empty slots, and the preset before the pockets. Gives the count that did not fit, which is also
// what it leaves in the item.
std::uint32_t RouteToInventory(IPlayerContainers& containers, State::Item& item);
// All that does not fit goes into one new storage element.
RouteResult RouteToInventoryOrStorage(IPlayerContainers& containers, const State::ItemList& newItems, int labelId,
                                      const std::string& label, const std::string& iconGuid);

void AddCurrency(IStore& store, Core::ItemId id, std::uint32_t amount);
// One event for each currency, in the order they first appear.
void AddCurrency(IStore& store, std::span<const Configuration::CurrencyItem> items);

} // namespace PlayerItemRouterExtensions

} // namespace Orvane::Rules
