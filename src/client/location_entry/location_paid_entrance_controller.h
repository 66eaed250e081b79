#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "model/locations/current_location_data.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "state/global_map/location_enter_price_state.h"

namespace Orvane::Client {

// Charges the fee that was agreed on the map, once the location has loaded. A player who no longer has it gets in all
// the same, and owes it at the next entrance.
class LocationPaidEntranceController final : public ObjectComponent {
    void Init() override;
    void OnMazeEntrance();
    void OnLocationEntrance();
    bool TryPay(State::LocationEnterPrice price);

    Need<Model::CurrentLocationData> currentLocationData;
    Need<Model::LoadCompleted> loadCompleted;
    Need<State::LocationEnterPriceState> locationEnterPriceState;
    Need<Rules::IPlayerItems> playerItems;
    Need<IStore> store;
    Need<Rules::GlobalMapProvider> globalMapProvider;

    ORVANE_FIELDS(currentLocationData, loadCompleted, locationEnterPriceState, playerItems, store, globalMapProvider)
};

} // namespace Orvane::Client
