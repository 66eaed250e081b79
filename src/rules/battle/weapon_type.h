#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// A weapon is of exactly one kind; a requirement is a mask of kinds.
enum class WeaponType : std::int8_t { Everything = -1, Unarmed = 1, Melee = 2, Range = 4, AnyWeapon = Melee | Range };
ORVANE_FLAGS(WeaponType, Everything, Unarmed, Melee, Range, AnyWeapon)

constexpr WeaponType operator|(WeaponType left, WeaponType right) {
    return static_cast<WeaponType>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool SharesKind(WeaponType left, WeaponType right) {
    return (static_cast<int>(left) & static_cast<int>(right)) != 0;
}

} // namespace Orvane::Rules
