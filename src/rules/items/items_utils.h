#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/core/item_registry.h"
#include "core/ids/rarity_type.h"
#include "state/items/item.h"

namespace Orvane::Rules {

inline namespace ItemRegistryExtensions {

constexpr bool IsType(const Configuration::ItemEntry& entry, Configuration::ItemType type) {
    return entry.Type == type;
}

constexpr bool IsLevelItem(const Configuration::ItemEntry& entry) {
    return IsType(entry, Configuration::ItemType::Weapon) || IsType(entry, Configuration::ItemType::Armor);
}

constexpr bool IsJewelry(const Configuration::ItemEntry& entry) {
    return IsType(entry, Configuration::ItemType::Ring) || IsType(entry, Configuration::ItemType::Amulet);
}

constexpr bool IsLockable(const Configuration::ItemEntry& entry) {
    return IsLevelItem(entry) || IsJewelry(entry);
}

} // namespace ItemRegistryExtensions

inline namespace ItemsUtils {

// Cuts what exceeds its stack size into stacks, tops up the others from later items of their type, and drops what is
// left with no pieces.
void StackItems(State::ItemList& items, const Configuration::ItemRegistry& itemRegistry);

constexpr State::Item ToItem(const Configuration::CurrencyItem& source) {
    return {.Id = source.Id, .Count = source.Count};
}

constexpr State::Item ToItem(const Configuration::ItemPrice& source) {
    return {.Id = source.Id, .Count = source.Count};
}

// Nothing for a legendary item. A rarity between two grades counts as the higher one.
std::optional<Core::RarityType> TryGetNextItemRarity(const State::Item& item);

// False also for an item that the registry does not know.
bool IsCurrency(const State::Slot& item, const Configuration::ItemRegistry& itemRegistry);

} // namespace ItemsUtils

} // namespace Orvane::Rules
