#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/object_component.h"
#include "model/battle/player_in_game_state.h"

namespace Orvane::Client::Party {

// On a unit's visual: the type by which the local player sees the unit (itself, a foe, a party member or anybody
// else), for what looks or sounds by type. A party member is an ally even on another team.
class UnitInGameTypeIdProvider final : public AutoDefineComponent, public Battle::IUnitTypeIdProvider {
public:
    Core::UnitTypeId UnitTypeId() const override { return unitTypeId; }
    Battle::PlayerRelation GetRelation() const;

private:
    void Init() override { isDirty = true; }
    void OnFrame() override;
    void OnUnitStates(const StateChanged<Battle::UnitStates>&) { isDirty = true; }
    void OnPartyMembers(const StateChanged<CustomPartyMembersState>&) { isDirty = true; }
    Core::UnitTypeId TypeIdOf(Battle::PlayerRelation relation) const;

    Need<Model::PlayerInGameState> playerInGameState;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Battle::UnitStates> unitStates;
    Need<CustomPartyMembersState> customPartyMembersState;
    Core::UnitTypeId playerTypeId;
    Core::UnitTypeId enemyTypeId;
    Core::UnitTypeId friendlyTypeId;
    Core::UnitTypeId neutralTypeId;
    Core::UnitTypeId unitTypeId;
    Battle::UnitState unitState;
    bool isDirty = false;

    ORVANE_FIELDS(playerInGameState, networkObjectId, unitStates, customPartyMembersState, playerTypeId, enemyTypeId,
                  friendlyTypeId, neutralTypeId)
    ORVANE_HANDLERS(OnUnitStates, OnPartyMembers)
};

} // namespace Orvane::Client::Party
