/*
 * Registers the notifier provider, UI components and controllers with a module in one call. A new
 * controller has to join the list; NotifiersControllerBase stays out, as it serves only as a base.
 */
#include "client/notifiers/module.h"

#include "client/notifiers/notifier_controllers.h"
#include "client/notifiers/notifiers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Notifiers {

void RegisterNotifierTypes(Module& module) {
    module
        .Add<ActiveNotifiersProvider, NotifierUIComponent, SectionNotifierRootUIComponent, NotifierAnimationController,
             SectionNotifiersController, ClassNotifiersController, CustomizationNotifiersController,
             DiaryNotifiersController, EquipmentCraftNotifiersController, NpcShopUpgradeNotifiersController,
             PlayerCraftNotifiersController, SectionsUnlockNotifiersController, StorageNotifiersController>();
}

} // namespace Orvane::Client::Notifiers
