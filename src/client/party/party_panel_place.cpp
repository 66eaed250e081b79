/*
 * Switches between the three forms of the party panel by location, open screen and task, with at
 * most one active at a time.
 */
#include "client/party/party_panel_place.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::Party {

void PartyPanelPlaceUIComponent::OnRender() {
    const bool isOnTheMap = currentState.PlayerLocationState && currentState.PlayerLocationState->IsGlobalMapActive;
    const Rules::ScreenType screen =
        currentState.ScreenState ? currentState.ScreenState->ActiveScreen : Rules::ScreenType::None;
    // With LocationInfo open, the map's form stays, while in a location the same screen hides both
    // others. A missing screen state counts as no screen.
    const bool isClear = screen == Rules::ScreenType::None || (isOnTheMap && screen == Rules::ScreenType::LocationInfo);
    const bool isTaskShown = !isOnTheMap && currentState.LocationProgressState &&
                             currentState.LocationProgressState->Progress.OpponentsTotal > 0;
    inLocations->SetActive(!isOnTheMap && !isTaskShown && isClear);
    besideTheTask->SetActive(isTaskShown && isClear);
    onTheMap->SetActive(isOnTheMap && isClear);
}

} // namespace Orvane::Client::Party
