#pragma once

#include "core/store/event_source.h"

namespace Orvane::Client::HUD {

// While hidden, the battle HUD is transparent, though it still takes touches.
struct HudState final : IMutableState {
    bool IsHidden = false;
};

struct HudHiddenChangedEvent : EventSource<HudState> {
    bool Value = false;

    void ApplyTo(HudState& state) const { state.IsHidden = Value; }
};

} // namespace Orvane::Client::HUD
