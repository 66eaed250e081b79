/*
 * Hands the module the ten controllers of this folder in one call: the dialogue for a completed
 * location, the triggers that react to play, and the controllers for the gift, the way home and
 * the back button. The folder's headers forward-declare many of the states and events these
 * controllers use, and the includes here bring in the headers for them.
 */
#include "client/tutorial/location_tutorials/module.h"

#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/location_tutorials/location_tutorial_dialogue_controllers.h"
#include "client/tutorial/location_tutorials/tutorial_flow_controllers.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "model/flow/flow_events.h"
#include "model/global_map/global_map_markers.h"
#include "model/locations/current_location_id.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void RegisterLocationTutorialTypes(Module& module) {
    // LocationTutorialDialogueControllerBase is not in the list: its GetTutorialId is pure
    // virtual, so it cannot be created itself and takes part only through the derived controller.
    module.Add<CompletedLocationTutorialDialogueController, TutorialEnterLocationController,
               TutorialCompleteLocationController, TutorialGeneratorZoneTriggerController,
               TutorialObjectEnablerController, EnemyInTargetTutorialStepCompletionController,
               EnemyDamagedTutorialController, TutorialGiftController, ReturnHomeGlobalMapTutorialController,
               CloseScreenTutorialController>();
}

} // namespace Orvane::Client::Tutorial
