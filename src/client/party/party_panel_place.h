#pragma once

#include "model/locations/location_progress_state.h"
#include "model/screens/screen_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::Party {

struct PartyPanelPlaceCurrentState {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::LocationProgressState> LocationProgressState;
};

// Shows the party's panel in the form that suits where the player is: in a location the column at the screen's left
// edge; while the location's task counts its opponents, whose bar takes that part of the left edge, the column folds
// into a row beside the bar, so that the party's members are a tap away and the task stays in sight; on the global
// map, where the nodes come under any part of the screen as the map opens over one place or another, the form folded
// into the hub's top row. None lies over a full screen, which the panel's canvas would otherwise cover: the
// location's forms go while one is open, and the map's form too, but for the location panel, which the hub stays over
// as well.
class PartyPanelPlaceUIComponent final : public UI::RootUIComponent<PartyPanelPlaceCurrentState> {
    void OnRender() override;

    Handle<SceneObject> inLocations;
    Handle<SceneObject> besideTheTask;
    Handle<SceneObject> onTheMap;

    ORVANE_FIELDS(inLocations, besideTheTask, onTheMap)
};

} // namespace Orvane::Client::Party
