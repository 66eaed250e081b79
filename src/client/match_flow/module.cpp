/*
 * Registers the controllers, states and UI components of the match flow with the module it is
 * given, in one function made of several Add calls. Some included headers are not named in the
 * code below: they belong to types, such as UnitStates, that party_next_stage_notification.h only
 * forward-declares.
 */
#include "client/match_flow/module.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/location_panel/hidden_rewards.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/match_flow/go_to_global_map_controller.h"
#include "client/match_flow/location_change_elements.h"
#include "client/match_flow/location_exit_blocks.h"
#include "client/match_flow/location_exit_confirm_notification.h"
#include "client/match_flow/location_exit_controllers.h"
#include "client/match_flow/location_exit_notification.h"
#include "client/match_flow/location_exit_service.h"
#include "client/match_flow/location_part_doors.h"
#include "client/match_flow/location_transitions.h"
#include "client/match_flow/party_next_stage_notification.h"
#include "client/match_flow/server_selection.h"
#include "client/match_flow/stage_switch.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/player/player_state.h"
#include "ui/progress/progress_bars.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchFlow {

// The calls group types that work together, and a new match flow type has to be added to one of
// them to be registered here.
void RegisterMatchFlowTypes(Module& module) {
    // ServerSelectionState is registered beside the views of the server selection, whose root
    // reads it as a snapshot.
    module.Add<GoToGlobalMapController, ServerSelectionRootUIComponent, ServerSelectionElementsContainerUIComponent,
               ServerSelectionElementUIComponent, Model::ServerSelectionState, LocationExitService,
               GameInGroupAnalyticsProvider, ExitFromLocationController, LocationExitIntentController,
               LocationExitProgressController, LocationExitZoneController, ExitLocationHealthBlockController,
               ExitLocationPVPBlockController, LocationExitAuthoring, Model::LocationExitIntentState>();
    // Notifications and elements of the location exit and location change; the exit controllers
    // are in the call above.
    module.Add<LocationExitNotificationRootUIComponent, LocationChangeElementsContainerUIComponent,
               LocationChangeElementUIComponent, LocationChangeEnergyInfoUIComponent,
               LocationExitConfirmNotificationRootUIComponent>();
    module.Add<ExitLocationPartyInviteLocationBlockController, LocationExitZoneBlockController,
               ExitLocationUICloseController>();
    // NextStageSwitchState is the state that PartyNextStageNotificationRootUIComponent reads, so
    // the state and its view are registered together with the stage controllers and the listener.
    module.Add<LocationTransitionView, LocationDirectTransitionController, LocationStageTransitionController,
               GoToStageController, StageSwitchStateListener, NextStageSwitchState,
               PartyNextStageNotificationRootUIComponent>();
    module.Add<LocationPartDoorController, LocationPartNotificationController, LocationPartRootUIComponent>();
}

} // namespace Orvane::Client::MatchFlow
