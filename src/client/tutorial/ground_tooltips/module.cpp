/*
 * Hands the module the five component types of this folder in one call. The controller headers
 * forward-declare many of the states, events and markers named in their fields and handlers, so
 * the includes here bring in the headers for those ahead of the registration.
 */
#include "client/tutorial/ground_tooltips/module.h"

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/units/damaged_event.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/world/battle_group.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/objects/target_markers.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/ground_tooltips/ground_tooltip.h"
#include "client/tutorial/ground_tooltips/ground_tooltip_hide_controller.h"
#include "client/tutorial/ground_tooltips/ground_tooltips_controller.h"
#include "client/tutorial/ground_tooltips/tutorial_player_alert_controller.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/text.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Client::Tutorial {

void RegisterGroundTooltipTypes(Module& module) {
    // The types are template arguments, so each must already be declared by an include above when
    // this call is compiled.
    module.Add<GroundTooltipTarget, GroundTooltip, GroundTooltipsController, GroundTooltipHideController,
               TutorialPlayerAlertController>();
}

} // namespace Orvane::Client::Tutorial
