#pragma once

#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/object.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/component.h"
#include "ui/layout/sliding_place.h"

namespace Orvane::UI {

// A panel that the short notices of the screens keep clear of while it is seen, such as the tutorial's instruction
// beside the control it points at: a notice that would lie over it slides down past it.
class NoticeKeepOut final : public Component {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the panels seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Keeps a notice off the NoticeKeepOut panels and off the controls that the player's last press acted on (the button
// pressed, the slot dragged from and the one dropped on): while the notice at its place would lie over one of them, it
// slides down past it, or rises over it where it cannot pass below, and comes back to its place once they are gone.
class NoticeClearance final : public Component {
    void OnLateFrame() override;

    std::vector<Handle<SceneObject>> parts;
    float gap = 12;

    SlidingPlace place;
    std::vector<Rect> panels;

    ORVANE_FIELDS(parts, gap)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::NoticeClearance)
