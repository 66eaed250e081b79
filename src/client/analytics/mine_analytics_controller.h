#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/items/loot_container_providers.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Analytics {

// Reports each mine that the local player opens, with what the player wore.
class MineAnalyticsController final : public AnalyticsControllerBase {
    void OnMine(const Model::MineContainerInteracted& mined);

    Need<State::PlayerInventoryState> playerInventoryState;
    int objectId = 0;

    ORVANE_FIELDS(playerInventoryState)
    ORVANE_HANDLERS(OnMine)
};

} // namespace Orvane::Client::Analytics
