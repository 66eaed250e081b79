/*
 * Connects the buttons and the root of a window to its closing and its open state, and passes over
 * handles that are not set.
 */
#include "ui/notifications/notification_window.h"

#include "platform/canvas/button.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::UI::NotificationWindowParts {

void CloseOnClick(Model::IBackTraceTarget& window, std::initializer_list<Handle<Canvas::Button>> buttons) {
    for (const Handle<Canvas::Button>& button : buttons) {
        if (button) {
            // A click runs the window's own Back.
            button->OnClick.Subscribe(&window, &Model::IBackTraceTarget::Back);
        }
    }
}

void ShowWhileOpen(const Handle<ViewToggler>& root, bool isOpen) {
    if (root) {
        root->SetVisible(isOpen);
    }
}

} // namespace Orvane::UI::NotificationWindowParts
