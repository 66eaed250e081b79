#pragma once

#include "model/class_level/class_stat_upgrade_state.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::ClassLevel {

using StatLevels = OrderedMap<Core::StatId, std::int16_t>;

// A stat, and the levels chosen for it that are not applied yet.
struct PlayerStatUpgradeState {
    std::int16_t AddedLevel = 0;
    Rules::PlayerStatState ActualState;

    int TargetStatLevel() const { return AddedLevel + ActualState.ClassStatLevel(); }

    bool operator==(const PlayerStatUpgradeState&) const = default;
};

using StatUpgradeStates = OrderedMap<Core::StatId, PlayerStatUpgradeState>;

// The registries that the stat levels of the equipped items are read with.
struct ItemStatRegistries {
    const Rules::ItemStatsRegistry& ItemStats;
    const Rules::ItemStatEnchantRegistry& Enchants;
    const Rules::ItemModifierStatRegistry& StatModifiers;
};

namespace PlayerClassStatPointsUtils {

// One for each stat asked for, in that order.
StatUpgradeStates GetStatsStatesWithAddedPoints(Core::ClassId classId, std::span<const Core::StatId> statIds,
                                                const StatLevels& statToLevel,
                                                const State::PlayerClassStatsState& statsState,
                                                const Rules::ClassConfigRegistry& classes,
                                                const State::PlayerInventoryState& inventory,
                                                const ItemStatRegistries& items);
// Only the stats with levels pending, as the apply will leave them.
OrderedMap<Core::StatId, Rules::PlayerStatState>
GetFinalStatsStates(const Model::ClassStatUpgradeState& pending, Core::ClassId classId,
                    std::span<const Core::StatId> statIds, const State::PlayerClassStatsState& statsState,
                    const Rules::ClassConfigRegistry& classes, const State::PlayerInventoryState& inventory,
                    const ItemStatRegistries& items);

} // namespace PlayerClassStatPointsUtils

namespace ClassStatUpgradeStateExtension {

// The points left once the pending levels are paid.
int GetAvailableStatPointsWithSpendPoints(const Model::ClassStatUpgradeState& pending,
                                          const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                                          const State::PlayerClassState& classState,
                                          const Rules::ClassConfigRegistry& classes,
                                          const Rules::StatLevelUpRegistry& levelUps, const Rules::StatRegistry& stats);
StatUpgradeStates GetStatsStatesWithAddedPoints(const Model::ClassStatUpgradeState& pending, Core::ClassId classId,
                                                std::span<const Core::StatId> statIds,
                                                const State::PlayerClassStatsState& statsState,
                                                const Rules::ClassConfigRegistry& classes,
                                                const State::PlayerInventoryState& inventory,
                                                const ItemStatRegistries& items);

} // namespace ClassStatUpgradeStateExtension
} // namespace Orvane::Client::ClassLevel
