#pragma once

#include "platform/base/math/vector.h"
#include "platform/base/types/fields.h"

namespace Orvane::Canvas {

// Where something smaller sits in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ORVANE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// The share of the free room that is left of the content, and above it.
constexpr Vector2 LeadingShare(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    const int row = cell / 3;
    return {static_cast<float>(cell % 3) / 2, static_cast<float>(row) / 2};
}

} // namespace Orvane::Canvas
