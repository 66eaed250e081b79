#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct DurabilityConfigEntry {
    // The share of each stack in the pockets that is lost on death.
    float LoseItemCountPercent = 0;

    ORVANE_FIELDS(LoseItemCountPercent)
};

// Has one entry.
struct DurabilityConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, DurabilityConfigEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::DurabilityConfigRegistry::Entry)
