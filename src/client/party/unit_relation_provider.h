#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/player_relation.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Client::Party {

struct CustomPartyMembersState;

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

ORVANE_DESCRIBED_ONCE(Orvane::Client::Party::UnitInGameTypeIdProvider)
