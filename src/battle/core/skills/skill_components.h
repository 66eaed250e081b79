#pragma once

#include "battle/core/skills/skill_block_flags.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

enum class SkillSource : std::uint8_t { None, Class, Weapon };

// A skill that the unit has. Requesters and buttons read its BlockMask.
struct ActiveSkill {
    static constexpr auto Traits = Ecs::BufferOf(5) | Ecs::Inline;

    Core::SkillId Id;
    SkillBlockFlags BlockMask{};
    SkillSource Source = SkillSource::None;

    // Where the skill came from does not count.
    bool operator==(const ActiveSkill& other) const { return Id == other.Id && BlockMask == other.BlockMask; }
};

// The mask that the block rules work on, one for each active skill. It is published as ActiveSkill::BlockMask.
struct ActiveSkillBlockerMask {
    static constexpr auto Traits = Ecs::BufferOf(4) | Ecs::Inline;

    Core::SkillId Id;
    SkillBlockFlags Mask{};
};

// A running cooldown, in the world's elapsed seconds. One skill may have several.
struct SkillCooldown {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Core::SkillId Id;
    double StartCooldown = 0;
    double EndCooldown = 0;

    bool operator==(const SkillCooldown&) const = default;
};

// The skill of the current action; enabled from the request until the prepare phase is over.
struct SkillActionParameters {
    static constexpr auto Traits = Ecs::Enableable;
    Core::SkillId Id;
};

// Enabled from the request until the skill is cast or interrupted.
struct SkillCastRequest {
    static constexpr auto Traits = Ecs::Enableable;
};

// Enabled from the cast until the end of that frame's presentation.
struct SkillCastComplete {
    static constexpr auto Traits = Ecs::Enableable;
    Core::SkillId Id;
};

} // namespace Orvane::Battle
