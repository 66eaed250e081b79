#include "ui/layout/label_keep_out.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/element.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/enabled_list.h"

namespace Orvane::UI {

namespace {

// A label passes at most so many panels on its way down.
constexpr int MostPanels = 8;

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

// Widens the box by every graphic that is drawn at or below an object, also where it hangs out of the object's own
// rectangle, such as the time over the lower edge of a button.
void WidenByDrawn(std::optional<Rect>& box, const SceneObject& object) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(object);
    if (rect && std::ranges::any_of(rect->GetRoles().Graphics, [](const Handle<Canvas::Graphic>& graphic) {
            return Canvas::SwitchedOn(graphic) != nullptr;
        })) {
        Widen(box, *rect);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            WidenByDrawn(box, *child);
        }
    }
}

} // namespace

// A panel keeps things out while something of it is seen: not while it, or a group over it, is wholly faded out, nor
// while all it holds is switched off. A row or a column of a layout keeps out the box round its children that are
// seen, and what they show hanging out of their own boxes, so that the room of a button hidden at its end is left free.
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
                WidenByDrawn(box, *child);
            }
        }
    } else if (DrawsAnything(owner)) {
        Widen(box, *rect);
    }
    if (box) {
        rects.push_back(*box);
    }
}

namespace {

template <class KeepOut>
void ShownRectsOf(std::vector<Rect>& rects, const SceneObject* skipped = nullptr) {
    rects.clear();
    for (const Handle<KeepOut>& keepOut : EnabledList<KeepOut>::Live()) {
        if (!skipped || !keepOut->Owner().IsWithin(*skipped)) {
            AddShownKeepOut(keepOut->Owner(), rects);
        }
    }
}

} // namespace

void LabelKeepOut::ShownRects(std::vector<Rect>& rects) {
    ShownRectsOf<LabelKeepOut>(rects);
}

void LabelKeepOut::ShownRectsOutside(const SceneObject& skipped, std::vector<Rect>& rects) {
    ShownRectsOf<LabelKeepOut>(rects, &skipped);
}

void PopupKeepOut::ShownRects(std::vector<Rect>& rects) {
    ShownRectsOf<PopupKeepOut>(rects);
}

void PriceKeepOut::ShownRects(std::vector<Rect>& rects) {
    ShownRectsOf<PriceKeepOut>(rects);
}

namespace {

struct Plates {
    std::vector<Rect> Placed;
};

struct WayArrow {
    Rect Shown;
    int Frame = -1;
};

} // namespace

std::span<const Rect> PlacedPlates() {
    return ProcessState::Get<Plates>().Placed;
}

void SetPlacedPlates(std::span<const Rect> boxes) {
    ProcessState::Get<Plates>().Placed.assign(boxes.begin(), boxes.end());
}

void AddShownWayMarks(std::vector<Rect>& rects) {
    // An arrow that was put away with its scene, and so told nothing, keeps nothing out.
    const WayArrow& arrow = ProcessState::Get<WayArrow>();
    if (Clock::FrameCount() - arrow.Frame <= 1 && !arrow.Shown.IsEmpty()) {
        rects.push_back(arrow.Shown);
    }
}

