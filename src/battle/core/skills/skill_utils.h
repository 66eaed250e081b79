#pragma once

#include "battle/core/skills/skill_components.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/command_buffer.h"
#include "rules/battle/interrupt_source_flags.h"
#include "rules/battle/skill_registry.h"

namespace Orvane::Battle {

// Which skill a requester wants cast, where and when.
struct SkillOrder {
    Core::SkillId Id;
    // May be null.
    Ecs::Entity Target;
    Vector3 TargetPosition;
    Vector3 Direction;
    double StartTime = 0;
    float GapTime = 0;
    int Priority = 0;
};

namespace SkillUtils {

using namespace Rules::SkillUtils;

inline constexpr Rules::InterruptSourceFlags SkillInterruptSources =
    Rules::InterruptSourceFlags::Knockdown | Rules::InterruptSourceFlags::Dead |
    Rules::InterruptSourceFlags::WeaponChange | Rules::InterruptSourceFlags::SkillBlocker;

constexpr bool IsBlocked(const ActiveSkill& skill) {
    return skill.BlockMask != SkillBlockFlags{};
}

constexpr bool IsSame(const ActiveSkill& skill, Core::SkillId id) {
    return skill.Id == id;
}

// All zeros, and so not blocked, for a skill that the unit does not have.
ActiveSkill FindActiveSkill(const Ecs::Buffer<ActiveSkill>& skills, Core::SkillId id);

// Appends the skill together with its block mask; without that it would count as blocked.
void AddSkill(Ecs::EntityManager& entities, Ecs::Entity unit, Core::SkillId id, SkillSource source);

// A cooldown multiplier of 1 leaves the skill's cooldown as it is, 1.25 takes a quarter off, 2 or more all of it.
SkillCooldown CreateCooldown(Core::SkillId id, const Rules::SkillEntry& skill, float cooldownMultiplier, double now);

// Looks at neither blocks nor cooldowns: ask IsBlocked first.
void CreateSkillRequest(Ecs::CommandBuffer& commands, Ecs::Entity caster, const Rules::SkillEntry& skill,
                        const SkillOrder& order);

} // namespace SkillUtils

} // namespace Orvane::Battle
