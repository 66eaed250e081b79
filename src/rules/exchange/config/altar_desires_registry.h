#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct FractionToItems {
    Core::FractionId FractionId;
    std::vector<Core::ItemId> Items;

    ORVANE_FIELDS(FractionId, Items)
};

struct AltarIncreaseCost {
    Configuration::ItemPrice Item;
    float Delta = 0;

    ORVANE_FIELDS(Item, Delta)
};

struct AltarPaidIncreaseCost {
    Configuration::CurrencyItem Item;
    float Delta = 0;

    ORVANE_FIELDS(Item, Delta)
};

// At an altar the player wishes for one item of its rarity, and pays to make it likelier among the rewards.
struct AltarDesiresConfigEntry {
    Core::RarityType RarityType{};
    std::vector<Rules::FractionToItems> FractionToItems;
    AltarIncreaseCost IncreaseCost;
    AltarPaidIncreaseCost PaidIncreaseCost;

    ORVANE_FIELDS(RarityType, FractionToItems, IncreaseCost, PaidIncreaseCost)
};

struct AltarDesiresRegistry final : Configuration::ConfigRegistry<Core::AltarId, AltarDesiresConfigEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AltarDesiresRegistry::Entry)
