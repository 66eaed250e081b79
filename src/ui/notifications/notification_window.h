#pragma once

#include <initializer_list>

#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Canvas {
class Button;
}

namespace Orvane::UI {

class ViewToggler;

// All that a window keeps of its own when it is only open or shut.
struct NotificationWindowState {
    bool IsActive = false;
};

namespace NotificationWindowParts {

void CloseOnClick(Model::IBackTraceTarget& window, std::initializer_list<Handle<Canvas::Button>> buttons);
void ShowWhileOpen(const Handle<ViewToggler>& root, bool isOpen);

} // namespace NotificationWindowParts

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

    // Whether the notification of this type is the one shown.
    static bool IsShown(const Snapshot<Model::NotificationState>& notification, Rules::NotificationType type) {
        return notification && notification->ActiveNotification == type;
    }

    // Closes whatever notification is active, which is this window's while it is open.
    void CloseNotification() { NotificationRoot::Show(*this->store, Rules::NotificationType::None); }

    // Each of the buttons that is set closes the window as the back action does.
    void CloseOnClick(std::initializer_list<Handle<Canvas::Button>> buttons) {
        NotificationWindowParts::CloseOnClick(*this, buttons);
    }

    // Shows the window's root while the window is open.
    void ShowWhileOpen(const Handle<ViewToggler>& root) const {
        NotificationWindowParts::ShowWhileOpen(root, this->internalState.IsActive);
    }
};

} // namespace Orvane::UI
