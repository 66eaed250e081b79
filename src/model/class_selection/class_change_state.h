/*
 * Keeps three independent selections, each replaced by its own event, and one further event that
 * empties them together.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// What the class change screen has selected; 0 for none of each.
struct ClassChangeState final : IMutableState {
    Core::FractionId SelectedFraction;
    Core::RoleId SelectedRole;
    Core::ClassId SelectedClass;
};

struct ClassChangeSelectedClassChangedEvent : EventSource<ClassChangeState> {
    Core::ClassId ClassId;

    void ApplyTo(ClassChangeState& state) const { state.SelectedClass = ClassId; }
};

// Leaves the role and the class as they were, so a sender that wants them dropped along with the
// old fraction has to send their events too, or the reset first.
struct ClassChangeSelectedFractionChangedEvent : EventSource<ClassChangeState> {
    Core::FractionId FractionId;

    void ApplyTo(ClassChangeState& state) const { state.SelectedFraction = FractionId; }
};

struct ClassChangeSelectedRoleChangedEvent : EventSource<ClassChangeState> {
    Core::RoleId RoleId;

    void ApplyTo(ClassChangeState& state) const { state.SelectedRole = RoleId; }
};

struct ClassChangeStateResetEvent : EventSource<ClassChangeState> {
    void ApplyTo(ClassChangeState& state) const {
        state.SelectedFraction = {};
        state.SelectedRole = {};
        state.SelectedClass = {};
    }
};

} // namespace Orvane::Model
