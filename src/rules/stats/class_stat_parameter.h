#pragma once

#include "core/ids/ids.h"

namespace Orvane::Rules {

// The level that a class starts a stat at, or the levels that an item grants.
struct ClassStatParameter {
    Core::StatId StatId;
    std::int16_t Level = 0;

    ORVANE_FIELDS(StatId, Level)

    bool operator==(const ClassStatParameter&) const = default;
};

} // namespace Orvane::Rules
