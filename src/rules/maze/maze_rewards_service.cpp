/*
 * Works out what a finished maze floor run earned and hands it to the player. GetMazeFloorRewards
 * only calculates; GiveRewardsToPlayer calls it, then passes on the experience, currencies and
 * goods. Experience is scaled by how the run ended, while items depend on whether the next floor
 * was opened without a death.
 */
#include "rules/maze/maze_rewards_service.h"

#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/math/scalar.h"
#include "rules/items/items_utils.h"
#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules {

float MazeRewardsUtils::GetExperienceMultiplier(const MazeEntry& maze, const MazeFloorCompletionResult& result) {
    // The stage of a death is checked before IsSuccess, so a death always sets the multiplier.
    switch (result.DeathStage) {
    case MazeStage::Big:
        return maze.ThirdStageDeathExperienceMultiplier;
    case MazeStage::Medium:
        return maze.SecondStageDeathExperienceMultiplier;
    case MazeStage::Small:
        return 0;
    case MazeStage::None:
        break;
    }
    return result.IsSuccess ? 1.0f : maze.FailedFloorExperienceMultiplier;
}

MazeFloorRewards MazeRewardsService::GetMazeFloorRewards(std::uint16_t floorIndex,
                                                         const MazeFloorCompletionResult& result) const {
    const MazeFloorRewardsConfig config = floorRewardsRegistry->GetSingleton().GetByRank(floorIndex);
    const float multiplier = MazeRewardsUtils::GetExperienceMultiplier(mazeRegistry->GetSingleton(), result);
    // Rounds up, so any part of a point counts as a whole one: 0.5 of 75 is 37.5 and gives 38.
    const int experience = CeilToInt(multiplier * static_cast<float>(config.Experience));
    MazeFloorRewards rewards{
        .ExperienceReward = experience,
        .ClassExperienceDeltas = ClassUtils::GetCurrentClassLevelExperienceDeltas(
            *classState, *classProgressState, *classLevelRegistry, *classRegistry, experience, timeProvider->Current()),
    };
    if (result.IsNextFloorOpened && result.DeathStage == MazeStage::None) {
        rewards.CommonReward = config.CommonReward;
        rewards.RareReward = config.RareReward;
        rewards.MilestoneReward = config.MilestoneReward;
    }
    return rewards;
}

MazeFloorRewards MazeRewardsService::GiveRewardsToPlayer(std::uint16_t floorIndex,
                                                         const MazeFloorCompletionResult& result) {
    const MazeFloorRewards rewards = GetMazeFloorRewards(floorIndex, result);
    ClassUtils::AddClassLevelExperience(rewards.ClassExperienceDeltas, *store);
    // A zero common id marks a run that earned no items, so a floor that gives items needs a
    // common reward with a nonzero id. The experience has already been added by then.
    if (rewards.CommonReward.Id.Value == 0) {
        return rewards;
    }
    State::ItemList items{rewards.CommonReward, rewards.MilestoneReward};
    if (rewards.RareReward) {
        items.push_back(*rewards.RareReward);
    }
    State::ItemList goods;
    // Currencies are added one by one; the rest is gathered and routed in a single call.
    for (const State::Item& item : items) {
        if (ItemsUtils::IsCurrency(item, *itemRegistry)) {
            AddCurrency(*store, item.Id, item.Count);
        } else {
            goods.push_back(item);
        }
    }
    if (!goods.empty()) {
        RouteToInventoryOrStorage(*containers, goods, 0, {}, {});
    }
    return rewards;
}

} // namespace Orvane::Rules
