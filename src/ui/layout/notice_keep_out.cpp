#include "ui/layout/notice_keep_out.h"

#include <algorithm>
#include <optional>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::UI {

namespace {

template <class Panel>
void ShownRectsOf(std::vector<Rect>& rects) {
    rects.clear();
    for (const Handle<Panel>& panel : EnabledList<Panel>::Live()) {
        AddShownKeepOut(panel->Owner(), rects);
    }
}

// What the player's last press acted on, as the control pressed and the slot that a drag ended on: a note that came of
// it says what became of that control, and must leave it in sight. A control taller than half the screen, such as the
// backdrop that closes a window, is no place a note could keep clear of.
void AddActedOn(std::vector<Rect>& rects) {
    const float half = static_cast<float>(Render::Screen::Size().y) / 2;
    for (const Handle<SceneObject>& control : Canvas::Pointers::ActedOn()) {
        const Rect box = Canvas::ShownBoxOnScreen(std::span(&control, 1));
        if (!box.IsEmpty() && box.Height < half) {
            rects.push_back(box);
        }
    }
}

} // namespace

void NoticeKeepOut::ShownRects(std::vector<Rect>& rects) {
    ShownRectsOf<NoticeKeepOut>(rects);
}

void DangerKeepOut::AddShownRects(std::vector<Rect>& rects) {
    for (const Handle<DangerKeepOut>& warning : EnabledList<DangerKeepOut>::Live()) {
        const Rect box = warning->ShownBox();
        if (!box.IsEmpty()) {
            rects.push_back(box);
        }
    }
}

void NoticeWords::ShownRects(std::vector<Rect>& rects) {
    ShownRectsOf<NoticeWords>(rects);
}

void NoticeClearance::OnLateFrame() {
    Canvas::RectTransform* holder = place.Holder(Owner());
    if (!holder) {
        return;
    }
    float wanted = 0;
    float across = 0;
    bool placed = true;
    if (const std::optional<RestingBox> resting = place.Resting(parts)) {
        NoticeKeepOut::ShownRects(panels);
        DangerKeepOut::AddShownRects(panels);
        AddActedOn(panels);
        const float clear = gap * resting->PixelsPerUnit;
        float down = DownOutFrom(resting->Box, panels, clear);
        if (down != 0 && LiesOnWordsBelow(resting->Box, down)) {
            // Slid down, the notice passes the words and controls in its way too, or else goes beside or up.
            panels.insert(panels.end(), words.begin(), words.end());
            down = DownOutFrom(resting->Box, panels, clear);
        }
        const bool crossed =
            std::ranges::any_of(panels, [&](const Rect& panel) { return resting->Box.Overlaps(panel); });
        if (down == 0 && crossed) {
            // What the notice cannot pass below it keeps beside, in the same band of the screen, where that leaves it
            // whole on the screen and off all else it keeps clear of: the button at the foot of a window that the
            // player pressed keeps its note beside it, rather than on the window's lines above it. Else the notice
            // rises over a window's content, to its title, but not onto the words that must stay in sight.
            NoticeWords::ShownRects(words);
            panels.insert(panels.end(), words.begin(), words.end());
            const Vector2 screen(Render::Screen::Size());
            const float beside = AcrossOutFrom(resting->Box, panels, clear, Rect{0, 0, screen.x, screen.y});
            const float up = beside == 0 ? UpOutFrom(resting->Box, panels, clear, screen.y) : 0;
            placed = beside != 0 || up != 0 || words.empty();
            across = beside / resting->PixelsPerUnit;
            wanted = up / resting->PixelsPerUnit;
        } else {
            wanted = -down / resting->PixelsPerUnit;
        }
    }
    place.SlideTo(*holder, wanted, across);
    SetShown(placed);
}

// Whether the notice, slid `down` pixels from where it rests, would lie on the words of a window or a control of the
// battle; leaves those that are seen in `words`.
bool NoticeClearance::LiesOnWordsBelow(const Rect& resting, float down) {
    NoticeWords::ShownRects(words);
    const Rect slid{resting.X, resting.Y - down, resting.Width, resting.Height};
    return std::ranges::any_of(words, [&](const Rect& shown) { return slid.Overlaps(shown); });
}

// Where no place is left, the notice goes rather than lie on what the player must read; its time runs on.
void NoticeClearance::SetShown(bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::NoticeClearance)
