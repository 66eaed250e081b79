#include "battle/render/objects/target_markers.h"

namespace Orvane::Battle {

Ref<ITargetMarkerProvider> InteractTargetMarkerController::TryGetMarkerProvider(const InteractTargetMarker& marker) {
    return marker.Group ? marker.Group->Cast<ITargetMarkerProvider>() : nullptr;
}

void InteractTargetMarkerController::OnTargetChanged() {
    if (MarkerAnimator) {
        MarkerAnimator->SetBool(isInteract, true);
    }
    TargetMarkerController::OnTargetChanged();
}

Ref<ITargetMarkerProvider> AttackTargetMarkerController::TryGetMarkerProvider(const AttackTargetMarker& marker) {
    return marker.Group ? marker.Group->Cast<ITargetMarkerProvider>() : nullptr;
}

void AttackTargetMarkerController::OnTargetChanged() {
    if (MarkerAnimator) {
        MarkerAnimator->SetBool(isInteract, false);
    }
    TargetMarkerController::OnTargetChanged();
}

} // namespace Orvane::Battle
