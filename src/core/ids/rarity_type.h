/*
 * Numbers the rarities in steps of 100, so that comparing values compares rank.
 */
#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Core {

enum class RarityType : std::uint16_t { Common = 0, Rare = 100, Epic = 200, Legendary = 300 };
ORVANE_ENUM(RarityType, Common, Rare, Epic, Legendary)

} // namespace Orvane::Core
