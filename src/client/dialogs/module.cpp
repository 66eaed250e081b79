#include "client/dialogs/module.h"

#include "client/dialogs/message_popup.h"
#include "client/dialogs/popups.h"
#include "client/dialogs/system_messages.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Dialogs {

void RegisterDialogTypes(Module& module) {
    module.Add<YesNoNotificationRootUIComponent, MessagePopupRootUIComponent, SystemMessagesNotificationRootUIComponent,
               ServerNotificationUISoundController, TextPopupSource, TextPopupUIRootComponent,
               MessageTimerPopupRootUIComponent>();
}

} // namespace Orvane::Client::Dialogs
