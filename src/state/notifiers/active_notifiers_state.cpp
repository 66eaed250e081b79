/*
 * Builds the events that light and clear notifier sections, and applies them to the shared map. A
 * section may be present with an empty set, so being lit depends on the key and not on the number
 * of attributes.
 */
#include "state/notifiers/active_notifiers_state.h"

namespace Orvane::State {

NotifierAddedEvent NotifierAddedEvent::Of(Core::NotifierSectionId id, std::int64_t attribute) {
    return {.Id = id, .Attributes = OrderedSet<std::int64_t>{attribute}};
}

// Duplicates collapse in the set. An empty list still lights the section.
NotifierAddedEvent NotifierAddedEvent::Of(Core::NotifierSectionId id, const std::vector<std::int64_t>& attributes) {
    OrderedSet<std::int64_t> set;
    set.AddRange(attributes);
    return {.Id = id, .Attributes = std::move(set)};
}

void NotifierAddedEvent::ApplyTo(ActiveNotifiersState& state) const {
    OrderedSet<std::int64_t>& section = state.Notifiers.GetOrCreate(Id);
    if (Attributes) {
        section.AddRange(*Attributes);
    }
}

NotifierRemovedEvent NotifierRemovedEvent::Of(Core::NotifierSectionId id, std::int64_t attribute) {
    return {.Id = id, .Attributes = OrderedSet<std::int64_t>{attribute}};
}

// An empty set acts as no attributes at all and clears the whole section, so a caller with nothing
// to remove should not send this event.
NotifierRemovedEvent NotifierRemovedEvent::Of(Core::NotifierSectionId id, OrderedSet<std::int64_t> attributes) {
    return {.Id = id, .Attributes = std::move(attributes)};
}

void NotifierRemovedEvent::ApplyTo(ActiveNotifiersState& state) const {
    OrderedSet<std::int64_t>* section = state.Notifiers.Find(Id);
    // Removing from a section that is not lit does nothing.
    if (!section) {
        return;
    }
    if (Attributes && Attributes->Count() > 0) {
        for (const std::int64_t attribute : *Attributes) {
            section->Remove(attribute);
        }
        // From {1, 2, 3}, removing {1, 2} leaves {3} and the section stays; removing {3} next
        // empties it and falls through to the removal below.
        if (section->Count() > 0) {
            return;
        }
    }
    state.Notifiers.Remove(Id);
}

} // namespace Orvane::State
