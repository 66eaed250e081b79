#pragma once

#include "core/store/event_source.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

// The one full screen that is open; None while the player sees the world.
struct ScreenState final : IMutableState {
    Rules::ScreenType ActiveScreen = Rules::ScreenType::None;
};

struct ActiveScreenChangedEvent : EventSource<ScreenState> {
    Rules::ScreenType ActiveScreen = Rules::ScreenType::None;

    void ApplyTo(ScreenState& state) const { state.ActiveScreen = ActiveScreen; }
};

} // namespace Orvane::Model
