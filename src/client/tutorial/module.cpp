#include "client/tutorial/module.h"

#include "battle/render/hud/input/virtual_controls.h"
#include "client/tutorial/active_tutorial_interaction_areas_controller.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_ui_sound_controller.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tutorial {

void RegisterTutorialTypes(Module& module) {
    module.Add<TutorialInteractionAreaProvider, ActiveTutorialInteractionAreasController, TutorialUISoundController>();
}

} // namespace Orvane::Client::Tutorial

ORVANE_DESCRIBE_HERE(Orvane::Client::Tutorial::TutorialInteractionAreaProvider)
