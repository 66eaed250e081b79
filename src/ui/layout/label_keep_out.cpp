#include "ui/layout/label_keep_out.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

namespace {

// A label passes at most so many panels on its way down.
constexpr int MostPanels = 8;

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

float DownOutFrom(const Rect& resting, std::span<const Rect> panels, float gap) {
    float down = 0;
    for (int passed = 0; passed < MostPanels; ++passed) {
        const Rect at{resting.X, resting.Y - down, resting.Width, resting.Height};
        const auto panel = std::ranges::find_if(panels, [&](const Rect& shown) { return at.Overlaps(shown); });
        if (panel == panels.end()) {
            return down;
        }
        down = resting.Y + resting.Height - (panel->Y - gap);
        if (resting.Y - down < 0) {
            return 0;
        }
    }
    return 0;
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
