/*
 * Keeps the player's look in three independent slots, next to the set of unlocked pieces. Each
 * slot has its own event that overwrites it, and another event adds to the set. Wearing a piece
 * does not unlock it, and unlocking one does not put it on.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::State {

// The pieces of appearance that the player wears and owns. Nothing here checks that what is worn is owned.
struct CustomizationState final : IStoredState {
    // The three slots share one id type, so the compiler will not catch a suit's id sent in a head
    // event.
    Core::UnitCustomizationId HeadId;
    Core::UnitCustomizationId SuitId;
    Core::UnitCustomizationId BackpackId;
    // A set, so unlocking a piece twice leaves one entry. No event here takes a piece out.
    OrderedSet<Core::UnitCustomizationId> UnlockedCustomizations;

    ORVANE_FIELDS(HeadId, SuitId, BackpackId, UnlockedCustomizations)
};

struct HeadCustomizationChangedEvent : StoredEventSource<CustomizationState> {
    Core::UnitCustomizationId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(CustomizationState& state) const { state.HeadId = Id; }
};

struct SuitCustomizationChangedEvent : StoredEventSource<CustomizationState> {
    Core::UnitCustomizationId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(CustomizationState& state) const { state.SuitId = Id; }
};

struct BackpackCustomizationChangedEvent : StoredEventSource<CustomizationState> {
    Core::UnitCustomizationId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(CustomizationState& state) const { state.BackpackId = Id; }
};

struct CustomizationUnlockedEvent : StoredEventSource<CustomizationState> {
    Core::UnitCustomizationId CustomizationId;

    ORVANE_FIELDS(CustomizationId)

    void ApplyTo(CustomizationState& state) const { state.UnlockedCustomizations.Add(CustomizationId); }
};

} // namespace Orvane::State
