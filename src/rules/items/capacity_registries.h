/*
 * Maps backpacks and belts to the number of slots they add. The swap checks compare these
 * capacities, and the quick slots are fitted to the belt's after a move.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct BackpackEntry {
    int Capacity = 0; // pocket slots

    ORVANE_FIELDS(Capacity)
};

struct BackpackRegistry final : Configuration::ConfigRegistry<Core::BackpackId, BackpackEntry> {};

struct BeltEntry {
    int Capacity = 0; // quick slots

    ORVANE_FIELDS(Capacity)
};

struct BeltRegistry final : Configuration::ConfigRegistry<Core::BeltId, BeltEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::BackpackRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::BeltRegistry::Entry)
