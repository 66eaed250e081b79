/*
 * Adds the storage popup's components to the module, from the root window down to the single tile.
 * storage_kits.h only forward-declares many of the classes its fields refer to, so the includes
 * here bring in their full definitions; a new field of a declared-only class needs its header here
 * as well.
 */
#include "client/storage/module.h"

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/notifiers/notifiers.h"
#include "client/storage/storage_kits.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "services/exchange/client_player_storage_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Storage {

void RegisterStorageTypes(Module& module) {
    module.Add<PlayerStorageKitElementUIComponent, PlayerStorageKitElementsContainerUIComponent,
               PlayerStorageKitUIComponent, PlayerStorageKitsContainerUIComponent, PlayerStorageFooterUIComponent,
               PlayerStorageNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Storage
