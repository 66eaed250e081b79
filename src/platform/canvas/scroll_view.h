#pragma once

#include "platform/canvas/element.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Canvas {

// What happens when the content is moved past its end.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
ORVANE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

// Moves a content rectangle behind a viewport, by dragging and by the wheel. A Mask on the viewport cuts it off.
class ScrollView : public Element, public IDragHandler, public IWheelHandler {
public:
    // Its own rectangle unless another is set.
    RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
    // The first child of the viewport unless another is set.
    const Handle<RectTransform>& Content() const { return content; }

    bool Scrolls(LayoutAxis axis) const { return axis == Horizontal ? horizontal : vertical; }
    void SetScrolls(LayoutAxis axis, bool value) { (axis == Horizontal ? horizontal : vertical) = value; }
    ScrollMovement Movement() const { return movement; }
    void SetMovement(ScrollMovement value) { movement = value; }

    // Of the content, in units a second.
    const Vector2& Velocity() const { return velocity; }
    void SetVelocity(const Vector2& value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragged() const { return isDragged; }

    // 0 shows the left or bottom end of the content and 1 its right or top end. Setting it rebuilds dirty layouts
    // first, and stops the movement on that axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    void SetNormalizedPosition(LayoutAxis axis, float value);

    bool CatchesPointer(const Vector2& point) const override { return GetRect().LocalRect().Contains(point); }
    void OnDragPossible(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    // With the normalized position, late in every frame in which the content has moved or a size has changed.
    SceneEvent<const Vector2&> OnScrolled;

protected:
    // How much of a pull past the end is followed.
    static float RubberDelta(float overshoot, float viewLength);

    // Both in the viewport's space. Content that is smaller than the viewport counts as being as large.
    Rect ViewBounds() const { return Viewport().LocalRect(); }
    Rect ContentBounds() const;
    // Leaves the axes that do not scroll as they are.
    void SetContentPosition(const Vector2& position);

    void OnInstantiated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    Handle<RectTransform> viewport;
    Handle<RectTransform> content;
    // Seconds that the elastic return takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    // Where the content was when the drag began.
    Vector2 contentStartPosition{};

private:
    // The way back inside the limits, were the content moved by `shift`.
    Vector2 Overshoot(const Vector2& shift, ScrollMovement limits) const;
    void Glide(float deltaTime);
    void AnnounceMovement();

    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float wheelStep = 100;

    Vector2 velocity{};
    Vector2 pointerStart{};
    int draggingPointer = 0;
    bool isDragged = false;
    Vector2 lastPosition{};
    Vector2 lastViewSize{};
    Vector2 lastContentSize{};

    ORVANE_FIELDS(viewport, content, horizontal, vertical, movement, elasticity, inertia, decelerationRate, wheelStep,
                  OnScrolled)
};

} // namespace Orvane::Canvas
