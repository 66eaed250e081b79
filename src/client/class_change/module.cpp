/*
 * Adds the types of the class change screens to a module in one call, so that the caller need not
 * know the single classes.
 */
#include "client/class_change/module.h"

#include "client/class_change/class_cards.h"
#include "client/class_change/class_change_controllers.h"
#include "client/class_change/class_change_screen.h"
#include "client/class_change/class_details.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassChange {

void RegisterClassChangeTypes(Module& module) {
    module.Add<ClassChangeProgressController, ClassChangeAuthoring>();
    module.Add<ClassRestrictionPreviewUIComponent, ClassSelectionPreviewUIComponent, ClassesContainerUIComponent,
               MulticlassSelectionPreviewUIComponent>();
    // Both root components go in together: the screen itself and the details panel.
    module.Add<ClassChangeRootUIComponent, ClassChangeDetailsNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ClassChange
