/*
 * Holds the price tables for repair, rarity extraction and modifier rerolls. A price is found by
 * walking nested lists, starting with the item type: repair then goes straight to the tier, while
 * extraction and rerolls go by rarity and then tier. Settings that apply to a whole table, such as
 * CostIncreaseCoef and NewModifierCount, sit in the entry at the top.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/core/item_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "state/items/item.h"

// The prices that are the same in every shop, by the type, rarity and tier of the item. Each registry has one entry,
// and in every list the first row with the wanted key counts.
namespace Orvane::Rules {

// An item with 3 missing segments and an EnergyCount of 2 uses 6 energy. CurrencyCost is 16 bits
// wide, so 65535 is its limit.
struct RepairItemTierConfig {
    int ItemTier = 0;
    int EnergyCount = 0;            // for each missing segment
    std::uint16_t CurrencyCost = 0; // of a full repair at level 0

    ORVANE_FIELDS(ItemTier, EnergyCount, CurrencyCost)

    bool operator==(const RepairItemTierConfig&) const = default;
};

struct RepairItemTypesConfig {
    Configuration::ItemType ItemType{};
    std::vector<RepairItemTierConfig> Tiers;

    ORVANE_FIELDS(ItemType, Tiers)
};

struct ItemsRepairEntry {
    float CostIncreaseCoef = 0; // for each level of the item
    std::vector<RepairItemTypesConfig> ItemTypes;

    ORVANE_FIELDS(CostIncreaseCoef, ItemTypes)
};

struct ItemsRepairRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ItemsRepairEntry> {};

struct ExtractionResultConfig {
    // A full State::Item, so a row can set the rank and modifiers of the result as well as its id.
    State::Item ResultItem;
    int CountPerLevelInterval = 0;
    int LevelInterval = 0;
    int StartLevelForBonus = 0;

    ORVANE_FIELDS(ResultItem, CountPerLevelInterval, LevelInterval, StartLevelForBonus)
};

// Both outcomes have a result of their own, so a failed extraction can yield something too.
struct RarityExtractionConfig {
    // Unsigned, unlike the int tier of a repair row; in a mixed comparison a negative int would
    // turn into a large number.
    std::uint32_t Tier = 0;
    float Chance = 0;
    float ChancePerItemLevel = 0;
    Configuration::CurrencyItem ExtractionCurrency;
    ExtractionResultConfig Success;
    ExtractionResultConfig Fail;

    ORVANE_FIELDS(Tier, Chance, ChancePerItemLevel, ExtractionCurrency, Success, Fail)
};

struct RarityToTierExtractionConfig {
    Core::RarityType Rarity{};
    std::vector<RarityExtractionConfig> Tiers;

    ORVANE_FIELDS(Rarity, Tiers)
};

struct RarityToTypeExtractionConfig {
    Configuration::ItemType ItemType{};
    std::vector<RarityToTierExtractionConfig> Rarities;

    ORVANE_FIELDS(ItemType, Rarities)
};

struct RarityExtractionEntry {
    std::vector<RarityToTypeExtractionConfig> Extractions;

    ORVANE_FIELDS(Extractions)
};

struct RarityExtractionRegistry final : Configuration::ConfigRegistry<Core::ConfigId, RarityExtractionEntry> {};

// Two rows are equal only if the tier and both costs are.
struct RerollConfig {
    std::uint32_t Tier = 0;
    Configuration::CurrencyItem RequiredCurrency;
    Configuration::ItemPrice RequiredEssence;

    ORVANE_FIELDS(Tier, RequiredCurrency, RequiredEssence)

    bool operator==(const RerollConfig&) const = default;
};

// Part of the reroll table; extraction has RarityToTierExtractionConfig at the same level.
struct RarityToTierConfig {
    Core::RarityType Rarity{};
    std::vector<RerollConfig> Tiers;

    ORVANE_FIELDS(Rarity, Tiers)
};

struct TypeToRarityConfig {
    Configuration::ItemType ItemType{};
    std::vector<RarityToTierConfig> Rarities;

    ORVANE_FIELDS(ItemType, Rarities)
};

struct RerollModifierEntry {
    std::vector<TypeToRarityConfig> Rerolls;
    int NewModifierCount = 0;

    ORVANE_FIELDS(Rerolls, NewModifierCount)
};

struct RerollModifierRegistry final : Configuration::ConfigRegistry<Core::ConfigId, RerollModifierEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemsRepairRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RarityExtractionRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RerollModifierRegistry::Entry)
