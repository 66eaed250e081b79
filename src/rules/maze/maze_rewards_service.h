#pragma once

#include <optional>

#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/classes/class_utils.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_floor_rewards_registry.h"

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Rules {

class IPlayerContainers;

// What a floor run earned. The items are all empty unless the run opened the next floor.
struct MazeFloorRewards {
    int ExperienceReward = 0;
    ClassExperienceDeltas ClassExperienceDeltas;
    State::Item CommonReward;
    std::optional<State::Item> RareReward;
    State::Item MilestoneReward;

    bool operator==(const MazeFloorRewards&) const = default;
};

namespace MazeRewardsUtils {

// 1 for a success; what the maze sets for a run that ran out of time or ended in a death; nothing for the first stage.
float GetExperienceMultiplier(const MazeEntry& maze, const MazeFloorCompletionResult& result);

} // namespace MazeRewardsUtils

// The rule that both the backend and local play follow.
class IMazeRewardsService : public virtual Object {
public:
    virtual MazeFloorRewards GiveRewardsToPlayer(std::uint16_t floorIndex, const MazeFloorCompletionResult& result) = 0;
};

class MazeRewardsService final : public IMazeRewardsService {
public:
    MazeFloorRewards GetMazeFloorRewards(std::uint16_t floorIndex, const MazeFloorCompletionResult& result) const;
    // Experience to the selected class; currencies to the purse, the other items to the bag or else the storage.
    MazeFloorRewards GiveRewardsToPlayer(std::uint16_t floorIndex, const MazeFloorCompletionResult& result) override;

private:
    Need<MazeRegistry> mazeRegistry;
    Need<MazeFloorRewardsRegistry> floorRewardsRegistry;
    Need<ClassLevelExperienceRegistry> classLevelRegistry;
    Need<ClassConfigRegistry> classRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<IStore> store;
    Need<IPlayerContainers> containers;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::PlayerClassState> classState;
    Need<State::PlayerClassProgressState> classProgressState;

    ORVANE_FIELDS(mazeRegistry, floorRewardsRegistry, classLevelRegistry, classRegistry, itemRegistry, store,
                  containers, timeProvider, classState, classProgressState)
};

} // namespace Orvane::Rules
