/*
 * Replays container events on a slot list: Apply finds the event's type and calls its ApplyTo,
 * which edits the slots with the shared container functions and their checks.
 */
#include "state/containers/container_state.h"

#include "core/numbers/flags_helper.h"
#include "state/containers/container_extensions.h"

namespace Orvane::State {
namespace {

// Tries the listed types in turn. An event of a type not listed changes nothing, so a new type has
// to join the list in Apply.
template <class... Events>
void ApplyOneOf(const AnyContainerEvent& event, SlotList& slots) {
    ((event.As<Events>() ? event.As<Events>()->ApplyTo(slots) : void()), ...);
}

} // namespace

void ContainerState::Apply(const AnyContainerEvent& event) {
    ApplyOneOf<ContainerCreatedEvent, ItemMovedEvent, ItemCountChangedEvent, ItemDurabilityChangedEvent,
               ItemFlagAddedEvent, ItemFlagRemovedEvent>(event, Items);
}

void ContainerCreatedEvent::ApplyTo(SlotList& slots) const {
    slots = Copy(Items);
}

void ItemMovedEvent::ApplyTo(SlotList& slots) const {
    // Creates the slot if need be: slot 5 on a list of three makes it six long.
    Fill(slots, SlotId + 1);
    slots[SlotId] = Item;
}

void ItemCountChangedEvent::ApplyTo(SlotList& slots) const {
    ChangeCount(slots, SlotId, Delta);
}

void ItemDurabilityChangedEvent::ApplyTo(SlotList& slots) const {
    ItemAt(slots, SlotId).Durability += Delta;
}

void ItemFlagAddedEvent::ApplyTo(SlotList& slots) const {
    Core::FlagsHelper::Set(ItemAt(slots, SlotId).Flags, Flag);
}

void ItemFlagRemovedEvent::ApplyTo(SlotList& slots) const {
    Core::FlagsHelper::Unset(ItemAt(slots, SlotId).Flags, Flag);
}

} // namespace Orvane::State
