#pragma once

#include <span>

#include "platform/base/collections/list.h"
#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// Applies while exactly that many players are present.
struct UnitParameterMultiplier {
    int PlayerCount = 0;
    float Multiplier = 0;

    ORVANE_FIELDS(PlayerCount, Multiplier)

    bool operator==(const UnitParameterMultiplier&) const = default;
};

// That of the first row for the count; 1 without one.
inline float FindMultiplier(std::span<const UnitParameterMultiplier> multipliers, int playerCount) {
    const auto* found = FindFirst(multipliers, [&](const auto& row) { return row.PlayerCount == playerCount; });
    return found ? found->Multiplier : 1;
}

} // namespace Orvane::Rules
