#pragma once

#include <string>
#include <vector>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/container/object_component.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/match/battle_ticket.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/routine.h"
#include "rules/classes/active_class.h"

namespace Orvane::Battle {

// Another player as this client last saw them.
struct RecentPlayerState {
    std::string UnitName;
    Rules::ActiveClass ClassData;
    bool IsDisconnected = false;
    // Zero unless disconnected; no part of the comparison.
    DateTime DisconnectTime;

    bool operator==(const RecentPlayerState& other) const {
        return UnitName == other.UnitName && ClassData == other.ClassData && IsDisconnected == other.IsDisconnected;
    }
};

// The players met: who took part in the battles, oldest first, who is in the location now, and how each was last seen.
struct RecentPlayersState final : IMutableState {
    std::vector<Core::UserId> BattleLocationUserIds;
    OrderedSet<Core::UserId> CurrentLocationUserIds;
    OrderedMap<Core::UserId, RecentPlayerState> RecentPlayersStateMap;
};

struct RecentPlayerStateChangedEvent : EventSource<RecentPlayersState> {
    Core::UserId UserId;
    RecentPlayerState RecentPlayerState;

    void ApplyTo(RecentPlayersState& state) const { state.RecentPlayersStateMap.Set(UserId, RecentPlayerState); }
};

struct RecentPlayerStateRemovedEvent : EventSource<RecentPlayersState> {
    Core::UserId User;

    void ApplyTo(RecentPlayersState& state) const { state.RecentPlayersStateMap.Remove(User); }
};

// The list keeps each user once, the latest at the end.
struct RecentBattleUserAddedEvent : EventSource<RecentPlayersState> {
    Core::UserId UserId;

    void ApplyTo(RecentPlayersState& state) const;
};

struct RecentBattleUserRemovedEvent : EventSource<RecentPlayersState> {
    Core::UserId UserId;

    void ApplyTo(RecentPlayersState& state) const;
};

struct RecentLocationUserAddedEvent : EventSource<RecentPlayersState> {
    Core::UserId UserId;

    void ApplyTo(RecentPlayersState& state) const { state.CurrentLocationUserIds.Add(UserId); }
};

struct RecentLocationUserRemovedEvent : EventSource<RecentPlayersState> {
    Core::UserId UserId;

    void ApplyTo(RecentPlayersState& state) const { state.CurrentLocationUserIds.Remove(UserId); }
};

namespace RecentPlayersUtils {

RecentPlayerState GetRecentPlayerState(const UnitState& unit, bool isDisconnected, DateTime now);

} // namespace RecentPlayersUtils

// On a player unit's group: remembers the player when the unit comes and when it goes.
class RecentPlayerController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnDisabled() override;
    Routine AddAtEndOfFrame();
    void UpdateUnitState(bool isDisconnected);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<UnitStates> unitStates;
    Optional<Model::BattleTicket> battleTicket;

    RecentPlayerState previousState;
    bool hasDispatched = false;
    Core::UserId userId;

    ORVANE_FIELDS(store, timeProvider, networkObjectId, unitStates, battleTicket)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::RecentPlayerController)
