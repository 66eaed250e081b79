/*
 * Scales labels by the ratio of two depths, reading the reference depth from one per-process value
 * that SetOwnWidgetDepth writes.
 */
#include "battle/render/hud/unit_ui/own_widget_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/base/process_state.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

struct OwnWidget {
    float Depth = 0;
};

} // namespace

void LooksAsLargeAsTheOwnWidget::Scale(Transform& target, const Vector3& rest, const Transform& view) {
    const float own = OwnWidgetDepth();
    const float depth = DepthAlong(view, rest);
    // The negated comparisons also catch NaN, which fails every ordering test.
    if (!(own > 0) || !std::isfinite(own) || !(depth > 0) || !std::isfinite(depth)) {
        return;
    }
    if (!authored) {
        authored = target.LocalScale();
    }
    // With an own depth of 10, a label at 5 gets 0.5; one at 20 gets 2, or 1 under neverLarger.
    const float factor = depth / own;
    target.SetLocalScale(*authored * (neverLarger ? std::min(1.0f, factor) : factor));
}

float DepthAlong(const Transform& view, const Vector3& point) {
    return Dot(point - view.Position(), view.Forward());
}

float OwnWidgetDepth() {
    return ProcessState::Get<OwnWidget>().Depth;
}

void SetOwnWidgetDepth(float depth) {
    ProcessState::Get<OwnWidget>().Depth = depth;
}

} // namespace Orvane::Battle
