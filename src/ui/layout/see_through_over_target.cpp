/*
 * Fades panels that cover something the player looks for. Enabled panels stand in one list shared
 * by the process, and each call of Follow walks it, works out the alpha that a panel should have
 * and moves its group one step towards that. Nothing here runs by itself each frame, so a fade
 * goes on only as long as Follow is called.
 */
#include "ui/layout/see_through_over_target.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/process_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/shown_box.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

namespace {

struct SeeThroughPanels {
    std::vector<Handle<SeeThroughOverTarget>> Enabled;
};

std::vector<Handle<SeeThroughOverTarget>>& Enabled() {
    return ProcessState::Get<SeeThroughPanels>().Enabled;
}

} // namespace

void SeeThroughOverTarget::Follow(std::span<const Vector2> points, std::span<const Rect> boxes, float deltaTime) {
    for (const Handle<SeeThroughOverTarget>& panel : Enabled()) {
        if (panel) {
            panel->Ease(panel->WantedAlpha(points, boxes), deltaTime);
        }
    }
}

float SeeThroughOverTarget::WantedAlpha(std::span<const Vector2> points, std::span<const Rect> boxes) const {
    const Rect onScreen = ShownBox();
    if (onScreen.IsEmpty()) {
        return 1.0f;
    }
    // A box that overlaps settles it at once; the points, with their gradual fade, count only when
    // none does.
    if (std::ranges::any_of(boxes, [&](const Rect& box) { return onScreen.Overlaps(box); })) {
        return seeThroughAlpha;
    }
    float deepest = 0;
    for (const Vector2& point : points) {
        if (!onScreen.Contains(point)) {
            continue;
        }
        const Vector2 fromMin = point - onScreen.Min();
        const Vector2 toMax = onScreen.Max() - point;
        // The depth of a point is its distance to the nearest edge, and the deepest point decides.
        // In a panel of 300 by 200, a point 20 from the left and 90 from the bottom is 20 deep:
        // with `fullDepth` 40 and `seeThroughAlpha` 0.3 the share is 0.5 and the alpha 0.65.
        deepest = Max(deepest, Min(Min(fromMin.x, toMax.x), Min(fromMin.y, toMax.y)));
    }
    if (deepest <= 0) {
        return 1.0f;
    }
    // A thin panel, such as a bar, is never that deep: its middle line counts as all the way in.
    const float full = Min(fullDepth, Min(onScreen.Width, onScreen.Height) / 2);
    // Without a positive depth to divide by, a point inside fades the panel all the way.
    const float share = full > 0 ? Min(deepest / full, 1.0f) : 1.0f;
    return 1.0f - (1.0f - seeThroughAlpha) * share;
}

float SeeThroughOverTarget::Alpha() const {
    return group ? group->Alpha() : 1.0f;
}

Rect SeeThroughOverTarget::ShownBox() const {
    return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Owner())});
}

void SeeThroughOverTarget::Ease(float wanted, float deltaTime) {
    if (!group) {
        return;
    }
    // The whole range takes `fadeTime`, so a partial fade is over sooner: from 1 to 0.3 in 0.15
    // seconds, a frame of 0.03 moves 0.14. Without a fade time the step of 1 reaches the goal at
    // once.
    const float step = fadeTime > 0 ? (1.0f - seeThroughAlpha) * deltaTime / fadeTime : 1.0f;
    const float alpha = group->Alpha();
    const float eased = alpha < wanted ? Min(alpha + step, wanted) : Max(alpha - step, wanted);
    group->SetAlpha(eased);
    if (letsPointerThrough) {
        // Min and Max above stop exactly at the wanted alpha, so a panel easing back does reach 1
        // and takes the pointer again.
        group->SetBlocksPointer(eased >= 1.0f);
    }
}

void SeeThroughOverTarget::OnEnabled() {
    auto& enabled = Enabled();
    // A panel listed twice would be eased twice in one call of Follow.
    if (std::ranges::find(enabled, Handle<SeeThroughOverTarget>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void SeeThroughOverTarget::OnDisabled() {
    std::erase(Enabled(), Handle<SeeThroughOverTarget>(this));
    // Follow no longer reaches a panel that has left the list, so it is made whole here; otherwise
    // it would come back still faded.
    if (group) {
        group->SetAlpha(1);
        if (letsPointerThrough) {
            group->SetBlocksPointer(true);
        }
    }
}

} // namespace Orvane::UI
