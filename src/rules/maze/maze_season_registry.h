/*
 * Config types for maze seasons, where one entry joins the reward settings, the start of the first
 * season and the weekday, time and length that shape the schedule.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "core/ids/ids.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The backend keeps these with each season, so every pack named here must also exist in the released client.
struct SeasonRewardParameters {
    // Holds only the ids of packs; their contents are configured elsewhere.
    Configuration::IntervalValue<Core::GoodsPackConfigId> ClassRewards;
    Configuration::IntervalValue<Core::GoodsPackConfigId> MulticlassRewards;
    int MaxPlayerWithRewardPerClass = 0;
    int MaxRewardPlacePerPlayer = 0;
    int ResetLevelCount = 0;

    ORVANE_FIELDS(ClassRewards, MulticlassRewards, MaxPlayerWithRewardPerClass, MaxRewardPlacePerPlayer,
                  ResetLevelCount)
};

struct SeasonTimeParameters {
    Weekday DayOfWeek{};
    int Hours = 0;
    int Minutes = 0;
    // In whole days; the int leaves no room for part of a day.
    int SeasonDurationDays = 0;

    ORVANE_FIELDS(DayOfWeek, Hours, Minutes, SeasonDurationDays)

    bool operator==(const SeasonTimeParameters&) const = default;
};

struct MazeSeasonEntry {
    SeasonRewardParameters RewardParameters;
    DateTime FirstSeasonStartDate;
    SeasonTimeParameters TimeParameters;

    ORVANE_FIELDS(RewardParameters, FirstSeasonStartDate, TimeParameters)
};

// Registered under mazeGlobalConfig like the maze entry, but with its own entry name.
struct MazeSeasonRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MazeSeasonEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeSeasonRegistry::Entry)
