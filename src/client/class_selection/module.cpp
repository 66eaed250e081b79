/*
 * Adds nine types to the given module: the focus camera provider, two controllers and six UI
 * components. A new type of this kind needs its own line here.
 */
#include "client/class_selection/module.h"

#include "client/class_selection/class_selection_controllers.h"
#include "client/class_selection/class_selection_previews.h"
#include "client/class_selection/class_selection_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassSelection {

void RegisterClassSelectionTypes(Module& module) {
    module.Add<ClassSelectionFocusCameraProvider>();
    module.Add<ClassSelectionCompleteController>();
    module.Add<ClassSelectionAnalyticsController>();
    // Child components are listed beside their roots, not implied by them.
    module.Add<ClassSelectionScreenRootUIComponent>();
    module.Add<ClassSelectionClassDetailsUIComponent>();
    module.Add<ClassPresentationParameterEntityUIComponent>();
    module.Add<SexSelectionUIComponent>();
    module.Add<ClassSelectionPreviewRootUIComponent>();
    module.Add<ClassSelectionPreviewUnitUIComponent>();
}

} // namespace Orvane::Client::ClassSelection
