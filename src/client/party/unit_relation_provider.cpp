/*
 * Works out how the local player stands to the unit this component belongs to and turns that into
 * one of four type ids. State changes only set a dirty flag; the next frame recomputes the id,
 * once however many changes came in, and sends an event when the id differs.
 */
#include "client/party/unit_relation_provider.h"

#include "client/party/custom_party_members_state.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::Party {
using Battle::PlayerRelation;

PlayerRelation UnitInGameTypeIdProvider::GetRelation() const {
    Battle::UnitState unit;
    if (!unitStates->TryGetValue(*networkObjectId, unit)) {
        return PlayerRelation::Any;
    }
    // Tested before the teams, so a party member on team 2 is an Ally to a player on team 1, not
    // an Enemy.
    if (customPartyMembersState->MemberStates.Contains(unit.UserId)) {
        return PlayerRelation::Ally;
    }
    const Relay::NetworkObjectId player = playerInGameState->Id;
    if (player == *networkObjectId) {
        return PlayerRelation::Self;
    }
    const int playerTeam = unitStates->GetOrDefault(player).TeamId;
    // Teammates outside the party come out as Any and so get the neutral type.
    return unit.TeamId == playerTeam ? PlayerRelation::Any : PlayerRelation::Enemy;
}

Core::UnitTypeId UnitInGameTypeIdProvider::TypeIdOf(PlayerRelation relation) const {
    switch (relation) {
    case PlayerRelation::Self:
        return playerTypeId;
    case PlayerRelation::Enemy:
        return enemyTypeId;
    case PlayerRelation::Ally:
        return friendlyTypeId;
    case PlayerRelation::Any:
        break;
    }
    return neutralTypeId;
}

void UnitInGameTypeIdProvider::OnFrame() {
    if (!isDirty) {
        return;
    }
    isDirty = false;
    unitStates->TryGetValue(*networkObjectId, unitState);
    const Core::UnitTypeId typeId = TypeIdOf(GetRelation());
    if (typeId == unitTypeId) {
        return;
    }
    unitTypeId = typeId;
    Send(Battle::UnitTypeIdChanged{});
}

} // namespace Orvane::Client::Party

ORVANE_DESCRIBE_HERE(Orvane::Client::Party::UnitInGameTypeIdProvider)
