#pragma once

#include "platform/canvas/text.h"
#include "platform/scene/component.h"

namespace Orvane::Client::Common {

// Draws the system's short notes where the device has no system of its own to draw them: one at a time, each for
// as long as it asked, over every screen.
class ToastView final : public Component {
    void OnEnabled() override;
    void OnFrame() override;
    void ShowNext();

    Handle<SceneObject> root;
    Handle<Canvas::Text> text;
    int lastShownSequence = 0;
    float secondsLeft = 0;

    ORVANE_FIELDS(root, text)
};

} // namespace Orvane::Client::Common
