#pragma once

#include <array>
#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Battle {

// Why a skill cannot be used right now. It is usable exactly when no bit is set, which is `SkillBlockFlags{}`.
enum class SkillBlockFlags : std::uint8_t {
    // Blocks too: the unit has no computed mask for the skill.
    None = 1,
    Cooldown = 2,
    Weapon = 4,
    Target = 8,
    Effect = 16,
};
ORVANE_FLAGS(SkillBlockFlags, None, Cooldown, Weapon, Target, Effect)

namespace SkillBlockFlagsUtils {

constexpr bool IsSet(SkillBlockFlags mask, SkillBlockFlags flag) {
    return (static_cast<std::uint8_t>(mask) & static_cast<std::uint8_t>(flag)) != 0;
}

constexpr void UpdateByRef(SkillBlockFlags& mask, SkillBlockFlags flag, bool isSet) {
    const auto bits = static_cast<std::uint8_t>(mask);
    const auto bit = static_cast<std::uint8_t>(flag);
    mask = static_cast<SkillBlockFlags>(isSet ? bits | bit : bits & ~bit);
}

// The reasons that a player is told, the most important first.
constexpr std::array<SkillBlockFlags, 4> EnumerateFlags() {
    return {SkillBlockFlags::Cooldown, SkillBlockFlags::Weapon, SkillBlockFlags::Target, SkillBlockFlags::Effect};
}

} // namespace SkillBlockFlagsUtils

} // namespace Orvane::Battle
