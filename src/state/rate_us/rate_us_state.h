#pragma once

#include <cstdint>

#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// How far the player has come with the prompt to rate the game: rated, or asked not to be asked, is final.
struct RateUsState final : IStoredState {
    bool Rated = false;
    // The prompt was closed at least once.
    bool IsViewed = false;
    // When it was last closed.
    DateTime LastShowTime;

    ORVANE_FIELDS(Rated, IsViewed, LastShowTime)
};

struct RateUsNotificationRatedChangedEvent : StoredEventSource<RateUsState> {
    bool IsRated = false;
    // Only for analytics; the state keeps no rating.
    std::uint16_t Stars = 0;

    ORVANE_FIELDS(IsRated, Stars)

    void ApplyTo(RateUsState& state) const { state.Rated = IsRated; }
};

struct RateUsNotificationShowedEvent : StoredEventSource<RateUsState> {
    DateTime LastShowTime;

    ORVANE_FIELDS(LastShowTime)

    void ApplyTo(RateUsState& state) const {
        state.IsViewed = true;
        state.LastShowTime = LastShowTime;
    }
};

// The player asked not to be asked again.
struct RateUsNotificationDisabledEvent : StoredEventSource<RateUsState> {
    void ApplyTo(RateUsState& state) const { state.Rated = true; }
};

} // namespace Orvane::State
