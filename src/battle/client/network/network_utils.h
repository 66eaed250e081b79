#pragma once

#include "battle/client/network/battle_network_request_service.h"
#include "core/ids/ids.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/async/task.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle::NetworkUtils {

// Whether the member that computes the world answers a ping in time. False without a service, as in local play.
Task<bool> CheckConnectionAsync(Ref<IBattleNetworkRequestService> service, const Model::PlayerInGameState& state,
                                TimeSpan timeOut);

// The same, but true at once in a location that is played alone.
Task<bool> CheckConnectionAsync(const Rules::LocationRegistry& locations, Core::LocationId locationId,
                                Ref<IBattleNetworkRequestService> service, const Model::PlayerInGameState& state,
                                TimeSpan timeOut);

} // namespace Orvane::Battle::NetworkUtils
