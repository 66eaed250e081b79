/*
 * Holds the configured floor rewards and the form they take once worked out for a single floor.
 * The entry keeps a progression for each kind of reward, and its methods evaluate them by
 * zero-based floor index. The rare reward is optional in the result, because its progression may
 * have no count for a floor.
 */
#pragma once

#include <optional>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "platform/base/types/described_once.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// Each floor gives what the one below it gave, and that floor's delta on top.
struct MazeFloorExperienceReward {
    int BaseValue = 0;
    // Read at every floor below the one asked for, so a change at one rank shifts the experience
    // of all higher floors.
    Configuration::ProgressiveInt DeltaProgression;

    ORVANE_FIELDS(BaseValue, DeltaProgression)
};

struct MazeFloorReward {
    Core::ItemId ItemId;
    Configuration::ProgressiveInt Progression;

    ORVANE_FIELDS(ItemId, Progression)
};

using MazeMilestoneReward = MazeFloorReward;

struct MazeFloorRareReward {
    Core::ItemId ItemId;
    // May yield no count for a rank, unlike the plain progression of the other items.
    Configuration::PeriodicProgressiveInt Progression;

    ORVANE_FIELDS(ItemId, Progression)
};

// The rewards of one floor.
struct MazeFloorRewardsConfig {
    int Experience = 0;
    State::Item CommonReward;
    std::optional<State::Item> RareReward;
    State::Item MilestoneReward;

    bool operator==(const MazeFloorRewardsConfig&) const = default;
};

struct MazeFloorRewardsEntry {
    MazeFloorExperienceReward ExperienceReward;
    MazeFloorReward CommonReward;
    MazeFloorRareReward RareReward;
    MazeMilestoneReward MilestoneReward;

    ORVANE_FIELDS(ExperienceReward, CommonReward, RareReward, MilestoneReward)

    MazeFloorRewardsConfig GetByRank(std::uint16_t floorIndex) const;
    // Element i holds the rewards of floor i, for floors 0 to count - 1.
    std::vector<MazeFloorRewardsConfig> GetSource(int count) const;
};

struct MazeFloorRewardsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MazeFloorRewardsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeFloorRewardsRegistry::Entry)
