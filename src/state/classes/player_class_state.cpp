/*
 * Puts the skill into the class's list, which grows by one at most: index 5 on two skills writes
 * position 2.
 */
#include "state/classes/player_class_state.h"

#include "platform/base/collections/list.h"

namespace Orvane::State {

void PlayerSelectedClassSkillChangedEvent::ApplyTo(PlayerClassState& state) const {
    std::vector<Core::SkillId>& skills = state.ClassToSelectedSkills[ClassId];
    if (Index < CountOf(skills)) {
        At(skills, Index) = SkillId;
    } else {
        skills.push_back(SkillId);
    }
}

} // namespace Orvane::State
