#include "battle/render/vfx/danger_warning.h"

#include <optional>

#include "battle/render/vfx/vfx_effect.h"
#include "platform/base/math/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/on_screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// How high over the ground the box of the reach stands, so that a camera low over it still sees it as a band.
constexpr float GroundThickness = 0.1f;

} // namespace

void DangerWarningKeepOut::OnEnabled() {
    effect = GetComponent<VFXEffect>();
    UI::DangerKeepOut::OnEnabled();
}

Rect DangerWarningKeepOut::ShownBox() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera || !effect || !effect->IsPlaying() || !Owner().IsActiveInHierarchy()) {
        return {};
    }
    const float reach = effect->MaxDistance();
    if (reach <= 0) {
        return {};
    }
    const Bounds ground{GetTransform().Position(), Vector3(reach, GroundThickness, reach)};
    return Render::BoundsOnScreen(*camera, ground).value_or(Rect{});
}

} // namespace Orvane::Battle
