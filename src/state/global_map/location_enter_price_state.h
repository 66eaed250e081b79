/*
 * Keeps the entrance fees between the choice to enter and the entrance. Set events store a fee and
 * consume events drop it. Fees for locations are kept by location id, while the maze has a single
 * fee of its own, so neither kind affects the other.
 */
#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct LocationEnterPrice {
    Core::ItemId Id;
    std::uint32_t Count = 0;

    ORVANE_FIELDS(Id, Count)

    bool operator==(const LocationEnterPrice&) const = default;
};

// The fees that were set when the player chose to enter, until the entrance itself consumes them.
struct LocationEnterPriceState final : IStoredState {
    // Empty while no maze fee is set, which differs from a fee with a Count of 0.
    std::optional<LocationEnterPrice> MazeLocationEnterPrice;
    OrderedMap<Core::LocationId, LocationEnterPrice> LocationEnterPrices;

    ORVANE_FIELDS(MazeLocationEnterPrice, LocationEnterPrices)
};

// Setting a fee again replaces the earlier one; the counts are not added up.
struct SetEntranceFeeEvent : StoredEventSource<LocationEnterPriceState> {
    Core::LocationId Id;
    LocationEnterPrice Price;

    ORVANE_FIELDS(Id, Price)

    void ApplyTo(LocationEnterPriceState& state) const { state.LocationEnterPrices[Id] = Price; }
};

struct SetMazeEntranceFeeEvent : StoredEventSource<LocationEnterPriceState> {
    LocationEnterPrice Price;

    ORVANE_FIELDS(Price)

    void ApplyTo(LocationEnterPriceState& state) const { state.MazeLocationEnterPrice = Price; }
};

// Drops the record only; no currency changes here.
struct ConsumeEntranceFeeEvent : StoredEventSource<LocationEnterPriceState> {
    Core::LocationId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(LocationEnterPriceState& state) const { state.LocationEnterPrices.Remove(Id); }
};

struct ConsumeMazeEntranceFeeEvent : StoredEventSource<LocationEnterPriceState> {
    void ApplyTo(LocationEnterPriceState& state) const { state.MazeLocationEnterPrice.reset(); }
};

} // namespace Orvane::State
