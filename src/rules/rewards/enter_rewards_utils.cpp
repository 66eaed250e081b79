/*
 * Tells from the stored day, version and collection time which reward is open now and which was
 * collected last.
 */
#include "rules/rewards/enter_rewards_utils.h"

#include "core/time/day_time_utils.h"

namespace Orvane::Rules::EnterRewardsUtils {

std::optional<int> TryGetCollectibleRewardIndex(const State::EnterRewardsState& state, const EnterRewardsEntry& entry,
                                                const DateTime& timeNow, int dayStartOffset) {
    // Comes first so that neither a finished week nor a collection made today holds back a new
    // version.
    if (state.Version != entry.Version) {
        return 0;
    }
    if (AreAllRewardsCollected(state) ||
        !Core::DayTimeUtils::IsDayChangedSinceTime(state.CollectedTime, timeNow, dayStartOffset)) {
        return std::nullopt;
    }
    // Day counts collected rewards, so it is also the index of the next: after three, index 3.
    return state.Day;
}

bool AreAllRewardsCollected(const State::EnterRewardsState& state) {
    return state.Day >= DaysInWeek;
}

int GetCollectedRewardIndex(const State::EnterRewardsState& state, const EnterRewardsEntry& entry) {
    return state.Version == entry.Version ? state.Day - 1 : -1;
}

} // namespace Orvane::Rules::EnterRewardsUtils
