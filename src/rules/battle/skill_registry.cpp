/*
 * Answers small questions about skills and holds the description of SkillEntry; the functions only
 * read their arguments.
 */
#include "rules/battle/skill_registry.h"

#include <algorithm>

#include "platform/base/types/type_of.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Rules::SkillUtils {

bool HasRequiredDistance(const SkillEntry& skill) {
    return skill.RequiredDistanceToTarget == SkillRequiredDistance::FullDistance ||
           skill.RequiredDistanceToTarget == SkillRequiredDistance::HalfDistance;
}

// An override replaces the skill's mask outright and is not combined with it, even where the class
// mask is zero.
WeaponType GetRequiredWeaponMask(const SkillEntry& skill, const ClassEntry& classEntry) {
    return classEntry.OverrideRequiredWeapon ? classEntry.WeaponTypeForSkills : skill.UsableWithWeapon;
}

bool IsSameSkillList(std::span<const Core::SkillId> left, std::span<const Core::SkillId> right) {
    // Lists of different length are unequal, and two empty ones are equal.
    return std::ranges::equal(left, right);
}

} // namespace Orvane::Rules::SkillUtils

ORVANE_DESCRIBE_HERE(Orvane::Rules::SkillEntry)
