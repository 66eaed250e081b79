#include "ui/layout/notice_keep_out.h"

#include <algorithm>
#include <optional>

#include "platform/base/process_state.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::UI {

namespace {

struct NoticeKeepOuts {
    std::vector<Handle<NoticeKeepOut>> Enabled;
};

std::vector<Handle<NoticeKeepOut>>& Enabled() {
    return ProcessState::Get<NoticeKeepOuts>().Enabled;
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
    rects.clear();
    std::erase_if(Enabled(), [](const Handle<NoticeKeepOut>& keepOut) { return !keepOut; });
    for (const Handle<NoticeKeepOut>& keepOut : Enabled()) {
        AddShownKeepOut(keepOut->Owner(), rects);
    }
}

void NoticeKeepOut::OnEnabled() {
    auto& enabled = Enabled();
    if (std::ranges::find(enabled, Handle<NoticeKeepOut>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void NoticeKeepOut::OnDisabled() {
    std::erase(Enabled(), Handle<NoticeKeepOut>(this));
}

void NoticeClearance::OnLateFrame() {
    Canvas::RectTransform* holder = place.Holder(Owner());
    if (!holder) {
        return;
    }
    float wanted = 0;
    if (const std::optional<RestingBox> resting = place.Resting(parts)) {
        NoticeKeepOut::ShownRects(panels);
        AddActedOn(panels);
        const float clear = gap * resting->PixelsPerUnit;
        const float down = DownOutFrom(resting->Box, panels, clear);
        // A window's content can reach so low that the notice cannot pass it on the screen: it rises over the content
        // instead, to the window's title.
        const bool crossed =
            std::ranges::any_of(panels, [&](const Rect& panel) { return resting->Box.Overlaps(panel); });
        const float up = down == 0 && crossed
                             ? UpOutFrom(resting->Box, panels, clear, static_cast<float>(Render::Screen::Size().y))
                             : 0;
        wanted = (up - down) / resting->PixelsPerUnit;
    }
    place.SlideTo(*holder, wanted);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::NoticeClearance)
