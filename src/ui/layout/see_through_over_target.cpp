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

void SeeThroughOverTarget::Follow(std::span<const Vector2> points, float deltaTime) {
    for (const Handle<SeeThroughOverTarget>& panel : Enabled()) {
        if (!panel) {
            continue;
        }
        const Rect onScreen = panel->ShownBox();
        const bool isOver = !onScreen.IsEmpty() &&
                            std::ranges::any_of(points, [&](const Vector2& point) { return onScreen.Contains(point); });
        panel->Ease(isOver, deltaTime);
    }
}

void SeeThroughOverTarget::FollowBoxes(std::span<const Rect> boxes, float deltaTime) {
    for (const Handle<SeeThroughOverTarget>& panel : Enabled()) {
        if (!panel) {
            continue;
        }
        const Rect onScreen = panel->ShownBox();
        const bool isOver =
            !onScreen.IsEmpty() && std::ranges::any_of(boxes, [&](const Rect& box) { return onScreen.Overlaps(box); });
        panel->Ease(isOver, deltaTime);
    }
}

float SeeThroughOverTarget::Alpha() const {
    return group ? group->Alpha() : 1.0f;
}

Rect SeeThroughOverTarget::ShownBox() const {
    return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Owner())});
}

void SeeThroughOverTarget::Ease(bool isOver, float deltaTime) {
    if (!group) {
        return;
    }
    const float wanted = isOver ? seeThroughAlpha : 1.0f;
    const float step = fadeTime > 0 ? (1.0f - seeThroughAlpha) * deltaTime / fadeTime : 1.0f;
    const float alpha = group->Alpha();
    const float eased = alpha < wanted ? Min(alpha + step, wanted) : Max(alpha - step, wanted);
    group->SetAlpha(eased);
    if (letsPointerThrough) {
        group->SetBlocksPointer(eased >= 1.0f);
    }
}

void SeeThroughOverTarget::OnEnabled() {
    auto& enabled = Enabled();
    if (std::ranges::find(enabled, Handle<SeeThroughOverTarget>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void SeeThroughOverTarget::OnDisabled() {
    std::erase(Enabled(), Handle<SeeThroughOverTarget>(this));
    if (group) {
        group->SetAlpha(1);
        if (letsPointerThrough) {
            group->SetBlocksPointer(true);
        }
    }
}

} // namespace Orvane::UI
