#pragma once

#include "core/store/event_source.h"
#include "model/locations/location_opponents_progress.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Model {

// How far the player has come in the location. It is reset between battles.
struct LocationProgressState final : IMutableState {
    bool CanTakeRewards = false; // the battle world has called the location complete
    bool IsRewardsInteracted = false;
    bool IsTransitionLocked = false;
    bool TaskPreviewCompleted = false;
    bool LocationCompleted = false; // enough opponents are dead; the rewards follow a moment later
    LocationOpponentsProgress Progress;
    OrderedSet<int> KilledUnitPacks;
};

// The final chest stands ready and the player has not opened it yet: leaving now leaves its rewards behind.
inline bool IsFinalChestWaiting(const LocationProgressState& state) {
    return state.CanTakeRewards && !state.IsRewardsInteracted;
}

struct LocationProgressChangedEvent : EventSource<LocationProgressState> {
    LocationOpponentsProgress Value;

    void ApplyTo(LocationProgressState& state) const { state.Progress = Value; }
};

struct LocationCanTakeRewardsStateChangedEvent : EventSource<LocationProgressState> {
    bool Value = false;

    void ApplyTo(LocationProgressState& state) const { state.CanTakeRewards = Value; }
};

struct LocationIsRewardsInteractedStateChangedEvent : EventSource<LocationProgressState> {
    bool Value = false;

    void ApplyTo(LocationProgressState& state) const { state.IsRewardsInteracted = Value; }
};

struct LocationTransitionLockStateChangedEvent : EventSource<LocationProgressState> {
    bool Value = false;

    void ApplyTo(LocationProgressState& state) const { state.IsTransitionLocked = Value; }
};

struct LocationProgressTaskPreviewCompletedChangedEvent : EventSource<LocationProgressState> {
    bool IsCompleted = false;

    void ApplyTo(LocationProgressState& state) const { state.TaskPreviewCompleted = IsCompleted; }
};

struct LocationCompleteStateChangedEvent : EventSource<LocationProgressState> {
    bool IsCompleted = false;

    void ApplyTo(LocationProgressState& state) const { state.LocationCompleted = IsCompleted; }
};

struct LocationProgressUnitPackKilledEvent : EventSource<LocationProgressState> {
    int UnitPackId = 0;

    void ApplyTo(LocationProgressState& state) const { state.KilledUnitPacks.Add(UnitPackId); }
};

// Unlike a new state, it leaves the transitions locked.
struct LocationProgressResetEvent : EventSource<LocationProgressState> {
    void ApplyTo(LocationProgressState& state) const {
        state.CanTakeRewards = false;
        state.IsRewardsInteracted = false;
        state.IsTransitionLocked = true;
        state.TaskPreviewCompleted = false;
        state.LocationCompleted = false;
        state.Progress = {};
        state.KilledUnitPacks.Clear();
    }
};

} // namespace Orvane::Model
