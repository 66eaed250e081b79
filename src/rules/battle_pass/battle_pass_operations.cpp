/*
 * Works out the current season, its day, level gains, claimable rewards and active quests from the
 * registries and the player's state, changing neither. The schedule functions turn a time into a
 * season and a day number, and the quest functions turn a day number into one daily and one weekly
 * set. The quest lookups that take a state use the day stored in it, not the clock, so their
 * answer is only as current as that day.
 */
#include "rules/battle_pass/battle_pass_operations.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {

using State::BattlePassState;

namespace BattlePassScheduleOperations {

std::optional<Core::ConfigId> TryGetCurrentSeasonId(const DateTime& currentTime,
                                                    const BattlePassScheduleRegistry& schedule) {
    for (const auto& [seasonId, season] : schedule) {
        // If seasons overlap, the first one met in the schedule wins.
        if (season.Includes(currentTime)) {
            return seasonId;
        }
    }
    return std::nullopt;
}

std::optional<ScheduledBattlePass> TryGetCurrentBattlePassAndSeasonId(const DateTime& currentTime,
                                                                      const IAvailabilityService& availability,
                                                                      const BattlePassScheduleRegistry& schedule) {
    for (const auto& [seasonId, season] : schedule) {
        // Both the season's own rules and those of a pass must hold, so the season found here can
        // differ from the one found by dates alone.
        if (!season.Includes(currentTime) || !availability.IsAvailable(season.GeneralRules, currentTime)) {
            continue;
        }
        for (const BattlePassToAvailability& pass : season.BattlePasses) {
            if (availability.IsAvailable(pass.Rules, currentTime)) {
                return ScheduledBattlePass{pass.BattlePassId, seasonId};
            }
        }
    }
    return std::nullopt;
}

int GetCurrentDay(Core::ConfigId seasonId, const DateTime& currentTime, const BattlePassScheduleRegistry& schedule) {
    const BattlePassScheduleEntry* season = schedule.TryGet(seasonId);
    if (!season || season->StartDate > currentTime) {
        return -1;
    }
    if (currentTime > season->EndDate) {
        return (season->EndDate - season->StartDate).Days();
    }
    // Half a day after the start is 0 whole days, so day 1; exactly 24 hours after it, day 2
    // begins.
    return (currentTime - season->StartDate).Days() + 1;
}

DateTime NextWeekStartTime(const BattlePassScheduleEntry& season, const DateTime& currentTime) {
    // Weeks are counted from the start of the season, not by the calendar. Ten days in, 10 / 7 is
    // 1 whole week, so the next one starts at day offset 14.
    const int wholeWeeks = (currentTime - season.StartDate).Days() / DaysInWeek;
    return season.StartDate.AddDays((wholeWeeks + 1) * DaysInWeek);
}

std::optional<DateTime> TryGetNextUpdateTime(Core::ConfigId currentSeasonId, const DateTime& currentTime,
                                             const BattlePassScheduleRegistry& schedule) {
    // An id of 0 stands for no current season.
    if (currentSeasonId.Value == 0) {
        const BattlePassScheduleEntry* next = TryGetNextSeason(currentTime, schedule);
        return next ? std::optional(next->StartDate) : std::nullopt;
    }
    const BattlePassScheduleEntry& season = schedule.Get(currentSeasonId);
    // Day 3 begins 2 days after the start, so adding the day number itself gives the instant when
    // day 4 begins. The cap keeps the last update from falling after the season's end.
    return std::min(season.StartDate.AddDays(GetCurrentDay(currentSeasonId, currentTime, schedule)), season.EndDate);
}

const BattlePassScheduleEntry* TryGetNextSeason(const DateTime& currentTime,
                                                const BattlePassScheduleRegistry& schedule) {
    const BattlePassScheduleEntry* next = nullptr;
    for (const auto& [seasonId, season] : schedule) {
        // A season that starts at this very instant still counts as next, and of equal starts the
        // first one met is kept.
        if (season.StartDate >= currentTime && (!next || season.StartDate < next->StartDate)) {
            next = &season;
        }
    }
    return next;
}

} // namespace BattlePassScheduleOperations

namespace BattlePassLevelOperations {

bool IsMaxLevel(const BattlePassLevelsEntry& entry, int level) {
    // Levels[n] holds the step from level n to n + 1. With three elements, levels 0 to 2 can still
    // gain experience and 3 is the highest.
    return level >= CountOf(entry.Levels);
}

const BattlePassLevel& GetBattlePassLevel(const BattlePassLevelsEntry& entry, int level) {
    // The list must have an element, since the clamp gives index -1 for an empty one.
    return At(entry.Levels, std::min(level, CountOf(entry.Levels) - 1));
}

// Experience is held within the level, so its delta can be negative. At level 0 with 50 held and a
// step of 100, a gain of 60 makes 110, which leaves 10 at level 1: the deltas are +1 and -40.
std::optional<BattlePassLevelDeltas> TryGetLevelAndExperienceDeltas(const BattlePassState& state, int experience,
                                                                    const BattlePassLevelsRegistry& levels) {
    const BattlePassLevelsEntry* entry = levels.TryGet(state.CurrentBattlePassId);
    if (!entry || IsMaxLevel(*entry, state.Level)) {
        return std::nullopt;
    }
    int level = state.Level;
    int held = state.Experience + experience;
    while (held >= At(entry->Levels, level).Experience) {
        held -= entry->Levels[level++].Experience;
        // The highest level must end the loop before its condition reads past the list. Stopping
        // at nothing held keeps a following step that costs 0 from being taken for free. What is
        // left on reaching the highest level stays in the experience delta.
        if (held < 1 || IsMaxLevel(*entry, level)) {
            break;
        }
    }
    return BattlePassLevelDeltas{level - state.Level, held - state.Experience};
}

} // namespace BattlePassLevelOperations

