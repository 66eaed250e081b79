/*
 * Connects the two kinds of target marker to their providers and sets the marker's animation to
 * match: IsInteract is true for an object to use and false for a unit under attack.
 */
#include "battle/render/objects/target_markers.h"

#include "state/quests/quests_state.h"

namespace Orvane::Battle {

void TargetMarkerProvider::OnDestroyed() {
    // Set before the base call, so that IsDestroyed already answers true while the base class does
    // its part.
    isDestroyed = true;
    AutoDefineComponent::OnDestroyed();
}

Ref<ITargetMarkerProvider> InteractTargetMarkerController::TryGetMarkerProvider(const InteractTargetMarker& marker) {
    // Null if the marker has no group.
    return marker.Group() ? marker.Group()->Cast<ITargetMarkerProvider>() : nullptr;
}

void InteractTargetMarkerController::OnTargetChanged() {
    if (MarkerAnimator) {
        MarkerAnimator->SetBool(isInteract, true);
    }
    TargetMarkerController::OnTargetChanged();
}

Ref<ITargetMarkerProvider> AttackTargetMarkerController::TryGetMarkerProvider(const AttackTargetMarker& marker) {
    return marker.Group() ? marker.Group()->Cast<ITargetMarkerProvider>() : nullptr;
}

void AttackTargetMarkerController::OnTargetChanged() {
    if (MarkerAnimator) {
        MarkerAnimator->SetBool(isInteract, false);
    }
    TargetMarkerController::OnTargetChanged();
}

} // namespace Orvane::Battle
