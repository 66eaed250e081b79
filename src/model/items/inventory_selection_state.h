#pragma once

#include "core/store/event_source.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Anything that an inventory view can select: its slots are.
class IInventorySelectionElement : public virtual Object {};

// The element of the inventory views that the player tapped last; none while nothing is selected.
struct InventorySelectionState final : IMutableState {
    Handle<IInventorySelectionElement> SelectedElement;
};

// An empty element clears the selection.
struct InventorySelectionChangedEvent : EventSource<InventorySelectionState> {
    Handle<IInventorySelectionElement> SelectedElement;

    void ApplyTo(InventorySelectionState& state) const { state.SelectedElement = SelectedElement; }
};

} // namespace Orvane::Model
