/*
 * Keeps, for each altar, the wished item and the extra chance gathered so far. Events reach an
 * altar through the map's [], which supplies a default entry for a new id, so no particular event
 * has to come first. A reset clears the chance and the paid mark but not the wish.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// What the player wishes for at an altar of desires, and the chance gathered toward it.
struct AltarState {
    Core::ItemId TargetItem;
    float AdditionalChance = 0;
    bool IsPaidChanceUsed = false; // since the last reset

    ORVANE_FIELDS(TargetItem, AdditionalChance, IsPaidChanceUsed)

    bool operator==(const AltarState&) const = default;
};

struct AltarsState final : IStoredState {
    OrderedMap<Core::AltarId, AltarState> Altars;

    ORVANE_FIELDS(Altars)
};

// The gathered chance and the paid mark carry over to the new target.
struct AltarTargetItemChangedEvent : StoredEventSource<AltarsState> {
    Core::AltarId Id;
    Core::ItemId TargetItem;

    ORVANE_FIELDS(Id, TargetItem)

    void ApplyTo(AltarsState& state) const { state.Altars[Id].TargetItem = TargetItem; }
};

struct AltarChanceIncreasedEvent : StoredEventSource<AltarsState> {
    Core::AltarId Id;
    float Delta = 0;
    bool IsPaid = false;

    ORVANE_FIELDS(Id, Delta, IsPaid)

    void ApplyTo(AltarsState& state) const {
        AltarState& altar = state.Altars[Id];
        altar.AdditionalChance += Delta;
        // Once set, the mark survives later unpaid increases: a paid 0.1 followed by an unpaid
        // 0.05 leaves about 0.15 and true.
        altar.IsPaidChanceUsed |= IsPaid;
    }
};

struct AltarResetEvent : StoredEventSource<AltarsState> {
    Core::AltarId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(AltarsState& state) const {
        AltarState& altar = state.Altars[Id];
        altar.AdditionalChance = 0;
        altar.IsPaidChanceUsed = false;
    }
};

} // namespace Orvane::State
