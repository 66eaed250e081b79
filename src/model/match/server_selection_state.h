#pragma once

#include "core/endpoints/router_url_settings.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The data centre that the client connects to, chosen once and kept in the preferences.
struct ServerSelectionState final : IMutableState, IPrefsState {
    Core::DataCenter DataCenter = Core::DataCenter::EU;
    bool IsSelected = false;
    // Whether the selection screen is to be shown; never stored.
    bool IsActive = false;

    ORVANE_FIELDS(DataCenter, IsSelected)
};

struct ServerSelectionSelectedEvent : EventSource<ServerSelectionState> {
    Core::DataCenter DataCenter = Core::DataCenter::EU;

    void ApplyTo(ServerSelectionState& state) const {
        state.DataCenter = DataCenter;
        state.IsSelected = true;
    }
};

// Lets the next start ask again.
struct ServerSelectionResetEvent : EventSource<ServerSelectionState> {
    void ApplyTo(ServerSelectionState& state) const { state.IsSelected = false; }
};

struct ServerSelectionNotificationActivityChangedEvent : EventSource<ServerSelectionState> {
    bool IsActive = false;

    void ApplyTo(ServerSelectionState& state) const { state.IsActive = IsActive; }
};

} // namespace Orvane::Model
