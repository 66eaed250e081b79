#include "client/party/party_panel_place.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::Party {

void PartyPanelPlaceUIComponent::OnRender() {
    const bool isOnTheMap = currentState.PlayerLocationState && currentState.PlayerLocationState->IsGlobalMapActive;
    inLocations->SetActive(!isOnTheMap);
    onTheMap->SetActive(isOnTheMap);
}

} // namespace Orvane::Client::Party
