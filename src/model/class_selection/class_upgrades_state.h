#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Model {

// The class whose upgrade screens are open, and the closed classes that the player may open now. Made afresh at every
// start of the client.
struct ClassUpgradesState final : IMutableState {
    Core::ClassId SelectedClass; // 0 for none
    OrderedSet<Core::ClassId> ReadyToUnlockClasses;
};

struct ClassDetailsSelectionChangedEvent : EventSource<ClassUpgradesState> {
    Core::ClassId ClassId;

    void ApplyTo(ClassUpgradesState& state) const { state.SelectedClass = ClassId; }
};

struct ClassUnlockableStateChangedEvent : EventSource<ClassUpgradesState> {
    Core::ClassId ClassId;
    bool IsUnlockable = false;

    void ApplyTo(ClassUpgradesState& state) const {
        if (!IsUnlockable) {
            state.ReadyToUnlockClasses.Remove(ClassId);
        } else if (!state.ReadyToUnlockClasses.Contains(ClassId)) {
            state.ReadyToUnlockClasses.Add(ClassId);
        }
    }
};

} // namespace Orvane::Model
