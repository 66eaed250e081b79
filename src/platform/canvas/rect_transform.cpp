/*
 * Keeps a rectangle as anchors, pivot, anchored position and size delta, and works out its local
 * position and actual size from its parent's rectangle. Settle fills in what the written fields
 * leave open, once, before first use. The setters lead to Reshape, which stores the values and
 * invalidates the results; Recalculate derives them again. AnnounceSize then tells layout,
 * elements and child rectangles about a size that really changed.
 */
#include "platform/canvas/rect_transform.h"

#include "platform/base/log.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/ui_canvas.h"

namespace Orvane::Canvas {

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(ParentTransform());
}

const RectTransform& RectTransform::Settled() const {
    if (!isSettled) {
        const_cast<RectTransform*>(this)->Settle();
    }
    return *this;
}

void RectTransform::Settle() {
    isSettled = true;
    // With no anchors given, a rectangle that has a size is anchored to the middle of its parent,
    // and one without takes the default anchors.
    anchor = anchor.value_or(size == Vector2() ? Anchors() : Anchors::At(0.5f, 0.5f));
    // Each part is 1 on a stretched axis and 0 on a fixed one, and serves below to choose between
    // two values per axis.
    const Vector2 stretches(anchor->Stretches(Horizontal), anchor->Stretches(Vertical));
    // The default pivot is the anchor point itself on a fixed axis and the middle on a stretched
    // one.
    pivot = pivot.value_or(glm::mix(anchor->Min, Vector2(0.5f), stretches));
    isSizedByLayout = {size.x == 0 || stretches.x != 0, size.y == 0 || stretches.y != 0};

    const Vector2 share = glm::mix(anchor->Min, *pivot, stretches);
    // On a stretched axis with pivot 0.5, margins of 10 left and 30 right move the pivot by 10 -
    // 40 * 0.5 = -10 and shrink the width by 40, which leaves exactly those gaps. On a fixed axis
    // the size stays: anchored left the rectangle moves by 10, anchored right by -30.
    at += Vector2(position) + Vector2(margin.Left, margin.Bottom) - margin.Total() * share;
    size -= margin.Total() * stretches;
    position = Vector3(at, position.z);
}

void RectTransform::Reshape(const Anchors& newAnchors, const Vector2& newPivot, const Vector2& newAt,
                            const Vector2& newSize) {
    // Pivot and position cannot alter the size, so a change of those alone announces nothing.
    const bool mayResize = anchor != newAnchors || size != newSize;
    if (!mayResize && pivot == newPivot && at == newAt) {
        return;
    }
    // Recalculate leaves the position alone when there is no parent rectangle, so the shift is
    // added here, while `at` still holds the old value.
    if (!ParentRect()) {
        position += Vector3(newAt - at, 0);
    }
    std::tie(anchor, pivot, at, size) = std::tuple(newAnchors, newPivot, newAt, newSize);
    // Has to precede AnnounceSize, which reads the new size.
    Invalidate();
    if (mayResize) {
        AnnounceSize();
    }
}

void RectTransform::SetAnchors(const Anchors& value) {
    Reshape(value, Pivot(), AnchoredPosition(), SizeDelta());
}

void RectTransform::SetPivot(const Vector2& value) {
    Reshape(GetAnchors(), value, AnchoredPosition(), SizeDelta());
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Reshape(GetAnchors(), Pivot(), value, SizeDelta());
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    const Vector2Int isKept = glm::equal(value, SizeDelta());
    // An axis whose size is changed here is no longer sized by layout. Going from (100, 0) to
    // (100, 40) keeps the flag of x and clears that of y. FitSize and Place call Reshape directly
    // and so leave the flags as they are.
    isSizedByLayout *= isKept;
    Reshape(*anchor, *pivot, at, value);
}

void RectTransform::SetLocalPosition(const Vector3& value) {
    // The reverse of Recalculate: taking the pivot's point in the anchor box off the local
    // position leaves the anchored one.
    SetAnchoredPosition(Vector2(value) - AnchorBox().PointAt(Pivot()));
    Transform::SetLocalPosition(value);
}

// The offsets run from the anchor box's corners to the rectangle's. With min (10, 10), max (-10,
// -10) and a centred pivot, the position is 0 and the size delta -20: a gap of 10 on every side.
void RectTransform::SetOffsets(const Vector2& min, const Vector2& max) {
    SetAnchoredPosition(min + (max - min) * Pivot());
    SetSizeDelta(max - min);
}

Vector2 RectTransform::Size() const {
    Refresh();
    return actualSize;
}

void RectTransform::SetSize(const Vector2& value) {
    // Size delta is what exceeds the anchor box: for a width of 300 over a box of 400 it is -100.
    SetSizeDelta(value - AnchorBox().Size());
}

