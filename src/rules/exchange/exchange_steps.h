#pragma once

#include "platform/base/collections/list.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/player_items_transfers.h"

// The steps that the exchange rules have in common.
namespace Orvane::Rules::ExchangeSteps {

// The first row of a configured list whose key has this number; null when there is none.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::* key, auto wanted) {
    return FindFirst(rows, [&](const Row& row) { return row.*key == static_cast<Key>(wanted); });
}

// Walks a table by type, rarity and tier; null when any level has no row for the item.
template <class TypeRow>
auto FindByTypeRarityAndTier(const std::vector<TypeRow>& table, const State::Item& item,
                             const Configuration::ItemEntry& definition) {
    using RarityRow = decltype(TypeRow::Rarities)::value_type;
    using TierRow = decltype(RarityRow::Tiers)::value_type;
    const TypeRow* type = FindRow(table, &TypeRow::ItemType, definition.Type);
    const RarityRow* rarity = type ? FindRow(type->Rarities, &RarityRow::Rarity, item.Rarity) : nullptr;
    return rarity ? FindRow(rarity->Tiers, &TierRow::Tier, definition.Tier) : nullptr;
}

// NoCurrency before NoResources.
ExchangeStatus CheckPrice(IPlayerItemIndex& index, const Configuration::CurrencyItem& currency,
                          std::span<const Configuration::ItemPrice> resources);
ExchangeStatus CheckPrice(IPlayerItemIndex& index, const Configuration::CurrencyItem& currency,
                          const Configuration::ItemPrice& resource);

// Puts a changed item back where it lies. Unlike ReplaceItem it does so also in a slot that takes nothing new, such as
// one of a broken backpack: the player has paid.
void WriteBack(IPlayerContainers& containers, State::SlotReference reference, const State::Item& item);

// Into the inventory, and the rest into a kit without a label. True when no kit was needed.
bool Deliver(IPlayerContainers& containers, const State::ItemList& items);
// The same for what is not a currency; a currency goes to the player's purse, never into a kit.
bool Deliver(IPlayerContainers& containers, IStore& store, const Configuration::ItemRegistry& registry,
             const State::ItemList& items);

} // namespace Orvane::Rules::ExchangeSteps
