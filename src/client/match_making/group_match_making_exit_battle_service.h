#pragma once

#include "core/container/object_component.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "services/rooms/room_services.h"

namespace Orvane::Client::MatchMaking {

// Tells the backend that the player left a raid battle, so that its group room lets the seat go.
class GroupMatchMakingExitBattleService final : public ObjectComponent {
public:
    void OnBattleExit(const Model::DisconnectFromBattle& exit);

private:
    Need<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking;
    Optional<Model::BattleTicket> battleTicket;

    ORVANE_FIELDS(groupRoomsMatchmaking, battleTicket)
    ORVANE_HANDLERS(OnBattleExit)
};

} // namespace Orvane::Client::MatchMaking
