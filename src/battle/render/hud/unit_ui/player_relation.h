#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Battle {

// A unit's relation to the local player. Any is a wildcard for the tables of floating numbers.
enum class PlayerRelation : std::int32_t { Any = -1, Self = 0, Enemy = 1, Ally = 2 };
ORVANE_ENUM(PlayerRelation, Any, Self, Enemy, Ally)

} // namespace Orvane::Battle
