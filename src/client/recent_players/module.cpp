/*
 * Registers the recent players tab's scroll container and its row component with the module that
 * the caller passes in.
 */
#include "client/recent_players/module.h"

#include "client/recent_players/recent_players_tab.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::RecentPlayers {

void RegisterRecentPlayerTypes(Module& module) {
    module.Add<RecentPlayersTabDynamicScrollContainerUIComponent, RecentPlayerTabElementUIComponent>();
}

} // namespace Orvane::Client::RecentPlayers
