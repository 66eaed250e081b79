#pragma once

#include <optional>

#include "platform/animation/tween.h"
#include "ui/scroll/dynamic_scroll_elements.h"
#include "ui/scroll/dynamic_scroll_rect.h"

namespace Orvane::UI {

enum class ScrollDirection { NONE = 1, LEFT = 2, RIGHT = 4, UP = 8, DOWN = 16 };

// The content positions at which a list starts and ends. Each is learned once its element has been placed, and then
// stays until it is forgotten.
class DynamicScrollLimits {
public:
    struct Excess {
        // The way in which the content has gone too far.
        ScrollDirection Direction;
        Vector2 Target;
    };

    DynamicScrollLimits() = default;
    DynamicScrollLimits(bool isVertical, const Canvas::Insets& padding) : isVertical(isVertical), padding(padding) {}

    void UpdateScrollLimits(const IDynamicScrollObject* firstView, const IDynamicScrollObject* lastView, int totalCount,
                            const Vector2& contentPosition, const Vector2& viewportSize);
    // False when the whole list is known to fit the viewport.
    bool IsScrollActive() const { return !minLimit || !maxLimit || Progress(*maxLimit) > Progress(*minLimit); }
    // Nothing inside the limits. Where both are passed, the start wins.
    std::optional<Excess> TryLimitScroll(const Vector2& contentPosition) const;

    void Reset() { minLimit = maxLimit = std::nullopt; }
    void ResetMaxLimit() { maxLimit.reset(); }

private:
    // Grows towards the end of the list.
    float Progress(const Vector2& position) const { return isVertical ? position.y : -position.x; }

    bool isVertical = true;
    Canvas::Insets padding;
    std::optional<Vector2> minLimit;
    std::optional<Vector2> maxLimit;
};

// Runs a DynamicScrollRect in one direction: takes padding and spacing from the content's layout group and switches
// that off, reports each movement of the content, and keeps it within the limits.
class DynamicScroll final : public virtual Object {
public:
    DynamicScroll(DynamicScrollRect& scrollRect, Callback<void(Vector2)> onScrollUpdate);

    bool IsVertical() const { return isVertical; }
    bool IsHorizontal() const { return !isVertical; }
    const Canvas::Insets& Padding() const { return padding; }
    float Spacing() const { return spacing; }

    void UpdateScrollLimits(const IDynamicScrollObject* firstView, const IDynamicScrollObject* lastView,
                            int totalCount);
    void ResetLimits() { limits.Reset(); }
    // For a list that has grown.
    void ResetMaxLimit() { limits.ResetMaxLimit(); }
    // Switching it off puts the content back to its start.
    void ToggleScroll(bool active);

    // A jump is not reported as a movement.
    void StopScrollAndChangeContentPosition(const Vector2& position);
    void ResetContent() { StopScrollAndChangeContentPosition({}); }
    // The same within the limits.
    void FocusOnPosition(const Vector2& position);
    // Evenly, until the player drags or a limit is reached.
    Animation::Tween ScrollToPosition(const Vector2& from, const Vector2& to, float time);

private:
    Canvas::RectTransform& Content() const { return *dynamicScrollRect->Content(); }
    void TakeOverLayout();
    void OnScroll(const Vector2& normalizedPosition);
    void LimitScroll();
    void JumpTo(const Vector2& position);

    Handle<DynamicScrollRect> dynamicScrollRect;
    Callback<void(Vector2)> onScrollUpdate;
    bool isVertical;
    Canvas::Insets padding;
    float spacing = 0;
    DynamicScrollLimits limits;
    Vector2 previousPosition{};
    Animation::Tween scrollAnimation;
};

} // namespace Orvane::UI
