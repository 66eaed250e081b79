#pragma once

#include "configuration/core/availability_rules.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// When the fast party search is open, and how often the number of searching players is asked for.
struct FastPartySearchEntry {
    Configuration::AvailabilityRules OpenRules;
    int RepeatActiveSearchesRequest = 0; // seconds

    ORVANE_FIELDS(OpenRules, RepeatActiveSearchesRequest)
};

struct FastPartySearchRegistry final : Configuration::ConfigRegistry<Core::ConfigId, FastPartySearchEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::FastPartySearchRegistry::Entry)
