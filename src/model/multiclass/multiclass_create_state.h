#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/list.h"

namespace Orvane::Model {

// The choice on the screen where two classes make a multiclass: its filters and the classes picked, in the order
// picked. The screen empties it whenever it is left.
struct MulticlassCreateState final : IMutableState {
    Core::FractionId SelectedFractionId; // 0 for every fraction
    Core::RoleId SelectedRoleId;         // 0 for every role
    std::vector<Core::ClassId> SelectedClasses;
};

struct MulticlassCreateFractionChangedEvent : EventSource<MulticlassCreateState> {
    Core::FractionId FractionId;

    void ApplyTo(MulticlassCreateState& state) const { state.SelectedFractionId = FractionId; }
};

struct MulticlassCreateRoleChangedEvent : EventSource<MulticlassCreateState> {
    Core::RoleId RoleId;

    void ApplyTo(MulticlassCreateState& state) const { state.SelectedRoleId = RoleId; }
};

// Appends, also a class that is picked already: the screen decides what a click means.
struct MulticlassCreateClassTargetAddedEvent : EventSource<MulticlassCreateState> {
    Core::ClassId ClassId;

    void ApplyTo(MulticlassCreateState& state) const { state.SelectedClasses.push_back(ClassId); }
};

// Takes out the first of the class, if it is there.
struct MulticlassCreateClassTargetRemovedEvent : EventSource<MulticlassCreateState> {
    Core::ClassId ClassId;

    void ApplyTo(MulticlassCreateState& state) const { RemoveFirst(state.SelectedClasses, ClassId); }
};

struct MulticlassCreateResetEvent : EventSource<MulticlassCreateState> {
    void ApplyTo(MulticlassCreateState& state) const {
        state.SelectedFractionId = {};
        state.SelectedRoleId = {};
        state.SelectedClasses.clear();
    }
};

} // namespace Orvane::Model
