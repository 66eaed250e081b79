/*
 * Holds the screen markers in the store, keyed by the unit's network object id, so a unit has one
 * marker at most. ScreenMarkersController dispatches the events, and the marker UI reads the
 * resulting map.
 */
#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// A unit to point at from the edge of the screen while it is out of view.
struct ScreenMarkerState {
    // Can be empty; the marker's UI then hides the arrow.
    Handle<Transform> Marker;
    AssetReference Icon;
    Color BackgroundColor;

    bool operator==(const ScreenMarkerState&) const = default;
};

struct ActiveScreenMarkersState final : IMutableState {
    OrderedMap<Relay::NetworkObjectId, ScreenMarkerState> Markers;
};

struct ScreenMarkerAddedEvent : EventSource<ActiveScreenMarkersState> {
    Relay::NetworkObjectId ObjectId;
    Handle<Transform> Marker;
    AssetReference Icon;
    Color BackgroundColor;

    void ApplyTo(ActiveScreenMarkersState& state) const {
        // Comes again for a unit already marked, as each change of signals dispatches it anew.
        state.Markers.Set(ObjectId, {.Marker = Marker, .Icon = Icon, .BackgroundColor = BackgroundColor});
    }
};

struct ScreenMarkerRemovedEvent : EventSource<ActiveScreenMarkersState> {
    Relay::NetworkObjectId ObjectId;

    // The id may have no marker: the controller sends this for each unit without a known signal.
    void ApplyTo(ActiveScreenMarkersState& state) const { state.Markers.Remove(ObjectId); }
};

struct ScreenMarkersClearedEvent : EventSource<ActiveScreenMarkersState> {
    void ApplyTo(ActiveScreenMarkersState& state) const { state.Markers.Clear(); }
};

} // namespace Orvane::Battle
