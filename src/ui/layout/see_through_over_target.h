#pragma once

#include <span>

#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane::Canvas {
class CanvasGroup;
}

namespace Orvane::UI {

// A panel of the HUD that lies over the world, such as a quest's card: while the player's target stands under it, it
// turns see-through, so that the player sees what the attack or the use of a thing goes to.
class SeeThroughOverTarget final : public Component {
public:
    // Eases each panel that is shown towards see-through where one of these points of the screen, in pixels with y
    // up, lies under it, and back to whole elsewhere. Allocates nothing.
    static void Follow(std::span<const Vector2> points, float deltaTime);

    float Alpha() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Ease(std::span<const Vector2> points, float deltaTime);

    Handle<Canvas::CanvasGroup> group;
    float seeThroughAlpha = 0.3f;
    float fadeTime = 0.15f; // from whole to see-through, or back

    ORVANE_FIELDS(group, seeThroughAlpha, fadeTime)
};

} // namespace Orvane::UI
