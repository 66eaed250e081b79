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

void FigureKeepOut::AddShownRects(std::vector<Rect>& rects) {
    std::erase_if(Enabled(), [](const Handle<FigureKeepOut>& figure) { return !figure; });
    for (const Handle<FigureKeepOut>& figure : Enabled()) {
        if (!figure->isMarked || !figure->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Rect box = figure->BoxOnScreen(figure->bottom, figure->top);
        if (!box.IsEmpty()) {
            rects.push_back(box);
        }
    }
}

void FigureKeepOut::AddWholeRects(std::vector<Rect>& rects) {
    std::erase_if(Enabled(), [](const Handle<FigureKeepOut>& figure) { return !figure; });
    for (const Handle<FigureKeepOut>& figure : Enabled()) {
        if (!figure->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Rect box = figure->WholeOnScreen();
        if (!box.IsEmpty()) {
            rects.push_back(box);
        }
    }
}

// The whole figure is taken as deep as it is wide, so that its feet and the ground under them are in the box also where
// they stand before its place, as a figure leaning into its work does.
Rect FigureKeepOut::WholeOnScreen() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return {};
    }
    Vector3 forward = camera->GetTransform().Forward();
    forward.y = 0;
    if (glm::length(forward) <= 0) {
        return BoxOnScreen(0, top);
    }
    forward = glm::normalize(forward) * halfWidth;
    const Rect before = BoxOnScreen(0, top, -forward);
    const Rect behind = BoxOnScreen(0, top, forward);
    if (before.IsEmpty() || behind.IsEmpty()) {
        return {};
    }
    return Rect::FromCorners(glm::min(before.Min(), behind.Min()), glm::max(before.Max(), behind.Max()));
}

// The box is that of the four corners of the upright square across the view, so that it holds the figure from any
// side the camera looks from.
Rect FigureKeepOut::BoxOnScreen(float low, float high, const Vector3& offset) const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return {};
    }
    const Vector3 feet = GetTransform().Position() + offset;
    const Vector3 across = camera->GetTransform().Right() * halfWidth;
    const Vector3 from = feet + Vector3{0, low, 0};
    const Vector3 to = feet + Vector3{0, high, 0};
    Vector2 least{};
    Vector2 most{};
    int corner = 0;
    for (const Vector3& point : {from - across, from + across, to - across, to + across}) {
        const Vector3 onScreen = camera->WorldToScreen(point);
        if (onScreen.z <= 0) {
            return {};
        }
        const Vector2 flat{onScreen.x, onScreen.y};
        least = corner == 0 ? flat : glm::min(least, flat);
        most = corner == 0 ? flat : glm::max(most, flat);
        ++corner;
    }
    return Rect::FromCorners(least, most);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::FigureKeepOut)
