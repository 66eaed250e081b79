#pragma once

#include <array>

#include "battle/core/skills/skill_components.h"
#include "core/ids/ids.h"
#include "model/battle/cooldown_state.h"

namespace Orvane::Battle {

// One skill slot of a unit as its button shows it.
struct SkillState {
    Core::SkillId Id;
    SkillBlockFlags BlockMask{};
    SkillSource Source = SkillSource::None;
    Battle::CooldownState CooldownState;

    bool operator==(const SkillState&) const = default;
};

// Up to five skills, without allocation.
struct UnitSkillsState {
    static constexpr int MaxSkills = 5;

    int Count = 0;
    std::array<SkillState, MaxSkills> Skills{};

    // Throws ArgumentOutOfRangeException outside 0 to 4.
    SkillState& operator[](int index);
    const SkillState& operator[](int index) const;
    bool HasSkillAtIndex(int index) const { return index < Count; }

    bool operator==(const UnitSkillsState&) const = default;
};

} // namespace Orvane::Battle
