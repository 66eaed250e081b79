#pragma once

#include "model/screens/back_trace_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::UI {

// All that a window keeps of its own when it is only open or shut.
struct NotificationWindowState {
    bool IsActive = false;
};

// A window over the screens, open while `IsActive` of its internal state is set: while it is open, the back action
// reaches it.
template <class TCurrentState, class TInternalState = NotificationWindowState>
class NotificationWindowRootUIComponent : public RootUIComponent<TCurrentState, TInternalState>,
                                          public Model::IBackTraceTarget {
protected:
    // Opens or shuts the window; true when it was the other way before.
    bool SetOpen(bool isOpen) {
        Model::BackTraceTargetExtension::TrySetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), isOpen,
                                                                     *this->store);
        if (isOpen == this->internalState.IsActive) {
            return false;
        }
        this->UpdateInternalState()->IsActive = isOpen;
        return true;
    }

    // Closes whatever notification is active, which is this window's while it is open.
    void CloseNotification() { NotificationRoot::Show(*this->store, Rules::NotificationType::None); }
};

} // namespace Orvane::UI
