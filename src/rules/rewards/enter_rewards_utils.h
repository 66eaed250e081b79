#pragma once

#include "rules/client_core/reward_registries.h"
#include "state/rewards/enter_rewards_state.h"

// A week of rewards, one for each game day. A new version of the configuration starts the week again at once.
namespace Orvane::Rules::EnterRewardsUtils {

inline constexpr int DaysInWeek = 7;

std::optional<int> TryGetCollectibleRewardIndex(const State::EnterRewardsState& state, const EnterRewardsEntry& entry,
                                                const DateTime& timeNow, int dayStartOffset);
// Of whatever version.
bool AreAllRewardsCollected(const State::EnterRewardsState& state);
// The last one of this version; -1 for none.
int GetCollectedRewardIndex(const State::EnterRewardsState& state, const EnterRewardsEntry& entry);

} // namespace Orvane::Rules::EnterRewardsUtils
