/*
 * Declares the controller that publishes the current location's data to the static group. Init
 * builds and defines the object, and OnDestroyed withdraws that same object, so the reference has
 * to be kept in between.
 */
#pragma once

#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/match/battle_ticket.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "rules/maze/maze_locations_provider.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client {

// Keeps the CurrentLocationData in the static group for as long as its location is loaded.
class LocationDataController final : public ObjectComponent {
    void Init() override;
    void OnDestroyed() override;
    Ref<Model::CurrentLocationData> GetLocationData() const;

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::IMazeLocationsService> mazeLocationsService;
    // May be absent; the tier and rank then come from the map node alone, if the location has one.
    Optional<Model::BattleTicket> battleTicket;
    // Left out of the field list below because Init creates it.
    Ref<Model::CurrentLocationData> currentLocationData;

    ORVANE_FIELDS(timeProvider, globalMapProvider, globalMapNodeDataProvider, currentLocationId, playerLocationState,
                  mazeLocationsService, battleTicket)
};

} // namespace Orvane::Client
