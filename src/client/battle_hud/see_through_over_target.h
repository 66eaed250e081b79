#pragma once

#include <span>

#include "core/container/object_component.h"
#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane::Battle {
class AttackTargetMarker;
class InteractTargetMarker;
} // namespace Orvane::Battle

namespace Orvane::Canvas {
class CanvasGroup;
}

namespace Orvane::Client::HUD {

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

// Tells the see-through panels where the local player's targets stand on the screen: the unit that its attacks go
// to and the thing that it would use, each by the ring round its feet and the body above it.
class TargetClearance final : public ObjectComponent {
    void OnFrame() override;

    Optional<Battle::AttackTargetMarker, Pick::All> attackTargetMarkers;
    Optional<Battle::InteractTargetMarker, Pick::All> interactTargetMarkers;
    float ringRadius = 0.8f; // metres round the target's feet
    float bodyHeight = 1.6f; // metres above them

    ORVANE_FIELDS(attackTargetMarkers, interactTargetMarkers, ringRadius, bodyHeight)
};

} // namespace Orvane::Client::HUD
