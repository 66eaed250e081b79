/*
 * Configures by location whether entering is paid and at what price, held as separate fields, so
 * that a price by itself does not mark the entrance as paid.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Most locations have none.
struct LocationEntrancePriceEntry {
    bool IsPaidEntrance = false;
    Configuration::ItemPrice Price;

    ORVANE_FIELDS(IsPaidEntrance, Price)
};

struct LocationEntrancePriceRegistry final
    : Configuration::ConfigRegistry<Core::LocationId, LocationEntrancePriceEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationEntrancePriceRegistry::Entry)
