#pragma once

#include <vector>

#include "model/locations/location_progress_state.h"
#include "platform/animation/timeline_player.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::LocationResults {

struct LocationChestIndicatorState {
    bool IsActive = false;
};

// The marks of the location's chest: shown while it is active, with a reveal each time it becomes so.
class LocationChestIndicatorUIComponent final
    : public UI::UIComponent<LocationChestIndicatorState, LocationChestIndicatorState> {
    void OnCreate() override;
    void OnRender() override;
    void ShowElements(bool visible);

    std::vector<Handle<SceneObject>> activeElements;
    Handle<Animation::TimelinePlayer> revealTimeline;

    ORVANE_FIELDS(activeElements, revealTimeline)
};

struct LocationChestIndicatorRootCurrentState {
    Snapshot<Model::LocationProgressState> LocationProgress;
};

// Lights the chest indicator while the location's final chest may be taken.
class LocationChestIndicatorRootUIComponent final : public UI::RootUIComponent<LocationChestIndicatorRootCurrentState> {
    void OnStateChanges() override;

    Handle<LocationChestIndicatorUIComponent> indicator;

    ORVANE_FIELDS(indicator)
};

} // namespace Orvane::Client::LocationResults
