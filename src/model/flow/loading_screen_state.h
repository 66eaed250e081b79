#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// Whether the loading screen covers the client, as its own rule decides: while the game logic loads, or while steps
// of the start-up still run after it, unless the stage transition covers the load. What shows over the client, such
// as the short notes, waits while it does.
struct LoadingScreenState final : IMutableState {
    bool IsShown = false;
};

struct LoadingScreenShownChangedEvent : EventSource<LoadingScreenState> {
    void ApplyTo(LoadingScreenState& state) const { state.IsShown = IsShown; }

    bool IsShown = false;
};

} // namespace Orvane::Model
