/*
 * Looks up the traits attached to a Type at run time, so that events and states can be handled
 * without their classes being known.
 */
#include "core/store/event_source.h"

#include "platform/base/exception.h"

namespace Orvane::inline EventSourcing {

const StateTraits& StateTraits::Of(Type stateType) {
    const auto* traits = stateType.Attached<StateTraits>();
    if (!traits) {
        throw InvalidOperationException("Type {0} is not a registered state", stateType);
    }
    return *traits;
}

EventView::EventView(const StoreEvent& event) : type(event.GetType()), address(event.AsValue().Address()) {
    if (!event) {
        throw ArgumentNullException("The event is empty");
    }
    traits = type.Attached<EventTraits>();
    if (!traits) {
        throw InvalidOperationException("Type {0} is not a registered event", type);
    }
    // Asked of the event itself, because an initializing event takes its state type from the
    // object it carries.
    stateType = traits->GetStateType(address);
}

void EventView::ApplyTo(IMutableState& state) const {
    // The traits cast the state without checking, so a mismatch must be stopped here.
    if (!ClassOf(state).Is(stateType)) {
        throw InvalidCastException("Can't apply {0} to {1}", type, ClassOf(state));
    }
    traits->Apply(address, state);
}

} // namespace Orvane::inline EventSourcing
