/*
 * Defines the player's sex with explicit numbers, so the values do not depend on the order of
 * declaration.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::State {

enum class Sex { Male = 0, Female = 1 };
ORVANE_ENUM(Sex, Male, Female)

} // namespace Orvane::State
