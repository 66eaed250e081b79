#include "ui/layout/figure_keep_out.h"

#include <algorithm>
#include <limits>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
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
        // The face ends where the head does as it is drawn, or the speaker's own plate, a gap over the head, lies on
        // it.
        const Rect box = figure->BoxOnScreen(figure->bottom, std::max(figure->bottom, figure->High()));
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

float FigureKeepOut::DrawnTop() const {
    // Looked for at most a few times a second while something is missing: a figure that draws nothing, as one whose
    // model is still on its way, would otherwise be searched every frame.
    constexpr int SoughtEvery = 30;
    const bool missing = drawn.empty() || std::ranges::any_of(drawn, [](const auto& renderer) { return !renderer; });
    if (missing && (drawnSoughtFrame < 0 || Clock::FrameCount() - drawnSoughtFrame >= SoughtEvery)) {
        drawnSoughtFrame = Clock::FrameCount();
        drawn.clear();
        for (const Handle<Render::Renderer>& renderer : Owner().GetComponentsInChildren<Render::Renderer>(true)) {
            if (!renderer.As<Render::MeshRenderer>() && !renderer.As<Render::SkinnedMeshRenderer>()) {
                continue;
            }
            // A part with a keep-out of its own, as the quest's mark over a character, is no part of the figure.
            const Handle<FigureKeepOut> nearest = renderer->Owner().GetComponentInParents<FigureKeepOut>(true);
            if (nearest.Get() == this) {
                drawn.push_back(renderer);
            }
        }
    }
    const float feet = GetTransform().Position().y;
    float highest = -std::numeric_limits<float>::infinity();
    for (const Handle<Render::Renderer>& renderer : drawn) {
        if (renderer && renderer->IsSwitchedOn()) {
            highest = std::max(highest, renderer->WorldBounds().Max().y - feet);
        }
    }
    return highest > 0 ? std::min(top, highest) : top;
}

// The whole figure is taken as deep as it is wide, so that its feet and the ground under them are in the box also where
// they stand before its place, as a figure leaning into its work does. While marked, its top is that of the figure as
// drawn at its own place: in the close view of a talk, the depth over the head and the 2 m of `top` lifted the
// speaker's plate, resting a gap over the box, 40 to 70 px over the head.
Rect FigureKeepOut::WholeOnScreen() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return {};
    }
    Vector3 forward = camera->GetTransform().Forward();
    forward.y = 0;
    if (glm::length(forward) <= 0) {
        return BoxOnScreen(0, High());
    }
    forward = glm::normalize(forward) * halfWidth;
    const float high = High();
    const Rect before = BoxOnScreen(0, high, -forward);
    const Rect behind = BoxOnScreen(0, high, forward);
    if (before.IsEmpty() || behind.IsEmpty()) {
        return {};
    }
    Vector2 most = glm::max(before.Max(), behind.Max());
    if (isMarked) {
        const Rect standing = BoxOnScreen(0, high);
        if (standing.IsEmpty()) {
            return {};
        }
        most.y = standing.Max().y;
    }
    return Rect::FromCorners(glm::min(before.Min(), behind.Min()), most);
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
