#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The object of the location whose screen is open.
struct InteractableObjectSelectionState final : IMutableState {
    int InteractableObjectId = 0; // 0 for none
    Core::UnitTypeId UnitTypeId;  // 0 unless it is the remains of a unit
};

struct InteractableObjectSelectionChangedEvent : EventSource<InteractableObjectSelectionState> {
    int InteractableObjectId = 0;
    Core::UnitTypeId UnitTypeId;

    void ApplyTo(InteractableObjectSelectionState& state) const {
        state.InteractableObjectId = InteractableObjectId;
        state.UnitTypeId = UnitTypeId;
    }
};

} // namespace Orvane::Model
