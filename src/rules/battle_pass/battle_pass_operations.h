#pragma once

#include "rules/availability/availability_service.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/battle_pass/battle_pass_results.h"
#include "state/battle_pass/battle_pass_state.h"

namespace Orvane::Rules {

struct ScheduledBattlePass {
    Core::BattlePassId BattlePassId;
    Core::ConfigId SeasonId;
};

struct BattlePassLevelDeltas {
    int LevelDelta = 0;
    int ExperienceDelta = 0;
};

struct ActiveBattlePassQuests {
    const BattlePassQuests& DayQuests;
    const BattlePassQuests& WeekQuests;
};

// A day of a season is 24 hours counted from the instant of its start, and the first is day 1.
namespace BattlePassScheduleOperations {

inline constexpr int DaysInWeek = 7;

// By the dates alone.
std::optional<Core::ConfigId> TryGetCurrentSeasonId(const DateTime& currentTime,
                                                    const BattlePassScheduleRegistry& schedule);
// What the player is entitled to. A season without an available pass is passed over.
std::optional<ScheduledBattlePass> TryGetCurrentBattlePassAndSeasonId(const DateTime& currentTime,
                                                                      const IAvailabilityService& availability,
                                                                      const BattlePassScheduleRegistry& schedule);
// -1 for a season that is unknown or has not begun; the number of its whole days after its end.
int GetCurrentDay(Core::ConfigId seasonId, const DateTime& currentTime, const BattlePassScheduleRegistry& schedule);
DateTime NextWeekStartTime(const BattlePassScheduleEntry& season, const DateTime& currentTime);
// The next day or the end of the season; without a season, the start of the next one.
std::optional<DateTime> TryGetNextUpdateTime(Core::ConfigId currentSeasonId, const DateTime& currentTime,
                                             const BattlePassScheduleRegistry& schedule);
const BattlePassScheduleEntry* TryGetNextSeason(const DateTime& currentTime,
                                                const BattlePassScheduleRegistry& schedule);

constexpr int GetWeekIndexByDay(int day) {
    return (day - 1) / DaysInWeek;
}

constexpr bool IsWeekChanged(int previousDay, int currentDay) {
    return previousDay < 1 || GetWeekIndexByDay(previousDay) != GetWeekIndexByDay(currentDay);
}

} // namespace BattlePassScheduleOperations

// A goods pack can push the level past the list; such a level counts as the highest.
namespace BattlePassLevelOperations {

bool IsMaxLevel(const BattlePassLevelsEntry& entry, int level);
const BattlePassLevel& GetBattlePassLevel(const BattlePassLevelsEntry& entry, int level);
// None when the pass takes no experience: it has no levels, or is at the highest.
std::optional<BattlePassLevelDeltas> TryGetLevelAndExperienceDeltas(const State::BattlePassState& state, int experience,
                                                                    const BattlePassLevelsRegistry& levels);

} // namespace BattlePassLevelOperations

namespace BattlePassRewardOperations {

BattlePassRewardsError ValidateReward(int rewardIndex, bool isPremium, const State::BattlePassState& state,
                                      const BattlePassLevelsRegistry& levels);

} // namespace BattlePassRewardOperations

// Premium quests are active for everybody; a valid quest is one whose reward the player may claim.
namespace BattlePassQuestsOperations {

std::optional<ActiveBattlePassQuests> TryGetCurrentActiveBattlePassQuests(Core::BattlePassId battlePassId,
                                                                          int currentDay,
                                                                          const BattlePassQuestsRegistry& quests);
std::vector<Core::QuestId> GetQuestsToActivate(Core::BattlePassId battlePassId, int currentDay, int previousDay,
                                               const BattlePassQuestsRegistry& quests);
const BattlePassQuestConfig* TryGetValidQuest(Core::QuestId questId, const State::BattlePassState& state,
                                              const BattlePassQuestsRegistry& quests);
// Those of today or of this week; none when the pass has no quests now.
std::optional<std::vector<BattlePassQuestConfig>> GetValidQuests(bool isDaily, const State::BattlePassState& state,
                                                                 const BattlePassQuestsRegistry& quests);

} // namespace BattlePassQuestsOperations
} // namespace Orvane::Rules
