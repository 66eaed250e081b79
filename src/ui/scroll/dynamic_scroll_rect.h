#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/scroll_view.h"

namespace Orvane::UI {

using DynamicScrollRectEvent = Signal<Canvas::PointerEvent&>;

// A scroll view whose content is no larger than its viewport, and whose limits a DynamicScroll tells it. It makes its
// own elastic return to them. By default the viewport is the child "Viewport", and the content that one's "Content".
class DynamicScrollRect final : public Canvas::ScrollView {
public:
    // Done when it is instantiated, and by whoever needs the parts sooner.
    void FindParts();

    void OnBeginDrag(Canvas::PointerEvent& event) override;
    void OnDrag(Canvas::PointerEvent& event) override;
    void OnEndDrag(Canvas::PointerEvent& event) override;
    void OnWheel(Canvas::PointerEvent& event) override;

    DynamicScrollRectEvent DragBegan;
    DynamicScrollRectEvent DragEnded;
    // Its rectangle has a new size, as the screen's does when it turns or is resized; told even while it is switched
    // off, as it is while its list has nothing to scroll.
    Signal<> Resized;
    // The movement that the blueprint asked for; the scroll view's own is unrestricted.
    Canvas::ScrollMovement RealMovementType = Canvas::ScrollMovement::Unrestricted;
    bool NeedElasticReturn = false;
    // Where the content returns to.
    Vector2 ClampedPosition{};

private:
    void OnInstantiated() override { FindParts(); }
    void OnLateFrame() override;

    bool IsElastic() const { return RealMovementType == Canvas::ScrollMovement::Elastic; }
    // The way back to the clamped position, were the content moved by `delta`.
    Vector2 Offset(const Vector2& delta) const;
    void Glide(float deltaTime);

    Vector2 pointerStartLocalCursor{};
    int dragPointer = 0;
};

// Tells the scroll rect of its object that the rectangle has a new size, whether the scroll rect is switched on or not.
// The scroll rect adds it to its object.
class DynamicScrollRectSizeWatch final : public Canvas::Element {
    void OnResized() override;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::DynamicScrollRect)
