/*
 * Gives two player states a starting content of their own for a player the backend does not know
 * yet. Only creation differs: a state that was loaded is installed by the default handler's code.
 */
#pragma once

#include "configuration/core/location_constant.h"
#include "state/meta_store/load_handler.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::State {

struct PlayerMetaStoreLoadHandler final : MetaStateLoadHandler<PlayerState> {
    StoreEvents GetCreateEvents() const override {
        // Stored events, so they are also sent to the backend and the new state exists there too.
        return {NameChangedEvent{.Name = ""}, SexChangedEvent{.Sex = Sex::Male}};
    }
};

struct PlayerLocationStateMetaStoreLoadHandler final : MetaStateLoadHandler<PlayerLocationState> {
    StoreEvents GetCreateEvents() const override {
        return {PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::TutorialCatacombId}};
    }
};

} // namespace Orvane::State
