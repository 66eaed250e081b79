/*
 * Sorts effects into buffs and debuffs; None is the zero value.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

enum class EffectKind { None, Buff, Debuff };
ORVANE_ENUM(EffectKind, None, Buff, Debuff)

} // namespace Orvane::Rules
