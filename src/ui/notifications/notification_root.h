#pragma once

#include "core/store/state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"

namespace Orvane::UI::NotificationRoot {

// Whether the window of `type` is open after this pass of its root's OnStateChanges. A window is open exactly while
// its type is the active notification, and the target of the back action exactly while it is open. One that may not
// stay open (`mayStayOpen` false, say while the exit is blocked) closes the notification instead and is not open.
bool Follow(const Handle<Model::IBackTraceTarget>& window, const Snapshot<Model::NotificationState>& notification,
            Rules::NotificationType type, IStore& store, bool mayStayOpen = true);

// Makes `type` the active notification, which closes the one open before it; `None` closes it alone.
void Show(IStore& store, Rules::NotificationType type);

} // namespace Orvane::UI::NotificationRoot
