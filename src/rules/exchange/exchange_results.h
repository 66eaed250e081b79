#pragma once

#include "configuration/core/currency_item.h"
#include "state/items/item.h"

// What the exchange rules answer, in the client and on the backend. A refusal has changed nothing, and is a result with
// its status alone: `return {ExchangeStatus::NoItem};`.
namespace Orvane::Rules {

enum class ExchangeStatus : std::uint8_t {
    Success,
    NoCurrency,
    NoResources,      // items, essence or energy
    NoRecipe,         // nothing is configured for this item, shop or recipe
    NoItem,           // the slot is empty, or its item may not be used
    InvalidArguments, // the request contradicts the item's state
};
ORVANE_ENUM(ExchangeStatus, Success, NoCurrency, NoResources, NoRecipe, NoItem, InvalidArguments)

enum class PlayerStorageMoveStatus { Success, Failure, Partial };
ORVANE_ENUM(PlayerStorageMoveStatus, Success, Failure, Partial)

struct ItemTierUpgradeResult {
    ExchangeStatus Status{};
    State::Item SourceItem;
    State::Item ResultItem;
    Configuration::CurrencyItem CurrencyItem; // the recipe's prices, also when they were waived
    Configuration::ItemPrice ItemPrice;

    bool operator==(const ItemTierUpgradeResult&) const = default;
};

// An item with one modifier slot opened, and what the player may choose for it.
struct RerollResult {
    ExchangeStatus Status{};
    State::Item ResultItem;
    std::uint16_t RerollModifierIndex = 0;
    std::vector<State::Modifier> RerollModifierVariants;

    bool operator==(const RerollResult&) const = default;
};

struct RarityExtractionResult {
    ExchangeStatus Status{};
    std::uint16_t Rarity = 0;
    bool IsSuccess = false; // of the roll
    State::Item Item;

    bool operator==(const RarityExtractionResult&) const = default;
};

struct ItemLevelUp {
    std::uint16_t NewLevel = 0;
    float NewExperience = 0; // the filled share of the new level
    Configuration::CurrencyItem Cost;

    bool operator==(const ItemLevelUp&) const = default;
};

struct ItemLevelUpgradeResult {
    ExchangeStatus Status{};
    ItemLevelUp LevelUp;

    bool operator==(const ItemLevelUpgradeResult&) const = default;
};

struct FuseResult {
    ExchangeStatus Status{};
    State::ItemList Items;
    bool HasFitInInventory = false;

    bool operator==(const FuseResult&) const = default;
};

struct ExchangeResult {
    ExchangeStatus Status{};
    bool HasFitInInventory = false;
    std::vector<Configuration::ItemPrice> ItemPrice; // what was handed in
    Configuration::CurrencyItem Price;
    State::ItemList ResultItems;

    bool operator==(const ExchangeResult&) const = default;
};

struct CraftResult {
    ExchangeStatus Status{};
    State::ItemList ResultItems;

    bool operator==(const CraftResult&) const = default;
};

struct AccessoryDisassembleResult {
    ExchangeStatus Status{};
    State::ItemList Items;
    bool HasFitInInventory = false;

    bool operator==(const AccessoryDisassembleResult&) const = default;
};

} // namespace Orvane::Rules
