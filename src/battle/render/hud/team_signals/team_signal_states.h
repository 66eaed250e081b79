#pragma once

#include <optional>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "model/battle/cooldown_state.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// The timing of team signals, as an asset of the battle scene.
class TeamSignalsUIConfig final : public Asset {
public:
    struct Config {
        int MaxVisibleNotifications = 2;
        float SendSignalCooldown = 1.5f;
        float NotificationLifeTime = 2;
        float NotificationFadeOutTime = 1;
        float SignalLifeTime = 3;

        bool operator==(const Config&) const = default;
        ORVANE_FIELDS(MaxVisibleNotifications, SendSignalCooldown, NotificationLifeTime, NotificationFadeOutTime,
                      SignalLifeTime)
    };

    // The timing that screens and controllers read; the defaults until the battle package sets it.
    struct State final : IMutableState {
        TeamSignalsUIConfig::Config Value;
    };

    TeamSignalsUIConfig::Config Config;

    ORVANE_FIELDS(Config)
};

struct TeamSignalState {
    // The player who sent it.
    Relay::NetworkObjectId ObjectId;
    Core::TeamSignalId SignalId;
    DateTime ReceiveTime;

    bool operator==(const TeamSignalState&) const = default;
};

// The signal that each player shows, by the player's unit. A newer signal of the same player replaces the older.
struct ActiveTeamSignalsState final : IMutableState {
    OrderedMap<Relay::NetworkObjectId, TeamSignalState> ActiveSignals;
};

struct TeamSignalCooldownState final : IMutableState {
    bool OnCooldown = false;
    std::optional<Battle::CooldownState> CooldownState;
};

struct TeamSignalAddedEvent : EventSource<ActiveTeamSignalsState> {
    Relay::NetworkObjectId ObjectId;
    Core::TeamSignalId SignalId;
    DateTime ReceiveTime;

    void ApplyTo(ActiveTeamSignalsState& state) const {
        state.ActiveSignals.Set(ObjectId, {.ObjectId = ObjectId, .SignalId = SignalId, .ReceiveTime = ReceiveTime});
    }
};

struct TeamSignalRemovedEvent : EventSource<ActiveTeamSignalsState> {
    Relay::NetworkObjectId ObjectId;

    void ApplyTo(ActiveTeamSignalsState& state) const { state.ActiveSignals.Remove(ObjectId); }
};

struct ClearTeamSignalsEvent : EventSource<ActiveTeamSignalsState> {
    void ApplyTo(ActiveTeamSignalsState& state) const { state.ActiveSignals.Clear(); }
};

struct TeamSignalCooldownStateChangedEvent : EventSource<TeamSignalCooldownState> {
    bool OnCooldown = false;
    std::optional<Battle::CooldownState> CooldownState;

    void ApplyTo(TeamSignalCooldownState& state) const {
        state.OnCooldown = OnCooldown;
        state.CooldownState = CooldownState;
    }
};

// The local player shows a signal: sent into the static group by the signal buttons and by automatic senders.
struct SendTeamSignalEvent : Event {
    Core::TeamSignalId SignalId;
};

// A signal of another member has come over the relay.
struct NetworkTeamSignalReceivedEvent : Event {
    Core::TeamSignalId SignalId;
    Relay::NetworkObjectId ObjectId;
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsUIConfig)
