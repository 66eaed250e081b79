#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The skill loadout under edit on the skill screen, until it is applied: positions 0 to 2 are the three skill buttons.
struct ClassSkillChangeState final : IMutableState {
    Core::SkillId SelectedSkillId;
    std::vector<Core::SkillId> ActiveSkillIds;
};

struct ClassSkillChangeSelectionChangedEvent : EventSource<ClassSkillChangeState> {
    Core::SkillId SkillId;

    void ApplyTo(ClassSkillChangeState& state) const { state.SelectedSkillId = SkillId; }
};

// The list is the editor's own copy, so that applying it to the stored selection does not move the edit as well.
struct ClassSkillChangeActiveSkillsChangedEvent : EventSource<ClassSkillChangeState> {
    std::vector<Core::SkillId> ActiveSkillIds;

    void ApplyTo(ClassSkillChangeState& state) const { state.ActiveSkillIds = ActiveSkillIds; }
};

} // namespace Orvane::Model