// The order of the checks decides which error is reported when several apply. This only checks;
// marking the reward as collected is left to the caller.
BattlePassRewardsError BattlePassRewardOperations::ValidateReward(int rewardIndex, bool isPremium,
                                                                  const BattlePassState& state,
                                                                  const BattlePassLevelsRegistry& levels) {
    using enum BattlePassRewardsError;
    const BattlePassLevelsEntry* entry = levels.TryGet(state.CurrentBattlePassId);
    if (!entry) {
        return NoBattlePass;
    }
    if (isPremium && !state.HasPremium) {
        return NoPremium;
    }
    // A negative index would name a bit from the top of the masks.
    if (rewardIndex < 0) {
        return NoReward;
    }
    // Index n is the reward for reaching level n + 1, so level 3 opens indexes 0 to 2.
    if (rewardIndex >= state.Level) {
        return NotEnoughLevel;
    }
    if ((isPremium ? state.PremiumRewardsCollectedMask : state.FreeRewardsCollectedMask).Contains(rewardIndex)) {
        return RewardCollected;
    }
    // The level can exceed the list, so an index that passed the level check may still have no
    // element.
    return TryGetAtIndex(entry->Levels, rewardIndex) ? None : NoReward;
}

namespace BattlePassQuestsOperations {

using namespace BattlePassScheduleOperations;

std::optional<ActiveBattlePassQuests> TryGetCurrentActiveBattlePassQuests(Core::BattlePassId battlePassId,
                                                                          int currentDay,
                                                                          const BattlePassQuestsRegistry& quests) {
    const BattlePassQuestsEntry* entry = quests.TryGet(battlePassId);
    if (!entry || currentDay <= 0) {
        return std::nullopt;
    }
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the references in the result would dangle. The result must not outlive the registry's entry.
    const auto setOrLast = [](const std::vector<BattlePassQuests>& sets, int index) -> const BattlePassQuests& {
        return At(sets, std::min(index, CountOf(sets) - 1));
    };
    // Day 9 takes daily index 8 and weekly index (9 - 1) / 7 = 1.
    return ActiveBattlePassQuests{setOrLast(entry->DailyQuests, currentDay - 1),
                                  setOrLast(entry->WeeklyQuests, GetWeekIndexByDay(currentDay))};
}

std::vector<Core::QuestId> GetQuestsToActivate(Core::BattlePassId battlePassId, int currentDay, int previousDay,
                                               const BattlePassQuestsRegistry& quests) {
    const auto active = TryGetCurrentActiveBattlePassQuests(battlePassId, currentDay, quests);
    // A day that has not advanced activates nothing, so repeating the call with the same day is
    // harmless.
    if (!active || currentDay <= previousDay) {
        return {};
    }
    std::vector<Core::QuestId> ids = active->DayQuests.GetAllQuestIds();
    // Only the current day's set is added, even if several days were skipped. Going from day 7 to
    // 8 adds the weekly set, from 6 to 7 does not, and a previous day below 1 always does.
    if (IsWeekChanged(previousDay, currentDay)) {
        std::ranges::copy(active->WeekQuests.GetAllQuestIds(), std::back_inserter(ids));
    }
    return ids;
}

const BattlePassQuestConfig* TryGetValidQuest(Core::QuestId questId, const BattlePassState& state,
                                              const BattlePassQuestsRegistry& quests) {
    const auto active = TryGetCurrentActiveBattlePassQuests(state.CurrentBattlePassId, state.Day, quests);
    if (!active) {
        return nullptr;
    }
    // The member pointer lets one daily-then-weekly search serve both the free and the premium
    // list.
    const auto findIn = [&](auto tryGet) {
        const BattlePassQuestConfig* daily = (active->DayQuests.*tryGet)(questId);
        return daily ? daily : (active->WeekQuests.*tryGet)(questId);
    };
    const BattlePassQuestConfig* free = findIn(&BattlePassQuests::TryGetFreeQuest);
    // Null for a premium quest can mean that it is not active or that the player lacks premium.
    return free || !state.HasPremium ? free : findIn(&BattlePassQuests::TryGetPremiumQuest);
}

std::optional<std::vector<BattlePassQuestConfig>> GetValidQuests(bool isDaily, const BattlePassState& state,
                                                                 const BattlePassQuestsRegistry& quests) {
    const auto active = TryGetCurrentActiveBattlePassQuests(state.CurrentBattlePassId, state.Day, quests);
    if (!active) {
        return std::nullopt;
    }
    const BattlePassQuests& set = isDaily ? active->DayQuests : active->WeekQuests;
    return state.HasPremium ? set.GetAllQuests() : set.FreeQuests;
}

} // namespace BattlePassQuestsOperations
} // namespace Orvane::Rules
