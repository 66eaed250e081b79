#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// The last season of the astral tide that the player was told of. Kept in the preferences, so that a season is
// announced once on this device.
struct AstralTideStartNotificationState final : IMutableState, IPrefsState {
    // No season has been announced yet.
    int ViewedIndex = -1;

    ORVANE_FIELDS(ViewedIndex)
};

struct AstralTideStartNotificationViewedIndexChangedEvent : EventSource<AstralTideStartNotificationState> {
    int ViewedIndex = -1;

    void ApplyTo(AstralTideStartNotificationState& state) const { state.ViewedIndex = ViewedIndex; }
};

} // namespace Orvane::Model
