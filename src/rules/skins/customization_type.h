#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// The three kinds of look; every customization id stands in exactly one of them.
enum class CustomizationType : std::int32_t { None = -1, Head = 0, Suit = 1, Backpack = 2 };
ORVANE_ENUM(CustomizationType, None, Head, Suit, Backpack)

} // namespace Orvane::Rules
