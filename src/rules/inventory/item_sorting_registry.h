#pragma once

#include "configuration/core/item_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Moves an item in the order of the lists. Most have no entry.
struct ItemSortingEntry {
    bool OverrideItemType = false;
    Configuration::ItemType ItemType{}; // sorts as this, when overridden
    float Valuation = 0;                // within a type, higher comes first

    ORVANE_FIELDS(OverrideItemType, ItemType, Valuation)
};

struct ItemSortingRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemSortingEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemSortingRegistry::Entry)
