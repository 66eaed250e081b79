#pragma once

#include <vector>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/container/object_component.h"
#include "model/flow/flow_events.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_states.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::MatchFlow {

// Tells the analytics of the location whether the game is played with a member of the player's custom party. Once
// true it stays true until the next location has loaded: a member who leaves does not make it a solo game. The lists
// are rebuilt lazily, at the first read after a change.
class GameInGroupAnalyticsProvider final : public AutoDefineComponentInGroup<GameGroup> {
public:
    int GameInGroupValue() { return IsGameInGroup() ? 1 : 0; }
    bool IsGameInGroup();
    void ResetGameInGroupState() { isGameInGroup = false; }

private:
    void Init() override;
    void OnLoadCompleted(const Model::LoadCompleted&);
    void OnBattlePartyStateChanged(const StateChanged<Model::BattlePartyState>&) { isDirty = true; }
    void OnCustomPartyStateChanged(const StateChanged<Model::CustomPartyState>&) { isDirty = true; }
    void UpdateBattleUnitIds(const Model::BattlePartyState* state);
    bool IsGameInGroup(const Model::CustomPartyState* state) const;

    Need<Battle::UnitStates> unitStates;
    Need<State::PlayerLocationState> playerLocationState;
    Optional<Model::CustomPartyState> customPartyState;
    Optional<Model::BattlePartyState> battlePartyState;
    Optional<Model::LoadCompleted> loadCompleted;
    bool isGameInGroup = false;
    std::vector<Core::UserId> battleUserIds;
    bool isDirty = true;

    ORVANE_FIELDS(unitStates, playerLocationState, customPartyState, battlePartyState, loadCompleted)
    ORVANE_HANDLERS((OnLoadCompleted, OnDefined | OnUndefined), OnBattlePartyStateChanged, OnCustomPartyStateChanged)
};

} // namespace Orvane::Client::MatchFlow
