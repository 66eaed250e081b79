/*
 * Tests a connection by sending a ping with a random seed and checking the seed of the answer. The
 * overload with a location skips the ping in a solo match and otherwise relies on the first one.
 */
#include "battle/client/network/network_utils.h"

#include "battle/core/replication/network_events.h"
#include "platform/base/exception.h"
#include "platform/base/random/random.h"
#include "rules/battle/match_type.h"

namespace Orvane::Battle::NetworkUtils {

Task<bool> CheckConnectionAsync(Ref<IBattleNetworkRequestService> service, const Model::PlayerInGameState& state,
                                TimeSpan timeOut) {
    if (!service) {
        co_return false;
    }
    const PingNetworkEvent ping{Random::Shared().Next()};
    try {
        const PingNetworkEvent answer =
            co_await service->RequestAsync<PingNetworkEvent, PingNetworkEvent>(state.Id, ping, timeOut);
        // The answer has to carry the negated seed: a ping of 42 is confirmed by -42, not by 42.
        co_return answer.Seed == -ping.Seed;
    } catch (const OperationCanceledException&) {
        // The request service cancels the task on a timeout or at its own end.
        co_return false;
    }
}

Task<bool> CheckConnectionAsync(const Rules::LocationRegistry& locations, Core::LocationId locationId,
                                Ref<IBattleNetworkRequestService> service, const Model::PlayerInGameState& state,
                                TimeSpan timeOut) {
    co_return locations.Get(locationId).MatchType == Rules::MatchType::Solo ||
        co_await CheckConnectionAsync(service, state, timeOut);
}

} // namespace Orvane::Battle::NetworkUtils
