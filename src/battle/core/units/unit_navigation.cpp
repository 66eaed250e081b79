/*
 * Answers where a unit could walk, and measures its velocity from the distance its transform
 * covered between two frames.
 */
#include "battle/core/units/unit_navigation.h"

#include "battle/core/units/navigation_utils.h"
#include "platform/base/clock.h"

namespace Orvane::Battle {

Navigation::MeshLocation UnitNavigation::SamplePosition(const Vector3& targetPosition, float radius) const {
    return Navigation::MeshQuery().Nearest(targetPosition, radius);
}

Navigation::Path UnitNavigation::CalculatePath(const Vector3& selfPosition, const Vector3& targetPosition) const {
    return Navigation::MeshQuery().FindPath(selfPosition, targetPosition);
}

std::optional<Vector3> UnitNavigation::Raycast(const Vector3& targetPosition) const {
    // The zero offset treats mesh and world coordinates as the same, as the two methods above do.
    return NavigationUtils::Raycast(Vector3(), Position(), targetPosition);
}

void UnitNavigation::OnFrame() {
    if (Clock::DeltaTime() > 0) {
        // Moving 0.5 units in 0.1 seconds gives a speed of 5.
        velocity = (Position() - lastFramePosition) / Clock::DeltaTime();
    }
    // Updated even when no time passes, so a move made in such a frame does not show up as speed
    // in the next.
    lastFramePosition = Position();
}

} // namespace Orvane::Battle
