#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// How far the loading of the game logic and of the global map has come.
struct LoadOperationsState final : IMutableState {
    // Stays true once the game logic has been loaded for the first time.
    bool IsFirstInitializationCompleted = false;
    bool IsGameLogicLoaded = false;
    bool IsLoadingGlobalMap = false;
};

struct GameLogicLoadStateChangedEvent : EventSource<LoadOperationsState> {
    void ApplyTo(LoadOperationsState& state) const {
        state.IsGameLogicLoaded = IsCompleted;
        state.IsFirstInitializationCompleted |= IsCompleted;
    }

    bool IsCompleted = false;
};

struct LoadingOnGlobalMapStateChangedEvent : EventSource<LoadOperationsState> {
    void ApplyTo(LoadOperationsState& state) const { state.IsLoadingGlobalMap = IsGlobalMapLoading; }

    bool IsGlobalMapLoading = false;
};

} // namespace Orvane::Model
