/*
 * Holds the player's name, sex and life status in one observable state, with the events that
 * change it. An event writes only its own part of the state, so a new name and the time of its
 * change arrive in two separate events, and neither implies the other.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"
#include "state/player/sex.h"

namespace Orvane::State {

enum class LifeStatus { Alive, Knockdown };
ORVANE_ENUM(LifeStatus, Alive, Knockdown)

// Who the player is.
struct PlayerState final : IObservableStoredState {
    std::string Name;
    DateTime LastChangeTime; // of the name
    bool IsNameChanged = false;
    bool IsNameForcedChanged = false;
    // The type is qualified because the field has the same name and hides it inside the struct.
    State::Sex Sex = State::Sex::Male;
    State::LifeStatus LifeStatus = State::LifeStatus::Alive;
    Core::LocationId PlayerDeathLocationId;

    ORVANE_FIELDS(Name, LastChangeTime, IsNameChanged, IsNameForcedChanged, Sex, LifeStatus, PlayerDeathLocationId)
};

struct NameChangedEvent : StoredEventSource<PlayerState> {
    std::string Name;

    ORVANE_FIELDS(Name)

    void ApplyTo(PlayerState& state) const { state.Name = Name; }
};

// Also sets IsNameChanged, which no event here clears again.
struct NameChangeTimeChangedEvent : StoredEventSource<PlayerState> {
    DateTime ChangeTime;

    ORVANE_FIELDS(ChangeTime)

    void ApplyTo(PlayerState& state) const {
        state.IsNameChanged = true;
        state.LastChangeTime = ChangeTime;
    }
};

struct NameForcedChangedEvent : StoredEventSource<PlayerState> {
    void ApplyTo(PlayerState& state) const { state.IsNameForcedChanged = true; }
};

// Clears only the forced mark; the name, its time and IsNameChanged stay.
struct NameForcedResetEvent : StoredEventSource<PlayerState> {
    void ApplyTo(PlayerState& state) const { state.IsNameForcedChanged = false; }
};

struct SexChangedEvent : StoredEventSource<PlayerState> {
    State::Sex Sex = State::Sex::Male;

    ORVANE_FIELDS(Sex)

    void ApplyTo(PlayerState& state) const { state.Sex = Sex; }
};

// The location is written with every status, so an event for Alive that leaves DeathLocationId
// unset replaces the previous location with the default id.
struct LifeStatusChangedEvent : StoredEventSource<PlayerState> {
    LifeStatus Status = LifeStatus::Alive;
    Core::LocationId DeathLocationId;

    ORVANE_FIELDS(Status, DeathLocationId)

    void ApplyTo(PlayerState& state) const {
        state.LifeStatus = Status;
        state.PlayerDeathLocationId = DeathLocationId;
    }
};

} // namespace Orvane::State
