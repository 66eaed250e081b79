/*
 * Tells the group rooms service of a battle exit when a ticket exists and is for a raid.
 */
#include "client/match_making/group_match_making_exit_battle_service.h"

namespace Orvane::Client::MatchMaking {

void GroupMatchMakingExitBattleService::OnBattleExit(const Model::DisconnectFromBattle&) {
    if (battleTicket && battleTicket->MatchType == Rules::MatchType::Raid) {
        groupRoomsMatchmaking->DisconnectFromBattleAsync();
    }
}

} // namespace Orvane::Client::MatchMaking
