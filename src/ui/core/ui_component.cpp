/*
 * Runs a plain component's creation hook at most once, and ties its delayed update to the
 * switching on and off of its object.
 */
#include "ui/core/ui_component.h"

#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

Canvas::RectTransform& UIComponentBase::GetRect() const {
    return static_cast<Canvas::RectTransform&>(GetTransform());
}

void UIComponentBase::EnsureCreated() {
    if (created || !IsAlive()) {
        return;
    }
    // Set before the hook runs, since an edit made inside it calls EnsureCreated again.
    created = true;
    Log::Guarded([this] { Create(); });
}

void UIComponentBase::OnSwitchedOn() {
    OnEnabled();
    core.ResumeScheduledUpdate();
}

void UIComponentBase::OnSwitchedOff() {
    core.StopScheduledUpdate();
    OnDisabled();
}

Type UIComponentBase::RequiredTransform() const {
    return TypeOf<Canvas::RectTransform>();
}

} // namespace Orvane::UI
