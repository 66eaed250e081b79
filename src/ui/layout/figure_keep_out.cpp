#include "ui/layout/figure_keep_out.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::UI {

namespace {

struct Figures {
    std::vector<Handle<FigureKeepOut>> Enabled;
};

std::vector<Handle<FigureKeepOut>>& Enabled() {
    return ProcessState::Get<Figures>().Enabled;
}

} // namespace

void FigureKeepOut::OnEnabled() {
    auto& enabled = Enabled();
    if (std::ranges::find(enabled, Handle<FigureKeepOut>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void FigureKeepOut::OnDisabled() {
    std::erase(Enabled(), Handle<FigureKeepOut>(this));
}

// The box is that of the four corners of the upright square across the view, so that it holds the figure from any
// side the camera looks from.
void FigureKeepOut::AddShownRects(std::vector<Rect>& rects) {
    std::erase_if(Enabled(), [](const Handle<FigureKeepOut>& figure) { return !figure; });
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return;
    }
    const Transform& eye = camera->GetTransform();
    for (const Handle<FigureKeepOut>& figure : Enabled()) {
        if (!figure->isMarked || !figure->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Vector3 feet = figure->GetTransform().Position();
        const Vector3 across = eye.Right() * figure->halfWidth;
        const Vector3 low = feet + Vector3{0, figure->bottom, 0};
        const Vector3 high = feet + Vector3{0, figure->top, 0};
        Vector2 least{};
        Vector2 most{};
        bool inFront = true;
        int corner = 0;
        for (const Vector3& point : {low - across, low + across, high - across, high + across}) {
            const Vector3 onScreen = camera->WorldToScreen(point);
            inFront = inFront && onScreen.z > 0;
            const Vector2 flat{onScreen.x, onScreen.y};
            least = corner == 0 ? flat : glm::min(least, flat);
            most = corner == 0 ? flat : glm::max(most, flat);
            ++corner;
        }
        if (inFront) {
            rects.push_back(Rect::FromCorners(least, most));
        }
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::FigureKeepOut)
