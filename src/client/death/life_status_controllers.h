#pragma once

#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/locations/current_location_id.h"
#include "model/maze/maze_floor_data.h"
#include "state/player/player_state.h"

namespace Orvane::Client::LifeCycle {

// A unit died; sent into the static group for the kill quests, which count it only when the player's side hurt it.
struct UnitDeadEvent : Event {
    Core::UnitId UnitId;
    bool WasDamagedByPlayerTeam = false;
};

// Sent into the location group.
struct UnitKnockedDownEvent : Event {
    Relay::NetworkObjectId UnitObjectId;
};

struct UnitResurrectedEvent : Event {
    Relay::NetworkObjectId UnitObjectId;
};

// Keeps the stored life status of the player, and where it died, in step with the battle. It stands in the local
// player's unit group. Death is stored as a knockdown; in the maze nothing is stored.
class PlayerLifeStatusController final : public ObjectComponent {
    void OnKnockdown(const Battle::Knockdown&) { UpdateStatusIfChanged(State::LifeStatus::Knockdown); }
    void OnDeath(const Battle::Dead&) { UpdateStatusIfChanged(State::LifeStatus::Knockdown); }
    void OnResurrect(const Battle::Resurrect&) { UpdateStatusIfChanged(State::LifeStatus::Alive); }
    void UpdateStatusIfChanged(State::LifeStatus newStatus);

    Need<IStore> store;
    Need<State::PlayerState> state;
    Need<Model::CurrentLocationId> currentLocationId;
    Optional<Model::MazeFloorData> mazeFloorData;

    ORVANE_FIELDS(store, state, currentLocationId, mazeFloorData)
    ORVANE_HANDLERS((OnKnockdown, OnDefined), (OnDeath, OnDefined), OnResurrect)
};

// Reports the death of its unit, and whether the player's side ever damaged it.
class UnitKilledController final : public ObjectComponent {
    void OnDamage(const Battle::DamagedEvent& damaged);
    void OnDead(const Battle::Dead& dead);

    Need<Battle::UnitIdProvider> unitIdProvider;
    Optional<Party::CustomPartyMembersState> membersState;
    bool wasDamagedFromPlayerTeam = false;

    ORVANE_FIELDS(unitIdProvider, membersState)
    ORVANE_HANDLERS(OnDamage, (OnDead, OnDefined))
};

// Tells the location group of the knockdowns and resurrections of its unit.
class UnitKnockDownLocationController final : public ObjectComponent {
    void OnKnockedDown(const Battle::Knockdown&);
    void OnResurrected(const Battle::Resurrect&);

    Need<Relay::NetworkObjectId> networkObjectId;

    ORVANE_FIELDS(networkObjectId)
    ORVANE_HANDLERS((OnKnockedDown, OnDefined), OnResurrected)
};

} // namespace Orvane::Client::LifeCycle
