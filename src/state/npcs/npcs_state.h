/*
 * Records which characters the player has finished a first interaction with, through one event
 * that sets the flag.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct NpcState {
    bool IsFirstInteractionCompleted = false;

    ORVANE_FIELDS(IsFirstInteractionCompleted)

    bool operator==(const NpcState&) const = default;
};

// The characters that the player has met.
struct NpcsState final : IStoredState {
    // A character without an entry counts as not completed, the same as the default flag.
    OrderedMap<Core::NpcId, NpcState> NpcStates;

    ORVANE_FIELDS(NpcStates)
};

// Creates the entry if needed. Applying it again changes nothing, and no event here sets the flag
// back.
struct NpcInteractionCompletedEvent : StoredEventSource<NpcsState> {
    Core::NpcId NpcId;

    ORVANE_FIELDS(NpcId)

    void ApplyTo(NpcsState& state) const { state.NpcStates[NpcId].IsFirstInteractionCompleted = true; }
};

} // namespace Orvane::State
