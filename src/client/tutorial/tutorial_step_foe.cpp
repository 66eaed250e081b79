/*
 * Projects a few points round each marked target through the main camera and grows one screen box
 * over those that lie in front of it, so several targets share a single box. Nothing is kept
 * between calls.
 */
#include "client/tutorial/tutorial_step_foe.h"

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Orvane::Client::Tutorial {

std::optional<Rect> TutorialStepFoe::OnScreen() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    std::optional<Rect> box;
    const auto add = [&](const Vector3& point) {
        const Vector3 seen = camera->WorldToScreen(point);
        // A point at or behind the camera has no usable screen place, so it is dropped alone; the
        // others still shape the box.
        if (seen.z <= 0) {
            return;
        }
        const Vector2 at{seen.x, seen.y};
        box = box ? Rect::FromCorners(glm::min(box->Min(), at), glm::max(box->Max(), at)) : Rect::FromCorners(at, at);
    };
    for (const auto& marker : attackTargetMarkers) {
        const Handle<GroupComponent> group = marker->Group();
        const Ref<Battle::ITargetMarkerProvider> provider =
            group ? group->Cast<Battle::ITargetMarkerProvider>() : nullptr;
        if (!provider || provider->IsDestroyed()) {
            continue;
        }
        const Vector3 feet = provider->MarkerRoot().Position();
        // Feet at (2, 0, 5) with the default sizes give ring points at x 1.2 and 2.8, z 4.2 and
        // 5.8, and a top at y 1.6.
        for (const Vector3& offset :
             {Vector3{0, 0, 0}, Vector3{ringRadius, 0, 0}, Vector3{-ringRadius, 0, 0}, Vector3{0, 0, ringRadius},
              Vector3{0, 0, -ringRadius}, Vector3{0, bodyHeight, 0}}) {
            add(feet + offset);
        }
    }
    return box;
}

} // namespace Orvane::Client::Tutorial
