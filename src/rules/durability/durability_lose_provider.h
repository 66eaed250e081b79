#pragma once

#include "core/container/data.h"
#include "core/container/injected.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Rules {

// Whether a death costs durability. The place where the player died decides; while they live, the place where they are.
class DurabilityLoseProvider final : public Data {
public:
    bool IsDurabilityLoseActive() const {
        if (player->PlayerDeathLocationId.Value != 0) {
            return IsDurabilityLoseLocation(*locations, player->PlayerDeathLocationId);
        }
        const Core::LocationId current = playerLocation->CurrentLocationId;
        return !mazeLocations->IsMazeLocation(current) && IsDurabilityLoseLocation(*locations, current);
    }

private:
    Need<State::PlayerLocationState> playerLocation;
    Need<State::PlayerState> player;
    Need<LocationRegistry> locations;
    Need<IMazeLocationsService> mazeLocations;

    ORVANE_FIELDS(playerLocation, player, locations, mazeLocations)
};

} // namespace Orvane::Rules
