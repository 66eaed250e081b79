/*
 * Passes the chest's availability from the location progress to the indicator, which switches its
 * elements and plays the reveal. The internal state holds the value last shown, so only a change
 * has any effect.
 */
#include "client/location_results/location_chest_indicator.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationResults {

void LocationChestIndicatorUIComponent::OnCreate() {
    // OnRender does nothing while the value equals the one last shown, so the elements get their
    // starting visibility here.
    ShowElements(currentState.IsActive);
}

void LocationChestIndicatorUIComponent::OnRender() {
    if (currentState.IsActive == internalState.IsActive) {
        return;
    }
    internalState.IsActive = currentState.IsActive;
    ShowElements(internalState.IsActive);
    if (internalState.IsActive && revealTimeline) {
        revealTimeline->Restart();
    }
}

void LocationChestIndicatorUIComponent::ShowElements(bool visible) {
    for (const Handle<SceneObject>& element : activeElements) {
        if (element) {
            element->SetActive(visible);
        }
    }
}

void LocationChestIndicatorRootUIComponent::OnStateChanges() {
    const auto& progress = currentState.LocationProgress;
    // Without a progress snapshot the indicator stays off.
    UI::UpdateComponent(indicator)->IsActive = progress && progress->CanTakeRewards;
}

} // namespace Orvane::Client::LocationResults
