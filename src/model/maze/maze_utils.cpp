/*
 * Works out the maze's floor limits, prices, reward lists and row styles, and dispatches the store
 * events that go with them. Nothing is kept here between calls: inputs come as arguments and
 * changes leave through the store. The two floor limits are written by separate events and joined
 * again when the highest floor is read. The check for new content compares neighbouring rows of
 * configuration and sends its marks as one batch.
 */
#include "model/maze/maze_utils.h"

#include "platform/base/math/scalar.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/maze/maze_timer_rules.h"
#include "state/notifiers/active_notifiers_state.h"

namespace Orvane::Model::MazeUtils {
namespace {

// The references are used again after the wait, so the provider and the store must outlive the
// task. If the leaderboard call throws, nothing is dispatched and the old limit stays.
Task<> UpdateServerLimitAsync(IFloorLeaderboardProvider& ratingProvider, IStore& store) {
    const auto records = co_await ratingProvider.GetFloorLeaderboardAsync();
    // The first record is the leader because the provider puts the highest floor first. A leader
    // on floor 12 gives a limit of 13, an empty board gives 1.
    const int leadingFloor = records.empty() ? 0 : records.front().Floor;
    store.Dispatch(
        UpdateMaxServerOpenedFloorEvent{.MaxServerOpenedFloorIndex = static_cast<std::uint16_t>(leadingFloor + 1)});
}

Rules::GoodsPackElement ItemElement(const State::Item& item) {
    return {.Type = Rules::GoodsPackElementType::Item, .Item = item};
}

// Compares with the row just before only, so a biome that was left out for one row and then
// returns is marked again.
void AddNewBioms(StoreEvents& events, const Rules::MazeFloorParameters& previous,
                 const Rules::MazeFloorParameters& row) {
    for (const Core::MazeBiomId biom : row.BiomIds) {
        if (!Contains(previous.BiomIds, biom)) {
            events.push_back(State::NotifierAddedEvent::Of(MazeNotifierSectionId, biom.Value));
        }
    }
}

void AddRaisedRarities(StoreEvents& events, const Rules::RarityDropMultipliers& previous,
                       const Rules::RarityDropMultipliers& interval) {
    // Rarities are paired by position, so both lists need the same order and the previous one must
    // be at least as long. An equal or lower chance leaves no mark.
    for (int position = 0; position < CountOf(interval.RarityToChance); ++position) {
        const Rules::RarityToChanceMultiplier& raised = At(interval.RarityToChance, position);
        if (raised.RarityChance > At(previous.RarityToChance, position).RarityChance) {
            events.push_back(
                State::NotifierAddedEvent::Of(MazeNotifierSectionId, static_cast<std::int64_t>(raised.RarityType)));
        }
    }
}

} // namespace

std::uint16_t GetMaxMazeLevel(const Snapshot<MazeRuntimeState>& state) {
    return Max(state->MaxPlayerOpenedFloorIndex, state->MaxServerOpenedFloorIndex);
}

Task<> UpdateMazeMaxOpenedFloorAsync(const Rules::MazeEntry& maze, IFloorLeaderboardProvider& ratingProvider,
                                     const State::MazeProgressState& progress, IStore& store) {
    // With 10 visible floors and floor 12 opened, the limit is 13; with floor 4 opened it stays
    // 10.
    const int limit = Max<int>(maze.MaxVisibleFloorIndex, progress.OpenedFloorIndex + 1);
    store.Dispatch(UpdateMaxPlayerOpenedFloorEvent{.MaxPlayerOpenedFloorIndex = static_cast<std::uint16_t>(limit)});
    return UpdateServerLimitAsync(ratingProvider, store);
}

Rules::MazeAbilitySet GetMazeAbilitySet(const MazeAbilityState& state) {
    Rules::MazeAbilitySet set;
    for (int index = 0; index < CountOf(state.CurrentAbilities); ++index) {
        Rules::ElementAt(set, index) = At(state.CurrentAbilities, index);
    }
    return set;
}

void ResetMazeState(IStore& store) {
    store.Dispatch(MazeAbilityStateResetEvent{});
}

float GetTimerResurrectionCost(const Rules::MazeTimerParameters& parameters, int resurrectionsCount) {
    return Rules::MazeResurrectionUtils::GetTimerResurrectionCost(parameters, resurrectionsCount);
}

Configuration::CurrencyItem GetMazeFloorCost(const Rules::MazeEntry& maze, std::uint16_t floorIndex) {
    const Rules::MazeCostProgression& price = maze.MazeProgressionPrice;
    // An empty order would make the remainder below divide by zero.
    if (price.ItemIdsOrder.empty()) {
        throw InvalidOperationException("The maze has no entry price");
    }
    // With three items, floor 7 takes place 1, the second item, while the amount still follows
    // floor 7 itself.
    const int place = floorIndex % CountOf(price.ItemIdsOrder);
    return {At(price.ItemIdsOrder, place), price.RequiredItemCount.GetByRank(floorIndex)};
}

std::vector<Rules::GoodsPackElement> AsGoodsPackElements(const Rules::MazeFloorRewardsConfig& config) {
    std::vector elements{ItemElement(config.CommonReward), ItemElement(config.MilestoneReward)};
    if (config.RareReward) {
        elements.push_back(ItemElement(*config.RareReward));
    }
    return elements;
}

LeaderboardRecordVisualType GetVisualTypeForItem(const MazeLeaderboardRecord& record) {
    switch (record.LeaderboardRank) {
    case 0:
        return LeaderboardRecordVisualType::Golden;
    case 1:
        return LeaderboardRecordVisualType::Silver;
    case 2:
        return LeaderboardRecordVisualType::Bronze;
    default:
        return LeaderboardRecordVisualType::Default;
    }
}

void CheckNewMazeContentAndNotify(IStore& store, const Rules::IMazeLocationsProvider& provider,
                                  const Rules::MazeAbilitiesEntry& abilities, std::uint16_t nextOpenedFloor) {
    StoreEvents events;
    const auto& rows = provider.FloorLocationsData();
    // Starts at the second row, since the first has none before it to compare with. The floor must
    // match exactly, so a floor passed over without a call gets no marks.
    for (int row = 1; row < CountOf(rows); ++row) {
        if (At(rows, row).MinFloorIndex == nextOpenedFloor) {
            AddNewBioms(events, At(rows, row - 1), At(rows, row));
        }
    }
    const auto& intervals = abilities.RarityDropMultipliersByFloor.Intervals;
    for (int interval = 1; interval < CountOf(intervals); ++interval) {
        if (At(intervals, interval).Interval.IncludeStartIndex == nextOpenedFloor) {
            AddRaisedRarities(events, At(intervals, interval - 1).Value, At(intervals, interval).Value);
        }
    }
    if (!events.empty()) {
        store.Dispatch(std::move(events));
    }
}

std::int64_t GetBonusLongId(const MazeBonus& bonus) {
    if (const auto* biom = std::get_if<MazeBiomBonus>(&bonus)) {
        return biom->MazeBiomId.Value;
    }
    // Both kinds must give the same number that the notifier events above were made with, or a
    // bonus would not match its mark.
    return static_cast<std::int64_t>(std::get<MazeRarityChanceBonus>(bonus).RarityType);
}

} // namespace Orvane::Model::MazeUtils
