#include "ui/layout/label_keep_out.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

namespace {

struct KeepOuts {
    std::vector<Handle<LabelKeepOut>> Enabled;
};

std::vector<Handle<LabelKeepOut>>& Enabled() {
    return ProcessState::Get<KeepOuts>().Enabled;
}

} // namespace

void LabelKeepOut::ShownRects(std::vector<Rect>& rects) {
    rects.clear();
    std::erase_if(Enabled(), [](const Handle<LabelKeepOut>& keepOut) { return !keepOut; });
    for (const Handle<LabelKeepOut>& keepOut : Enabled()) {
        if (!keepOut->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(keepOut->Owner());
        if (!rect) {
            continue;
        }
        const Rect local = rect->LocalRect();
        const Vector2 first = rect->LocalToScreen(local.Min());
        const Vector2 second = rect->LocalToScreen(local.Max());
        rects.push_back(Rect::FromCorners(glm::min(first, second), glm::max(first, second)));
    }
}

void LabelKeepOut::OnEnabled() {
    auto& enabled = Enabled();
    if (std::ranges::find(enabled, Handle<LabelKeepOut>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void LabelKeepOut::OnDisabled() {
    std::erase(Enabled(), Handle<LabelKeepOut>(this));
}

} // namespace Orvane::UI
