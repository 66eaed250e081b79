#pragma once

#include "configuration/core/currency_item.h"
#include "state/items/item.h"

// A result with an error has changed nothing, and holds nothing else: `return {LootBoxOpenError::UnknownLootBox};`.
namespace Orvane::Rules {

enum class LootBoxOpenError : std::uint16_t { None, NotEnoughCurrency, UnknownLootBox, IncorrectCount };
ORVANE_ENUM(LootBoxOpenError, None, NotEnoughCurrency, UnknownLootBox, IncorrectCount)

struct LootBoxOpenResult {
    LootBoxOpenError Error{};
    State::ItemList Rewards; // in the order they were rolled, currencies too
    std::vector<Core::AltarId> UsedAltars;
    bool HasFitInInventory = true;

    bool operator==(const LootBoxOpenResult&) const = default;
};

enum class StorageMineOpenError : std::uint16_t { None, NotEnough, UnknownMine, TooManyRequests };
ORVANE_ENUM(StorageMineOpenError, None, NotEnough, UnknownMine, TooManyRequests)

struct StorageMineOpenResult {
    StorageMineOpenError Error{};
    State::ItemList Rewards;
    std::vector<Configuration::ItemPrice> OpenCost;
    std::vector<Core::AltarId> UsedAltars;

    bool operator==(const StorageMineOpenResult&) const = default;
};

} // namespace Orvane::Rules
