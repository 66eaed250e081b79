#pragma once

#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane::Canvas {
class CanvasGroup;
}

namespace Orvane::UI {

// A panel of the HUD that lies over the world, such as a quest's card or a block over the global map: while what the
// player looks for there stands under it (the target of an attack, a place of the map), it turns see-through, so that
// the player sees it. One that lets the pointer through while it is see-through leaves a tap there to what is under it.
class SeeThroughOverTarget final : public Component {
public:
    // Eases each panel that is shown towards see-through where one of these points of the screen, in pixels with y
    // up, lies under it, and back to whole elsewhere. A point just inside an edge, such as the rim of a ring that
    // barely reaches under a card, fades the panel only a little: it goes all the way once the point lies `fullDepth`
    // inside, or on the middle line of a thinner panel, so that a card stays readable over what it hardly covers.
    // Allocates nothing.
    static void Follow(std::span<const Vector2> points, float deltaTime) { Follow(points, {}, deltaTime); }
    // The same, and all the way to see-through where one of these boxes lies under it in part: a small mark that a
    // panel covers at all is hidden in part.
    static void Follow(std::span<const Vector2> points, std::span<const Rect> boxes, float deltaTime);
    // Where one of these boxes of the screen, in pixels with y up, lies under it in part.
    static void FollowBoxes(std::span<const Rect> boxes, float deltaTime) { Follow({}, boxes, deltaTime); }

    float Alpha() const;
    bool IsWhole() const { return Alpha() >= 1.0f; }
    // The panel's box on the screen, in pixels with y up; empty while it is not shown.
    Rect ShownBox() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float WantedAlpha(std::span<const Vector2> points, std::span<const Rect> boxes) const;
    void Ease(float wanted, float deltaTime);

    Handle<Canvas::CanvasGroup> group;
    float seeThroughAlpha = 0.3f;
    float fadeTime = 0.15f;  // from whole to see-through, or back
    float fullDepth = 40.0f; // pixels inside the edge from which a point fades the panel all the way
    bool letsPointerThrough = false;

    ORVANE_FIELDS(group, seeThroughAlpha, fadeTime, fullDepth, letsPointerThrough)
};

} // namespace Orvane::UI
