/*
 * Adds the types of class unlocking to the module in two groups, the two controllers first and
 * then the three UI components of the notification.
 */
#include "client/class_unlock/module.h"

#include "client/class_unlock/class_unlock_controllers.h"
#include "client/class_unlock/class_unlock_notification.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassUnlock {

void RegisterClassUnlockTypes(Module& module) {
    module.Add<ClassUnlockQuestsController, ClassUnlockController>();
    module.Add<ClassUnlockDefaultAnimatorUIComponent, ClassUnlockMulticlassAnimatorUIComponent,
               ClassUnlockNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ClassUnlock
