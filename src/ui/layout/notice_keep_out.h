#pragma once

#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/object.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/component.h"
#include "ui/layout/enabled_list.h"
#include "ui/layout/sliding_place.h"

namespace Orvane::Canvas {
class CanvasGroup;
}

namespace Orvane::UI {

// A panel that the short notices of the screens keep clear of while it is seen, such as the tutorial's instruction
// beside the control it points at: a notice that would lie over it slides down past it.
class NoticeKeepOut final : public ListedWhileOn<NoticeKeepOut> {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the panels seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);
};

// The words of a window that a notice moved out of the way never comes to lie on, such as the lines of the location
// panel above the band of its foot, or the battle's controls: a notice at its place over them stays, but one slid down
// past a panel passes them too, and one kept off a control of the foot goes beside it or over the window only where
// that leaves these in sight.
class NoticeWords final : public ListedWhileOn<NoticeWords> {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the words seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);
};

// Keeps a notice off the NoticeKeepOut panels and off the controls that the player's last press acted on (the button
// pressed, the slot dragged from and the one dropped on): while the notice at its place would lie over one of them, it
// slides down past it, or rises over it where it cannot pass below, and comes back to its place once they are gone.
// Moved it keeps off the NoticeWords too; where no place is left, it goes, through `group`, until one is.
class NoticeClearance final : public Component {
    void OnLateFrame() override;
    bool LiesOnWordsBelow(const Rect& resting, float down);
    void SetShown(bool shown);

    std::vector<Handle<SceneObject>> parts;
    float gap = 12;
    Handle<Canvas::CanvasGroup> group;

    SlidingPlace place;
    std::vector<Rect> panels;
    std::vector<Rect> words;

    ORVANE_FIELDS(parts, gap, group)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::NoticeClearance)
