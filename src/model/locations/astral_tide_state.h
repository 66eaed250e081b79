#pragma once

#include "core/store/event_source.h"
#include "rules/locations/astral_tide/astral_tide_parameters.h"

namespace Orvane::Model {

// The seasons of the AstralTideProvider, for the screens.
struct AstralTideState final : IMutableState {
    Rules::AstralTideSeasons Seasons;
};

struct AstralTideStateChangedEvent : EventSource<AstralTideState> {
    Rules::AstralTideSeasons Seasons;

    void ApplyTo(AstralTideState& state) const { state.Seasons = Seasons; }
};

} // namespace Orvane::Model
