#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/canvas/insets.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Canvas {

class CanvasGroup;
class Element;
class Graphic;
class LayoutGroup;
class Mask;
class SizeFitter;
class UICanvas;

// The elements of one object, switched on or not, by what they do for it.
struct Roles {
    std::vector<Handle<Element>> Elements;
    std::vector<Handle<Graphic>> Graphics;
    Handle<UICanvas> Canvas;
    Handle<CanvasGroup> Group;
    Handle<Orvane::Canvas::Mask> Mask;
    Handle<LayoutGroup> Layout;
    Handle<SizeFitter> Fitter;
};

// A rectangle inside its parent's, y up. Its size is that of its anchors plus the size delta, and its anchored position
// is that of its pivot, from the same point of the anchors. Its local origin is the pivot.
//
// Data may leave nearly everything out. Without an anchor it fills its parent, or is centred when it has a size; the
// pivot follows the anchor; a margin keeps it away from the edges that it is anchored to. On a screen canvas the world
// is the screen, in pixels.
class RectTransform final : public Transform {
public:
    RectTransform() { derivesLocalPosition = true; }

    // Null for an object with a plain transform.
    static RectTransform* Of(const SceneObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }
    // Null unless the parent is a rectangle too.
    RectTransform* ParentRect() const;

    Anchors GetAnchors() const { return *Settled().anchor; }
    Vector2 Pivot() const { return *Settled().pivot; }
    Vector2 AnchoredPosition() const { return Settled().at; }
    Vector2 SizeDelta() const { return Settled().size; }
    // Each of these keeps the other three.
    void SetAnchors(const Anchors& value);
    void SetPivot(const Vector2& value);
    void SetAnchoredPosition(const Vector2& value);
    void SetSizeDelta(const Vector2& value);
    void SetLocalPosition(const Vector3& value) override;

    // The lower left corner from that of the anchors, and the upper right one from theirs.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(const Vector2& min, const Vector2& max);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    Rect LocalRect() const { return Rect::FromCorners(-Pivot() * Size(), (1.0f - Pivot()) * Size()); }
    // These keep the anchors and the pivot.
    void SetSize(const Vector2& value);
    void SetSize(LayoutAxis axis, float value);

    // From the lower left corner clockwise.
    std::array<Vector3, 4> WorldCorners() const;
    // The upright box around it in the local space of another transform.
    Rect BoundsIn(const Transform& space) const;

    // These go through the camera when the rectangle is on a canvas in the world; there is no point then when the ray
    // misses its plane.
    std::optional<Vector2> ScreenToLocal(const Vector2& screenPoint) const;
    Vector2 LocalToScreen(const Vector2& localPoint) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Whether a layout group chooses its size: it does, until data or code gives one.
    bool IsSizedByLayout(LayoutAxis axis) const { return Settled().isSizedByLayout[axis] != 0; }
    // For layouts. The first sets the size alone; the second also ties it to the parent's left or top edge.
    void FitSize(LayoutAxis axis, float length);
    void Place(LayoutAxis axis, float inset, float length);

    // The vectors are good until a component is added or removed.
    const Roles& GetRoles() const;

    Type TransformOfChildren() const override;
    void OnFieldsWritten() override;

private:
    void Recalculate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    // On first use, what data left to be derived is written out.
    const RectTransform& Settled() const;
    void Settle();
    void Reshape(const Anchors& newAnchors, const Vector2& newPivot, const Vector2& newAt, const Vector2& newSize);
    void AnnounceSize();
    Rect AnchorBox() const;

    std::optional<Anchors> anchor;
    std::optional<Vector2> pivot;
    Vector2 at{};
    Vector2 size{};
    Insets margin;
    // Not for data; they are listed so that a copy of a rectangle in use gets them.
    Vector2Int isSizedByLayout{};
    bool isSettled = false;

    Vector2 actualSize{};
    Vector2 announcedSize{};
    // Good while the object keeps as many components and its tree has not changed, which it does when one is added.
    mutable Roles roles;
    mutable std::size_t componentsSeen = 0;
    mutable std::uint32_t treeRevisionSeen = 0;

    ORVANE_FIELDS(anchor, pivot, at, size, margin, isSizedByLayout, isSettled)
};

} // namespace Orvane::Canvas
