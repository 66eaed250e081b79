#pragma once

#include <vector>

#include "core/ids/ids.h"

namespace Orvane::Configuration {

// Holds when all of AndRules do and, unless OrRules is empty, one of those.
struct AvailabilityRules {
    bool operator==(const AvailabilityRules&) const = default;

    std::vector<Core::AvailabilityId> AndRules;
    std::vector<Core::AvailabilityId> OrRules;

    ORVANE_FIELDS(AndRules, OrRules)
};

} // namespace Orvane::Configuration
