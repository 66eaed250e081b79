/*
 * Describes what each trade of a shop needs: its recipes, rates, upgrade steps, costs and limits.
 * Each trade has an entry type and a registry keyed by shop id. ForgeItem, for one, looks up the
 * shop's entry and then searches its list for the row of the item.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/core/item_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

// The trades of the section "npcShops". A shop has an entry for each trade that it plies. In every list, the first row
// with the wanted key counts.
namespace Orvane::Rules {

struct NpcShopAccessoryDisassembleEntry {
    std::vector<Core::ItemId> CostItems;
    // GetRecipe searches only these; CostItems has no part in the choice or in the price, which
    // comes from the recipe.
    std::vector<Core::RecipeId> Recipes;

    ORVANE_FIELDS(CostItems, Recipes)
};

// Only one shop has an entry.
struct NpcShopAccessoryDisassembleRegistry final
    : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopAccessoryDisassembleEntry> {};

// Chosen by item id alone, so the item's rank and modifiers make no difference to which row
// applies.
struct BlacksmithRecipe {
    Core::ItemId BaseItemId;
    std::vector<Configuration::ItemPrice> RequirementItems;
    // Counted in the shop's MainCurrencyId: at a price of 50, ForgeItem charges 50 of that
    // currency.
    std::uint32_t Price = 0;
    int RequiredReputation = 0;

    ORVANE_FIELDS(BaseItemId, RequirementItems, Price, RequiredReputation)

    bool operator==(const BlacksmithRecipe&) const = default;
};

struct NpcShopBlacksmithEntry {
    Core::ItemId MainCurrencyId;
    Core::ElementalId ElementalId;
    // The modifier that ForgeItem puts on the item; it does not read ElementalId.
    Core::ItemModifierId ElementalModifierId;
    std::vector<BlacksmithRecipe> Items;

    ORVANE_FIELDS(MainCurrencyId, ElementalId, ElementalModifierId, Items)
};

struct NpcShopBlacksmithRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopBlacksmithEntry> {};

// At a rate of 0.5 and a price of 3, trading 4 of From gives 2 of To and costs 12. The defaulted
// equality compares the rate exactly, without tolerance.
struct SectionItem {
    Core::ItemId From;
    Core::ItemId To;
    float ExchangeRate = 0; // units of To for one of From
    int Price = 0;          // for each unit of From
    int RequiredReputation = 0;

    ORVANE_FIELDS(From, To, ExchangeRate, Price, RequiredReputation)

    bool operator==(const SectionItem&) const = default;
};

struct NpcShopExchangerEntry {
    struct Section {
        AssetReference TabIcon;
        std::vector<SectionItem> Items;

        ORVANE_FIELDS(TabIcon, Items)
    };

    Core::ItemId MainCurrencyId;
    std::vector<Section> Sections;

    ORVANE_FIELDS(MainCurrencyId, Sections)
};

struct NpcShopExchangerRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopExchangerEntry> {};

// With a cooldown of 2.5 and a MaxEnergy of 10, recharging from nothing to full takes 25 minutes.
struct RepairTierConfig {
    int Tier = 0;
    float EnergyCooldownInMin = 0; // to recharge one unit
    int MaxEnergy = 0;

    ORVANE_FIELDS(Tier, EnergyCooldownInMin, MaxEnergy)
};

// Holds only the shop's side of a repair, its energy by tier; what the repair of an item uses up
// is in ItemsRepairEntry.
struct NpcShopRepairEntry {
    std::vector<RepairTierConfig> Tiers;
    Core::ItemId MainCurrencyId;

    ORVANE_FIELDS(Tiers, MainCurrencyId)
};

struct NpcShopRepairRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopRepairEntry> {};

// The cost is found by item type, then tier, then rarity. The rarity key is the target, so the row
// for raising an item from rarity A to B is the one marked B.
struct NpcShopUpgradeRarityEntry {
    struct RarityConfig {
        Core::RarityType Rarity{}; // the one that the item reaches
        Configuration::CurrencyItem FractionCurrency;
        Configuration::ItemPrice RequiredEssence;

        ORVANE_FIELDS(Rarity, FractionCurrency, RequiredEssence)
    };

    struct TierConfig {
        int Tier = 0;
        std::vector<RarityConfig> RarityToCost;

        ORVANE_FIELDS(Tier, RarityToCost)
    };

    struct ItemTypeToCost {
        Configuration::ItemType Type{};
        std::vector<TierConfig> TierToRarity;

        ORVANE_FIELDS(Type, TierToRarity)
    };

    Core::ItemId MainCurrencyId;
    std::vector<ItemTypeToCost> TypeToCost;
    std::uint16_t RequiredItemRank = 0;
    std::uint16_t DecreaseItemRank = 0;
    std::uint16_t NewModifiersCount = 0;

    ORVANE_FIELDS(MainCurrencyId, TypeToCost, RequiredItemRank, DecreaseItemRank, NewModifiersCount)
};

struct NpcShopUpgradeRarityRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopUpgradeRarityEntry> {
};

struct TierUpgradeCombination {
    Core::ItemId FromItemId;
    Core::ItemId ToItemId;

    ORVANE_FIELDS(FromItemId, ToItemId)
};

struct TierToCombinations {
    int Tier = 0;
    std::vector<TierUpgradeCombination> TierUpgradeCombinations;

    ORVANE_FIELDS(Tier, TierUpgradeCombinations)
};

// Unlike in a rarity upgrade, the cost stands beside the tiers and not inside them, so all
// combinations in one row of this type cost the same.
struct ItemTypeToTiers {
    Configuration::ItemType Type{};
    // The type is written with Rules:: because the field has the same name and would otherwise
    // change what that name means inside the struct.
    std::vector<Rules::TierToCombinations> TierToCombinations;
    Configuration::CurrencyItem FractionCurrency;
    Configuration::ItemPrice RequiredEssence;

    ORVANE_FIELDS(Type, TierToCombinations, FractionCurrency, RequiredEssence)
};

struct NpcShopUpgradeTierEntry {
    Core::ItemId MainCurrencyId;
    std::vector<ItemTypeToTiers> TypeToToTiers;
    Core::RarityType RequiredRarity{};

    ORVANE_FIELDS(MainCurrencyId, TypeToToTiers, RequiredRarity)
};

struct NpcShopUpgradeTierRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NpcShopUpgradeTierEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopAccessoryDisassembleRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopBlacksmithRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopExchangerRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopRepairRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopUpgradeRarityRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::NpcShopUpgradeTierRegistry::Entry)