void RectTransform::SetSize(LayoutAxis axis, float value) {
    Vector2 delta = SizeDelta();
    delta[axis] = value - AnchorBox().Size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::FitSize(LayoutAxis axis, float length) {
    Vector2 delta = SizeDelta();
    delta[axis] = length - AnchorBox().Size()[axis];
    Reshape(GetAnchors(), Pivot(), AnchoredPosition(), delta);
}

// Pins the axis to the left or top edge, so the anchor box has no length there and the size delta
// is the whole length. With inset 10, length 40 and pivot 0.5, x becomes 30 and y becomes -30,
// since y grows upwards while insets count down from the top.
void RectTransform::Place(LayoutAxis axis, float inset, float length) {
    Anchors anchors = GetAnchors();
    Vector2 place = AnchoredPosition();
    Vector2 delta = SizeDelta();
    anchors.Min[axis] = anchors.Max[axis] = axis == Horizontal ? 0 : 1;
    place[axis] = axis == Horizontal ? inset + length * Pivot().x : -inset - length * (1 - Pivot().y);
    delta[axis] = length;
    Reshape(anchors, Pivot(), place, delta);
}

// With anchors from 0.25 to 0.75, a parent 400 wide gives a box 200 wide. Without a parent
// rectangle the box is empty, and the size delta alone is the size.
Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect outer = parent->LocalRect();
    const Anchors anchors = GetAnchors();
    const Vector2 corner = outer.PointAt(anchors.Min);
    const Vector2 span = outer.Size() * (anchors.Max - anchors.Min);
    return {corner.x, corner.y, span.x, span.y};
}

// Outside a rectangle there is nothing to be anchored to, and the position is that of a plain transform.
void RectTransform::Recalculate() {
    const Rect box = AnchorBox();
    actualSize = box.Size() + SizeDelta();
    if (ParentRect()) {
        position = Vector3(box.PointAt(Pivot()) + AnchoredPosition(), position.z);
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return PointToWorld({rect.PointAt({x, y}), 0}); };
    // Bottom left, top left, top right, bottom right, before any rotation.
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::BoundsIn(const Transform& space) const {
    // Starting from the infinities, the first corner sets both ends. For a rotated rectangle the
    // result is the upright box around it.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point(space.PointToLocal(corner));
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
    const UICanvas* canvas = UICanvas::RootAbove(Owner());
    // Without a canvas, screen and world points are taken as the same. A canvas may find no point
    // in the world, and then the result is empty.
    const auto world = canvas ? canvas->ScreenToWorld(screenPoint, *this) : Vector3(screenPoint, 0);
    return world ? std::optional(Vector2(PointToLocal(*world))) : std::nullopt;
}

Vector2 RectTransform::LocalToScreen(const Vector2& localPoint) const {
    const UICanvas* canvas = UICanvas::RootAbove(Owner());
    const Vector3 world = PointToWorld({localPoint, 0});
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    const auto point = ScreenToLocal(screenPoint);
    return point && LocalRect().Contains(*point);
}

const Roles& RectTransform::GetRoles() const {
    // Neither reads the list itself: a walk over many rectangles asks this of each.
    const SceneObject& owner = Owner();
    const auto components = owner.Components();
    if (components.size() != componentsSeen || owner.TreeRevision() != treeRevisionSeen) {
        componentsSeen = components.size();
        treeRevisionSeen = owner.TreeRevision();
        // Emptied in place: the lists keep their room, so that a tree that keeps changing (cards taken from a pool
        // and put back as a list scrolls) reads its roles again without allocating.
        roles.Elements.clear();
        roles.Graphics.clear();
        roles.Canvas = {};
        roles.Group = {};
        roles.Mask = {};
        roles.Layout = {};
        roles.Fitter = {};
        for (const Ref<Component>& component : components) {
            if (auto* element = dynamic_cast<Element*>(component.Get())) {
                roles.Elements.emplace_back(element);
                // A later component overwrites a single role: of two masks on one object, the last
                // in the list holds it.
                element->TakeRole(roles);
            }
        }
    }
    return roles;
}

Type RectTransform::TransformOfChildren() const {
    return TypeOf<RectTransform>();
}

void RectTransform::OnFieldsWritten() {
    Invalidate();
    AnnounceSize();
}

void RectTransform::AnnounceSize() {
    // The exchange stores the new size and compares the former one with it. An unchanged size ends
    // the walk here, so children of a rectangle that kept its size are not visited.
    if (!IsSwitchedOn() || std::exchange(announcedSize, Size()) == Size()) {
        return;
    }
    Layout::MarkDirty(*this);
    ForEachElement(*this, [](Element& element) { Log::Guarded([&] { element.OnResized(); }); });
    // A handler may have destroyed this object or changed its children, so both are checked again
    // at each step.
    for (int index = 0; IsAlive() && index < Owner().ChildCount(); ++index) {
        if (RectTransform* child = Of(Owner().Child(index))) {
            child->AnnounceSize();
        }
    }
}

void RectTransform::OnEnabled() {
    // Recorded without calling OnResized, so that the next announcement compares with the size it
    // was enabled at.
    announcedSize = Size();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisabled() {
    if (RectTransform* parent = ParentRect()) {
        // The parent has to close the gap that this rectangle leaves.
        Layout::MarkDirty(*parent);
    }
}

void RectTransform::OnParentChanged() {
    // A stretched rectangle may have another size under the new parent; one that kept its size
    // announces nothing.
    AnnounceSize();
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(*this);
}

} // namespace Orvane::Canvas
