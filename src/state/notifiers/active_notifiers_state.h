#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::State {

// The red dots of the interface: a section present is lit, and its attributes say which of its elements are new.
struct ActiveNotifiersState final : IStoredState {
    OrderedMap<Core::NotifierSectionId, OrderedSet<std::int64_t>> Notifiers;

    ORVANE_FIELDS(Notifiers)
};

// Lights a section, and adds the attributes to it.
struct NotifierAddedEvent : StoredEventSource<ActiveNotifiersState> {
    Core::NotifierSectionId Id;
    std::optional<OrderedSet<std::int64_t>> Attributes;

    static NotifierAddedEvent Of(Core::NotifierSectionId id) { return {.Id = id}; }
    static NotifierAddedEvent Of(Core::NotifierSectionId id, std::int64_t attribute);
    static NotifierAddedEvent Of(Core::NotifierSectionId id, const std::vector<std::int64_t>& attributes);

    ORVANE_FIELDS(Id, Attributes)

    void ApplyTo(ActiveNotifiersState& state) const;
};

// Takes the attributes away, and the section with the last of them; without attributes, the whole section.
struct NotifierRemovedEvent : StoredEventSource<ActiveNotifiersState> {
    Core::NotifierSectionId Id;
    std::optional<OrderedSet<std::int64_t>> Attributes;

    static NotifierRemovedEvent Of(Core::NotifierSectionId id) { return {.Id = id}; }
    static NotifierRemovedEvent Of(Core::NotifierSectionId id, std::int64_t attribute);
    static NotifierRemovedEvent Of(Core::NotifierSectionId id, OrderedSet<std::int64_t> attributes);

    ORVANE_FIELDS(Id, Attributes)

    void ApplyTo(ActiveNotifiersState& state) const;
};

} // namespace Orvane::State
