/*
 * Registers the tutorial's types with the module that the caller passes in, after defining the
 * selection shader. The types go in by groups: interaction areas, overlay components, controls
 * tied to a step, quest controllers, and controllers that block or steer other parts of the game.
 * Some includes serve types that a controller's header only declares ahead, as
 * quest_tutorial_controllers.h does with IDialogueService.
 */
#include "client/tutorial/module.h"

#include "battle/render/hud/input/virtual_controls.h"
#include "client/match_flow/location_exit_service.h"
#include "client/tutorial/active_tutorial_interaction_areas_controller.h"
#include "client/tutorial/locked_tutorial_elements.h"
#include "client/tutorial/quest_tutorial_controllers.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_overlay.h"
#include "client/tutorial/tutorial_quest_guards.h"
#include "client/tutorial/tutorial_selection_shader.h"
#include "client/tutorial/tutorial_step_foe.h"
#include "client/tutorial/tutorial_ui_sound_controller.h"
#include "model/flow/flow_events.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tutorial {

void RegisterTutorialTypes(Module& module) {
    // The shader is no component type, so it has its own call instead of a place in an Add list.
    DefineTutorialSelectionShader();
    module.Add<TutorialInteractionAreaProvider, ActiveTutorialInteractionAreasController, TutorialUISoundController,
               TutorialStepFoe>();
    module.Add<TutorialRootUIComponent, TutorialStepUIComponent, TutorialInteractiveAreaUIComponent,
               InteractiveAreaBackground, TutorialDescriptionUIComponent, TutorialEffectsUIComponent>();
    // LockedTutorialUIElement is left out because its SetActive is pure virtual; its two concrete
    // subclasses are listed instead.
    module.Add<HiddenTutorialUIElement, LockedTutorialButton, TutorialStepCompletionButton>();
    // All five handle QuestCompletedEvent, each for its own part: ending steps, showing a
    // dialogue, storing steps, opening map nodes and reporting.
    module.Add<QuestTutorialsController, QuestDialoguesController, QuestTutorialStepsController,
               UnlockQuestLocationController, TutorialAnalyticsController>();
    module.Add<BlockCraftingRecipeController, AutoSelectQuestRecipeController, FreeCraftQuestController,
               BlockInteractableObjectsController, BlockLocationExitController, TutorialFastMoveLocationController,
               FocusGlobalMapTutorialLocationController, BlockGlobalMapCameraMovementInputTutorialController>();
}

} // namespace Orvane::Client::Tutorial

ORVANE_DESCRIBE_HERE(Orvane::Client::Tutorial::TutorialInteractionAreaProvider)
