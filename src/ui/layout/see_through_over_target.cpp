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
        if (panel) {
            panel->Ease(points, deltaTime);
        }
    }
}

float SeeThroughOverTarget::Alpha() const {
    return group ? group->Alpha() : 1.0f;
}

void SeeThroughOverTarget::Ease(std::span<const Vector2> points, float deltaTime) {
    if (!group) {
        return;
    }
    const Rect onScreen = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Owner())});
    const bool isOver = !onScreen.IsEmpty() &&
                        std::ranges::any_of(points, [&](const Vector2& point) { return onScreen.Contains(point); });
    const float wanted = isOver ? seeThroughAlpha : 1.0f;
    const float step = fadeTime > 0 ? (1.0f - seeThroughAlpha) * deltaTime / fadeTime : 1.0f;
    const float alpha = group->Alpha();
    group->SetAlpha(alpha < wanted ? Min(alpha + step, wanted) : Max(alpha - step, wanted));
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
    }
}

} // namespace Orvane::UI
