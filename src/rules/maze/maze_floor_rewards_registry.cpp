/*
 * Turns the progressions of a floor rewards entry into finished reward records, either for one
 * floor or for a run of floors starting at 0.
 */
#include "rules/maze/maze_floor_rewards_registry.h"

namespace Orvane::Rules {
namespace {

State::Item RewardItem(Core::ItemId id, int count) {
    return {.Id = id, .Count = static_cast<std::uint32_t>(count)};
}

} // namespace

MazeFloorRewardsConfig MazeFloorRewardsEntry::GetByRank(std::uint16_t floorIndex) const {
    MazeFloorRewardsConfig rewards{
        .Experience = ExperienceReward.BaseValue,
        .CommonReward = RewardItem(CommonReward.ItemId, CommonReward.Progression.GetByRank(floorIndex)),
        .MilestoneReward = RewardItem(MilestoneReward.ItemId, MilestoneReward.Progression.GetByRank(floorIndex)),
    };
    // The floor's own delta is left out: with a base of 100 and deltas of 10, 20 and 30, floor 0
    // gives 100 and floor 2 gives 130.
    for (std::uint16_t below = 0; below < floorIndex; ++below) {
        rewards.Experience += ExperienceReward.DeltaProgression.GetByRank(below);
    }
    // A floor without a count leaves the rare reward unset.
    if (const auto count = RareReward.Progression.GetByRank(floorIndex)) {
        rewards.RareReward = RewardItem(RareReward.ItemId, *count);
    }
    return rewards;
}

std::vector<MazeFloorRewardsConfig> MazeFloorRewardsEntry::GetSource(int count) const {
    std::vector<MazeFloorRewardsConfig> floors;
    // A count of zero or less gives an empty list.
    for (int floorIndex = 0; floorIndex < count; ++floorIndex) {
        floors.push_back(GetByRank(static_cast<std::uint16_t>(floorIndex)));
    }
    return floors;
}

} // namespace Orvane::Rules
