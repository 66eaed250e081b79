#pragma once

#include "battle/core/skills/skill_components.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "core/store/store.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// The skill button that is being held, and where it is dragged.
struct SkillAimState final : IMutableState {
    Core::SkillId SelectedSkill;
    Battle::SkillSource SkillSource = SkillSource::None;
    bool IsPressed = false;
    bool IsCanceled = false;
    Vector2 Direction;
    bool IsAiming = false;
};

// The button went down or came up.
struct SkillAimSelectionChangedEvent : EventSource<SkillAimState> {
    bool IsPressed = false;
    Core::SkillId SelectedSkill;
    Battle::SkillSource SkillSource = SkillSource::None;
    bool IsCanceled = false;
    bool IsAiming = false;
    Vector2 Direction;

    void ApplyTo(SkillAimState& state) const {
        state.IsPressed = IsPressed;
        state.SelectedSkill = SelectedSkill;
        state.SkillSource = SkillSource;
        state.IsCanceled = IsCanceled;
        state.IsAiming = IsAiming;
        state.Direction = Direction;
    }
};

// The finger moved.
struct SkillAimChangedEvent : EventSource<SkillAimState> {
    bool IsCanceled = false;
    Vector2 Direction;
    bool IsAiming = false;

    void ApplyTo(SkillAimState& state) const {
        state.IsCanceled = IsCanceled;
        state.Direction = Direction;
        state.IsAiming = IsAiming;
    }
};

inline namespace SkillAimExtensions {

inline bool IsSkillPressed(const SkillAimState* state) {
    return state && state->SelectedSkill != Core::SkillId() && state->IsPressed;
}

// Lets go of the held skill without casting it.
inline void ResetSkillAimState(const SkillAimState& state, IStore& store) {
    store.Dispatch(SkillAimSelectionChangedEvent{.SelectedSkill = state.SelectedSkill, .IsCanceled = true});
}

} // namespace SkillAimExtensions

} // namespace Orvane::Battle
