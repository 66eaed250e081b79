#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Core {

// A candidate of a weighted draw.
template <class T>
struct WeightedItem {
    T Value{};
    int Weight = 0;

    ORVANE_FIELDS(Value, Weight)

    bool operator==(const WeightedItem&) const = default;
};

} // namespace Orvane::Core
