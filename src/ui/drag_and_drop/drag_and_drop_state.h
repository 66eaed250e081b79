#pragma once

#include "core/store/event_source.h"

namespace Orvane::UI {

class DragCellUIComponent;

// The cell that is being dragged. A screen dispatches it at the start of a drag and hands it back to all its cells,
// which is what lifts that one.
struct DragAndDropState final : IMutableState {
    Handle<DragCellUIComponent> DraggedComponent;
};

struct DragComponentChangedEvent : EventSource<DragAndDropState> {
    Handle<DragCellUIComponent> DragComponent;

    void ApplyTo(DragAndDropState& state) const { state.DraggedComponent = DragComponent; }
};

} // namespace Orvane::UI
