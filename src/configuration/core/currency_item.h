#pragma once

#include "core/ids/ids.h"

namespace Orvane::Configuration {

// An amount of a currency.
struct CurrencyItem {
    CurrencyItem WithCount(std::uint32_t count) const { return {Id, count}; }
    bool operator==(const CurrencyItem&) const = default;

    Core::ItemId Id;
    std::uint32_t Count = 0;

    ORVANE_FIELDS(Id, Count)
};

// A price that is paid in items.
struct ItemPrice {
    ItemPrice WithCount(std::uint32_t count) const { return {Id, count}; }
    bool operator==(const ItemPrice&) const = default;

    Core::ItemId Id;
    std::uint32_t Count = 0;

    ORVANE_FIELDS(Id, Count)
};

} // namespace Orvane::Configuration
