#include "ui/layout/notice_keep_out.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::UI {

namespace {

struct NoticeKeepOuts {
    std::vector<Handle<NoticeKeepOut>> Enabled;
};

std::vector<Handle<NoticeKeepOut>>& Enabled() {
    return ProcessState::Get<NoticeKeepOuts>().Enabled;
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
    const Rect box = Canvas::ShownBoxOnScreen(parts);
    const auto* view = parts.empty() || !parts.front() ? nullptr : Canvas::RectTransform::Of(*parts.front());
    const float height = view ? view->LocalRect().Height : 0;
    if (!box.IsEmpty() && height > 0) {
        // A panel of a screen canvas stands in one ratio to the screen's pixels.
        const float pixelsPerUnit = box.Height / height;
        const Rect resting{box.X, box.Y - place.Shift() * pixelsPerUnit, box.Width, box.Height};
        NoticeKeepOut::ShownRects(panels);
        wanted = -DownOutFrom(resting, panels, gap) / pixelsPerUnit;
    }
    place.SlideTo(*holder, wanted);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::NoticeClearance)