void SetShownWayArrow(const Rect& box) {
    ProcessState::Get<WayArrow>() = {box, Clock::FrameCount()};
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

float UpOutFrom(const Rect& resting, std::span<const Rect> panels, float gap, float top) {
    float up = 0;
    for (int passed = 0; passed < MostPanels; ++passed) {
        const Rect at{resting.X, resting.Y + up, resting.Width, resting.Height};
        const auto panel = std::ranges::find_if(panels, [&](const Rect& shown) { return at.Overlaps(shown); });
        if (panel == panels.end()) {
            return up;
        }
        up = panel->Y + panel->Height + gap - resting.Y;
        if (resting.Y + resting.Height + up > top) {
            return 0;
        }
    }
    return 0;
}

namespace {

// How far the label moves one way, `toTheLeft` or right, to lie under none of `panels`; absent where that leaves it
// partly off the screen.
std::optional<float> SidewaysOutFrom(const Rect& resting, std::span<const Rect> panels, float gap, const Rect& screen,
                                     bool toTheLeft) {
    float across = 0;
    for (int passed = 0; passed < MostPanels; ++passed) {
        const Rect at{resting.X + across, resting.Y, resting.Width, resting.Height};
        const auto panel = std::ranges::find_if(panels, [&](const Rect& shown) { return at.Overlaps(shown); });
        if (panel == panels.end()) {
            return across;
        }
        across = toTheLeft ? panel->X - gap - (resting.X + resting.Width) : panel->X + panel->Width + gap - resting.X;
        if (resting.X + across < screen.X || resting.X + resting.Width + across > screen.X + screen.Width) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

float AcrossOutFrom(const Rect& resting, std::span<const Rect> panels, float gap, const Rect& screen) {
    const std::optional<float> left = SidewaysOutFrom(resting, panels, gap, screen, true);
    const std::optional<float> right = SidewaysOutFrom(resting, panels, gap, screen, false);
    if (left && right) {
        return -*left <= *right ? *left : *right;
    }
    return left ? *left : right.value_or(0.0f);
}

Vector2 PopupOutFrom(const Rect& resting, std::span<const Rect> keepOuts, std::span<const Rect> panels,
                     const Rect& screen, float gap) {
    const auto under = std::ranges::find_if(keepOuts, [&](const Rect& shown) { return resting.Overlaps(shown); });
    if (under == keepOuts.end()) {
        return {};
    }
    const bool toTheLeft = resting.Center().x <= under->Center().x;
    const float across =
        toTheLeft ? under->X - gap - (resting.X + resting.Width) : under->X + under->Width + gap - resting.X;
    const Rect beside{resting.X + across, resting.Y, resting.Width, resting.Height};
    const auto overlapsBeside = [&](const Rect& shown) { return beside.Overlaps(shown); };
    if (beside.X >= screen.X && beside.X + beside.Width <= screen.X + screen.Width &&
        std::ranges::none_of(keepOuts, overlapsBeside) && std::ranges::none_of(panels, overlapsBeside)) {
        return {across, 0};
    }
    float up = 0;
    for (int passed = 0; passed < MostPanels; ++passed) {
        const Rect at{resting.X, resting.Y + up, resting.Width, resting.Height};
        const auto panel = std::ranges::find_if(keepOuts, [&](const Rect& shown) { return at.Overlaps(shown); });
        if (panel == keepOuts.end()) {
            break;
        }
        up = panel->Y + panel->Height + gap - resting.Y;
    }
    return {0, up};
}

void PopupRise::OnEnabled() {
    ListedWhileOn::OnEnabled();
    Place();
}

void PopupRise::OnLateFrame() {
    Place();
}

// The popup is measured where it stands and taken back to its place for the test, so that a popup whose keep-out has
// gone comes back. Until its layout has given it a height, it is taken for a line of one unit at its foot.
void PopupRise::Place() {
    Canvas::RectTransform* holder = Canvas::RectTransform::Of(Owner());
    if (!holder) {
        return;
    }
    if (!rest) {
        rest = holder->AnchoredPosition();
    }
    const Rect local = holder->LocalRect();
    const Vector2 low = holder->LocalToScreen(local.Min());
    const Vector2 high = holder->LocalToScreen(local.Max() + Vector2{0, local.Height > 0 ? 0.0f : 1.0f});
    const float pixelsPerUnit = (high.y - low.y) / std::max(local.Height, 1.0f);
    if (!(pixelsPerUnit > 0)) {
        return;
    }
    const Rect box = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    const Rect resting{box.X - shift.x * pixelsPerUnit, box.Y - shift.y * pixelsPerUnit, box.Width, box.Height};
    PopupKeepOut::ShownRects(keepOuts);
    LabelKeepOut::ShownRects(panels);
    const Vector2Int size = Render::Screen::Size();
    const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const Vector2 wanted = PopupOutFrom(resting, keepOuts, panels, screen, gap * pixelsPerUnit) / pixelsPerUnit;
    // Below half a unit a change of place is not worth a new layout.
    if (std::abs(wanted.x - shift.x) < 0.5f && std::abs(wanted.y - shift.y) < 0.5f) {
        return;
    }
    shift = wanted;
    holder->SetAnchoredPosition(*rest + shift);
}

void PopupGivesWay::OnLateFrame() {
    const Handle<Canvas::CanvasGroup> group = Owner().GetComponent<Canvas::CanvasGroup>();
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(Owner());
    if (!group || !rect) {
        return;
    }
    std::optional<Rect> box;
    Widen(box, *rect);
    ShownRectsOf<PopupRise>(popups);
    const bool covered = std::ranges::any_of(popups, [&](const Rect& popup) { return popup.Overlaps(*box); });
    if (covered == isGivingWay) {
        return;
    }
    isGivingWay = covered;
    group->SetAlpha(covered ? 0.0f : 1.0f);
    group->SetBlocksPointer(!covered);
}

} // namespace Orvane::UI
