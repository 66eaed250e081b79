#pragma once

#include <vector>

#include "configuration/core/currency_item.h"
#include "core/store/store.h"
#include "model/maze/maze_ability_state.h"
#include "model/maze/maze_bonus.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/maze/maze_runtime_state.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_registry.h"
#include "state/maze/maze_progress_state.h"

namespace Orvane::Rules {
struct MazeAbilitiesEntry;
class IMazeLocationsProvider;
} // namespace Orvane::Rules

// The small rules of the maze that its screens and controllers share.
namespace Orvane::Model::MazeUtils {

inline constexpr int MaxAbilitiesCount = Rules::MaxAbilities; // the places of the battle's ability set
inline constexpr int AbilitiesRollCount = 3;
inline constexpr int MaxMazeFloorOffset = 1;
inline constexpr Core::NotifierSectionId MazeNotifierSectionId{0x3BDC47BC};
inline constexpr Core::GlobalMapNodeId MazeGlobalMapNodeId{static_cast<std::int32_t>(0xA0F85FF7U)};

// How a leaderboard row looks by its place.
enum class LeaderboardRecordVisualType { Default = 0, Golden = 1, Silver = 2, Bronze = 3 };

// The highest floor that the entrance screen shows.
std::uint16_t GetMaxMazeLevel(const Snapshot<MazeRuntimeState>& state);

// Updates the player's own limit at once, and that of the leader when the leaderboard has come.
Task<> UpdateMazeMaxOpenedFloorAsync(const Rules::MazeEntry& maze, IFloorLeaderboardProvider& ratingProvider,
                                     const State::MazeProgressState& progress, IStore& store);

// Every roll of the floor run has been chosen from.
inline bool AllAvailableAbilitiesTaken(const MazeAbilityState& state) {
    return state.AvailableAbilities == static_cast<int>(state.CurrentAbilities.size());
}

// The taken abilities in the places of the battle's set, the rest empty.
Rules::MazeAbilitySet GetMazeAbilitySet(const MazeAbilityState& state);
void ResetMazeState(IStore& store);

// The seconds of floor time that the next free resurrection costs.
float GetTimerResurrectionCost(const Rules::MazeTimerParameters& parameters, int resurrectionsCount);

// The floors take the items of the price in turn.
Configuration::CurrencyItem GetMazeFloorCost(const Rules::MazeEntry& maze, std::uint16_t floorIndex);
// The common reward, the milestone reward, and the rare one when the floor has it.
std::vector<Rules::GoodsPackElement> AsGoodsPackElements(const Rules::MazeFloorRewardsConfig& config);
LeaderboardRecordVisualType GetVisualTypeForItem(const MazeLeaderboardRecord& record);
// The attribute of a bonus's notifier mark: the biome's id, or the rarity's value.
std::int64_t GetBonusLongId(const MazeBonus& bonus);

// Marks the biomes that the newly opened floor brings, and the rarities whose chances it raises.
void CheckNewMazeContentAndNotify(IStore& store, const Rules::IMazeLocationsProvider& provider,
                                  const Rules::MazeAbilitiesEntry& abilities, std::uint16_t nextOpenedFloor);

} // namespace Orvane::Model::MazeUtils
