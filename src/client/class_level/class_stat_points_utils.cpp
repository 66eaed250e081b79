/*
 * Combines a class's current stat states with levels that are asked for or still pending. Both
 * combinations start from PlayerStatsUtils::GetStatsStates; one keeps the added levels beside each
 * state, the other adds them into it. The controller checks a request with the first, and the
 * parameter preview is counted from the second. The extension functions take levels and points
 * from the pending state and build on the same calculations.
 */
#include "client/class_level/class_stat_points_utils.h"

#include "rules/class_rank/player_class_stat_utils.h"

namespace Orvane::Client::ClassLevel {

namespace PlayerClassStatPointsUtils {

// Keeps the current state and the added levels apart, so that a caller can price each step between
// them.
StatUpgradeStates GetStatsStatesWithAddedPoints(Core::ClassId classId, std::span<const Core::StatId> statIds,
                                                const StatLevels& statToLevel,
                                                const State::PlayerClassStatsState& statsState,
                                                const Rules::ClassConfigRegistry& classes,
                                                const State::PlayerInventoryState& inventory,
                                                const ItemStatRegistries& items) {
    StatUpgradeStates states;
    for (const auto& [statId, stat] : Rules::PlayerStatsUtils::GetStatsStates(
             statsState, inventory, classId, statIds, classes, items.ItemStats, items.Enchants, items.StatModifiers)) {
        // A stat without an asked level stays in the result, with the default as its added level.
        states.Add(statId, {.AddedLevel = statToLevel.GetOrDefault(statId), .ActualState = stat});
    }
    return states;
}

OrderedMap<Core::StatId, Rules::PlayerStatState>
GetFinalStatsStates(const Model::ClassStatUpgradeState& pending, Core::ClassId classId,
                    std::span<const Core::StatId> statIds, const State::PlayerClassStatsState& statsState,
                    const Rules::ClassConfigRegistry& classes, const State::PlayerInventoryState& inventory,
                    const ItemStatRegistries& items) {
    OrderedMap<Core::StatId, Rules::PlayerStatState> states;
    // Each pair is taken by copy, because stat is changed below.
    for (auto [statId, stat] : Rules::PlayerStatsUtils::GetStatsStates(
             statsState, inventory, classId, statIds, classes, items.ItemStats, items.Enchants, items.StatModifiers)) {
        // Only stats with a pending entry are returned. If one of three stats has one, the result
        // holds that stat alone, and an entry of 0 still counts as present.
        if (const std::int16_t* added = pending.StatToLevel.Find(statId)) {
            // The sum is promoted to int and has to be cast back: 3 upgraded and 2 pending give 5.
            stat.Upgraded = static_cast<std::int16_t>(stat.Upgraded + *added);
            states.Add(statId, stat);
        }
    }
    return states;
}

} // namespace PlayerClassStatPointsUtils

namespace ClassStatUpgradeStateExtension {

int GetAvailableStatPointsWithSpendPoints(const Model::ClassStatUpgradeState& pending,
                                          const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                                          const State::PlayerClassState& classState,
                                          const Rules::ClassConfigRegistry& classes,
                                          const Rules::StatLevelUpRegistry& levelUps,
                                          const Rules::StatRegistry& stats) {
    // Points of pending levels are not yet spent in the stats state, so they are taken off here: 7
    // available and 3 pending leave 4. The result is not clamped at 0.
    return Rules::PlayerClassStatUtils::GetAvailableStatPoints(statsState, classId, classState, classes, levelUps,
                                                               stats) -
           pending.StatPointsSpend;
}

StatUpgradeStates GetStatsStatesWithAddedPoints(const Model::ClassStatUpgradeState& pending, Core::ClassId classId,
                                                std::span<const Core::StatId> statIds,
                                                const State::PlayerClassStatsState& statsState,
                                                const Rules::ClassConfigRegistry& classes,
                                                const State::PlayerInventoryState& inventory,
                                                const ItemStatRegistries& items) {
    return PlayerClassStatPointsUtils::GetStatsStatesWithAddedPoints(classId, statIds, pending.StatToLevel, statsState,
                                                                     classes, inventory, items);
}

} // namespace ClassStatUpgradeStateExtension
} // namespace Orvane::Client::ClassLevel
