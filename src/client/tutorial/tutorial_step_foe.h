#pragma once

#include <optional>

#include "battle/render/objects/target_markers.h"
#include "core/container/object_component.h"
#include "platform/base/math/rect.h"

namespace Orvane::Client::Tutorial {

// The foe that a tutorial step about a fight is shown for, as the player sees it: the unit that the local player's
// attacks go to, by the ring round its feet and the body above them. It stands in the static group, so that the
// overlay, which lies above every battle, keeps the step's box off the foe.
class TutorialStepFoe final : public AutoDefineComponentInGroup<StaticGroup> {
public:
    // The box on the screen, in pixels with y up, round the foe's ring and body; none while the player has no target
    // or it stands behind the camera.
    std::optional<Rect> OnScreen() const;

private:
    Optional<Battle::AttackTargetMarker, Pick::All> attackTargetMarkers;
    float ringRadius = 0.8f; // metres round the target's feet
    float bodyHeight = 1.6f; // metres above them

    ORVANE_FIELDS(attackTargetMarkers, ringRadius, bodyHeight)
};

} // namespace Orvane::Client::Tutorial
