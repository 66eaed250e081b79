/*
 * Hands the loading components to the module in one call, from the exception service to the
 * widgets of the stage transition. Headers such as loading_screen.h only declare some of the types
 * that their fields refer to, and the headers of buttons, registries and the group builder are
 * included here beside those of the registered types.
 */
#include "client/loading/module.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "client/content_delivery/download_button.h"
#include "client/loading/client_exception_service.h"
#include "client/loading/exception_dialog.h"
#include "client/loading/loading_screen.h"
#include "client/loading/splash_screens.h"
#include "client/loading/stage_transition_progress.h"
#include "client/loading/stage_transition_screen.h"
#include "client/loading/stage_transition_widgets.h"
#include "client/support/support_config_registry.h"
#include "core/container/group_builder.h"
#include "platform/base/types/registry.h"
#include "rules/global_map/global_map_provider.h"
#include "ui/buttons/buttons.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::Loading {

// The scene loaders are not in this list: they get their scene and logic references through a
// constructor.
void RegisterLoadingTypes(Module& module) {
    module.Add<ClientExceptionService, ExceptionDiToStoreProxy, LoadingScreenRootUIComponent,
               SituationalSplashScreenRootUIComponent, LoadingNotificationRootUIComponent, StartAnimation,
               StageTransitionRootUIComponent, StageTransitionTooltipUIComponent, CompletedStageLabelUIAnimator,
               StageTransitionDescriptionUIComponent, StagePartyMembersActivityContainerUIComponent,
               StagePartyMemberActivityUIComponent, StageTransitionProgressRootUIComponent>();
}

} // namespace Orvane::Client::Loading
