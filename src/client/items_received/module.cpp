/*
 * Adds the items-received component types to a module in one call. A new component of this kind
 * has to join the template arguments to be registered here.
 */
#include "client/items_received/module.h"

#include "client/items_received/items_received_popup.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ItemsReceived {

void RegisterItemsReceivedTypes(Module& module) {
    module.Add<ItemReceivedDecorationUIComponent, ClassExperiencePremiumReceivedDecorationsUIComponent,
               ItemReceivedElementUIComponent, ItemReceivedElementsContainerUIComponent,
               ItemReceivedAnimatorUIComponent, ItemReceivedNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ItemsReceived
