#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "state/items/item.h"

namespace Orvane::Rules {

struct LootBoxCategory {
    float Chance = 0; // a weight among the categories of the box
    Core::RarityType RarityType{};
    State::ItemList Items; // equally likely

    ORVANE_FIELDS(Chance, RarityType, Items)
};

struct LootBoxEntry {
    Core::LootBoxGroupId LootBoxGroupId;
    std::vector<LootBoxCategory> LootCategory;

    ORVANE_FIELDS(LootBoxGroupId, LootCategory)
};

struct LootBoxPreviewConfig {
    Core::RarityType RarityType{};
    int MaxPreviewItem = 0;

    ORVANE_FIELDS(RarityType, MaxPreviewItem)
};

struct LootBoxVisualEntry {
    Core::UILocalizationId NameId;
    Core::FractionId Fraction; // gives the tab its background
    std::vector<LootBoxPreviewConfig> PreviewConfigs;

    ORVANE_FIELDS(NameId, Fraction, PreviewConfigs)
};

// After so many draws of the group without the rarity, the next one has it.
struct LootBoxCategoryGuarantees {
    Core::RarityType RarityType{};
    int MissesToGuaranteeLoot = 0;

    ORVANE_FIELDS(RarityType, MissesToGuaranteeLoot)
};

struct LootBoxGroupEntry {
    Core::ShopOfferConfigId CurrencyPurchaseOfferId; // sells the currency of the cost
    Configuration::CurrencyItem Cost;                // of one box
    std::vector<LootBoxCategoryGuarantees> CategoryGuarantees;
    std::vector<std::string> WarningMessageCountryCodes; // where the gambling warning is shown

    ORVANE_FIELDS(CurrencyPurchaseOfferId, Cost, CategoryGuarantees, WarningMessageCountryCodes)
};

struct LootBoxPackEntry {
    std::vector<Core::LootBoxId> LootBoxes;
    int Priority = 0; // the highest on offer gets the button of the HUD

    ORVANE_FIELDS(LootBoxes, Priority)
};

struct LootBoxRegistry final : Configuration::ConfigRegistry<Core::LootBoxId, LootBoxEntry> {};
struct LootBoxVisualRegistry final : Configuration::ConfigRegistry<Core::LootBoxId, LootBoxVisualEntry> {};
struct LootBoxGroupRegistry final : Configuration::ConfigRegistry<Core::LootBoxGroupId, LootBoxGroupEntry> {};
struct LootBoxPackRegistry final : Configuration::ConfigRegistry<Core::LootBoxPackId, LootBoxPackEntry> {};

inline namespace LootBoxRegistryExtensions {

// Those of the first category of that rarity; none when there is no such box or category.
const State::ItemList& GetItemsByRarity(const LootBoxRegistry& registry, Core::LootBoxId id, Core::RarityType rarity);

} // namespace LootBoxRegistryExtensions

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LootBoxGroupRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LootBoxPackRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LootBoxRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LootBoxVisualRegistry::Entry)
