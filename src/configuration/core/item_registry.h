/*
 * Defines the common item row, its kinds and the registry that finds it by item id. Equality and
 * hash are written by hand because they cover only part of the fields.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Configuration {

// None is -1, so the real kinds count from 0: Resource is 0, Weapon 1 and Amulet 10. A kind
// inserted in the middle shifts the numbers of those after it.
enum class ItemType {
    None = -1,
    Resource,
    Weapon,
    Armor,
    Backpack,
    Belt,
    Consumable,
    Equipment,
    Tool,
    Currency,
    Ring,
    Amulet
};
ORVANE_ENUM(ItemType, None, Resource, Weapon, Armor, Backpack, Belt, Consumable, Equipment, Tool, Currency, Ring,
            Amulet)

// What every item has, whatever its kind.
struct ItemEntry {
    Core::FractionId Fraction;
    ItemType Type = ItemType::Resource;
    Core::ItemSubtypeId SubType;
    Core::ItemCategoryId Category;
    int Tier = 0;
    std::uint32_t StackSize = 0;
    std::uint32_t EquipmentContainerStackSize = 0;
    bool IsDurable = false;
    bool IsRarity = false;
    int MaxDurability = 0;

    ORVANE_FIELDS(Fraction, Type, SubType, Category, Tier, StackSize, EquipmentContainerStackSize, IsDurable, IsRarity,
                  MaxDurability)

    // The fraction and the subtype take no part in equality.
    bool operator==(const ItemEntry& other) const;
    // Covers the same fields as equality, so two items that differ only in fraction or subtype
    // share a hash.
    std::size_t Hash() const;
};

struct ItemRegistry final : UnmanagedConfigRegistry<Core::ItemId, ItemEntry> {};

} // namespace Orvane::Configuration

ORVANE_DESCRIBED_ONCE(Orvane::Configuration::ItemEntry)
