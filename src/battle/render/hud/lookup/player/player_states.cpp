#include "battle/render/hud/lookup/player/player_states.h"

#include "platform/base/exception.h"

namespace Orvane::Battle {

SkillState& UnitSkillsState::operator[](int index) {
    if (index < 0 || index >= MaxSkills) {
        throw ArgumentOutOfRangeException("Skill index {0} is not below {1}", index, MaxSkills);
    }
    return Skills[static_cast<std::size_t>(index)];
}

const SkillState& UnitSkillsState::operator[](int index) const {
    return const_cast<UnitSkillsState&>(*this)[index];
}

} // namespace Orvane::Battle
