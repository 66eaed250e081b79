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

// What warns of a danger in the world while it is shown, such as the ring of a foe's slam as it winds up: the short
// notices keep off its box on the screen as they keep off the NoticeKeepOut panels, so that a note said at that moment,
// such as that a quick slot is empty, leaves the warning in sight of the player who must step out of it.
class DangerKeepOut : public ListedWhileOn<DangerKeepOut> {
public:
    // Adds the rectangles on the screen, in pixels from the bottom left corner, of the warnings shown now; allocates
    // nothing once `rects` has room for them.
    static void AddShownRects(std::vector<Rect>& rects);

    // Its box on the screen, in pixels from the bottom left corner; empty while it is not shown.
    virtual Rect ShownBox() const = 0;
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

// Keeps a notice off the NoticeKeepOut panels, the DangerKeepOut warnings and off the controls that the player's last
// press acted on (the button pressed, the slot dragged from and the one dropped on): while the notice at its place
// would lie over one of them, it slides down past it, or rises over it where it cannot pass below, and comes back to
// its place once they are gone. Moved it keeps off the NoticeWords too; where no place is left, it goes, through
// `group`, until one is.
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
