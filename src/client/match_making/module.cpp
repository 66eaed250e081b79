/*
 * Adds the match-making types of this namespace to the Module that the caller passes in. Nothing
 * is kept here: the function only names the types, and what is done with them is up to
 * Module::Add.
 */
#include "client/match_making/module.h"

#include "client/match_making/fast_party_search.h"
#include "client/match_making/group_match_making_active_searches_update_service.h"
#include "client/match_making/group_match_making_elements.h"
#include "client/match_making/group_match_making_exit_battle_service.h"
#include "client/match_making/group_match_making_notification.h"
#include "client/match_making/match_making_analytics_controller.h"
#include "client/match_making/match_making_orchestrator.h"
#include "client/match_making/party_ui_sound_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::MatchMaking {

void RegisterMatchMakingTypes(Module& module) {
    // The types are template arguments, so the list is fixed when the program is built. A new type
    // needs its header above and its name in one of these calls, or this function will not add it.
    module.Add<MatchMakingOrchestrator, NoServerMatchmakingOrchestrator, MatchMakingAnalyticsController,
               GroupMatchMakingExitBattleService, GroupMatchMakingActiveSearchesUpdateService,
               GroupMatchMakingNotificationRootUIComponent>();
    module.Add<GroupMatchMakingElementUIComponent, GroupMatchMakingElementsContainerUIComponent, PartyUISoundController,
               FastPartySearchRootUIComponent>();
}

} // namespace Orvane::Client::MatchMaking
