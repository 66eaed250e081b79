#include "ui/layout/label_keep_out.h"

#include <algorithm>
#include <optional>

#include "platform/base/process_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/element.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_group.h"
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

// Whether anything is drawn at or below an object that is switched on: a graphic of its own or of a child's.
bool DrawsAnything(const SceneObject& object) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(object);
    if (rect && std::ranges::any_of(rect->GetRoles().Graphics, [](const Handle<Canvas::Graphic>& graphic) {
            return Canvas::SwitchedOn(graphic) != nullptr;
        })) {
        return true;
    }
    return std::ranges::any_of(object.Children(), [](const Ref<SceneObject>& child) {
        return child->IsActiveInHierarchy() && DrawsAnything(*child);
    });
}

void Widen(std::optional<Rect>& box, const Canvas::RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const Vector2 first = rect.LocalToScreen(local.Min());
    const Vector2 second = rect.LocalToScreen(local.Max());
    Vector2 low = glm::min(first, second);
    Vector2 high = glm::max(first, second);
    if (box) {
        low = glm::min(low, box->Min());
        high = glm::max(high, box->Max());
    }
    box = Rect::FromCorners(low, high);
}

} // namespace

// A panel keeps things out while something of it is seen: not while it, or a group over it, is wholly faded out, nor
// while all it holds is switched off. A row or a column of a layout keeps out the box round its children that are
// seen, so that the room of a button hidden at its end is left free.
void AddShownKeepOut(const SceneObject& owner, std::vector<Rect>& rects) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(owner);
    if (!rect || !owner.IsActiveInHierarchy() || Canvas::CanvasGroup::TotalAt(&owner).Alpha <= 0) {
        return;
    }
    std::optional<Rect> box;
    if (Canvas::SwitchedOn(rect->GetRoles().Layout)) {
        for (const Ref<SceneObject>& child : owner.Children()) {
            const Canvas::RectTransform* childRect = Canvas::RectTransform::Of(*child);
            if (childRect && child->IsActiveInHierarchy() && DrawsAnything(*child)) {
                Widen(box, *childRect);
            }
        }
    } else if (DrawsAnything(owner)) {
        Widen(box, *rect);
    }
    if (box) {
        rects.push_back(*box);
    }
}

void LabelKeepOut::ShownRects(std::vector<Rect>& rects) {
    rects.clear();
    std::erase_if(Enabled(), [](const Handle<LabelKeepOut>& keepOut) { return !keepOut; });
    for (const Handle<LabelKeepOut>& keepOut : Enabled()) {
        AddShownKeepOut(keepOut->Owner(), rects);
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
