#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/match/battle_exit_events.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_states.h"
#include "platform/scene/routine.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Party {

// Empties the battle party, in one batch, when the battle is left.
class ClearBattlePartyController final : public ObjectComponent {
    void OnExitBattle(const Model::ExitBattle&);

    Need<IStore> store;
    Need<Model::BattlePartyState> battlePartyState;

    ORVANE_FIELDS(store, battlePartyState)
    ORVANE_HANDLERS(OnExitBattle)
};

// In a raid, for a player outside any custom party: the players met there are shown as party members while they
// stay in the battle.
class BattlePartyMemberStatesController final : public ObjectComponent {
public:
    void TryUpdateState();
    bool HasCustomParty() const { return hasCustomParty; }

private:
    void Init() override;
    void OnBattleMembersChanged(const StateChanged<Model::BattlePartyState>&);
    void OnCustomPartyChanged(const StateChanged<Model::CustomPartyState>&);
    // A member whose unit the lookup did not know yet is added once it does.
    void OnUnitsChanged(const StateChanged<Battle::UnitStates>&);
    // Before the event is applied: the member is still in the battle party.
    void OnMemberRemoved(const Model::BattlePartyMemberRemovedEvent& removed);
    Routine AddAfterAFrame();
    bool ShowsBattleParty() const { return isRaidLocation && !hasCustomParty; }
    bool ComputeHasCustomParty() const;
    void TryAddNewMemberStates();
    CustomPartyMemberState GetMemberState(const Relay::NetworkObjectId& objectId,
                                          const Battle::UnitState& unitState) const;

    Need<IStore> store;
    Need<Battle::UnitStates> unitStates;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Optional<Model::BattlePartyState> battlePartyState;
    Optional<Model::CustomPartyState> customPartyState;
    Optional<CustomPartyMembersState> membersState;
    bool isRaidLocation = false;
    bool hasCustomParty = false;
    Routine adding;

    ORVANE_FIELDS(store, unitStates, playerLocationState, locationRegistry, battlePartyState, customPartyState,
                  membersState)
    ORVANE_HANDLERS(OnBattleMembersChanged, OnCustomPartyChanged, OnUnitsChanged, OnMemberRemoved)
};

} // namespace Orvane::Client::Party
