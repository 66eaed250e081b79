/*
 * Assembles the full state of each requested stat in two passes: the class part fills Start and
 * Upgraded, then the equipment part fills Bonus.
 */
#include "rules/stats/player_stats_utils.h"

#include "core/collections/collection_extensions.h"

namespace Orvane::Rules::PlayerStatsUtils {

std::int16_t GetClassStartStatLevel(const ClassEntry& entry, Core::StatId statId) {
    // A stat that the class does not list yields a default parameter, hence level 0.
    return Core::FirstOrDefault(entry.StartStatLevels, [&](const auto& start) { return start.StatId == statId; }).Level;
}

std::int16_t GetClassStatUpgradedLevel(Core::StatId statId, const State::ClassStatsState& classStats) {
    return classStats.StatToLevel.GetOrDefault(statId);
}

OrderedMap<Core::StatId, PlayerStatState>
GetStatsStates(const State::PlayerClassStatsState& state, const State::PlayerInventoryState& inventory,
               Core::ClassId classId, std::span<const Core::StatId> statIds, const ClassConfigRegistry& classes,
               const ItemStatsRegistry& itemStats, const ItemStatEnchantRegistry& enchants,
               const ItemModifierStatRegistry& statModifiers) {
    auto levels = GetClassStatsStates<PlayerStatState>(state, classId, statIds, classes);
    const auto bonuses =
        PlayerInventoryStatsUtils::GetStatLevelsFromPreset(inventory, itemStats, enchants, statModifiers);
    for (auto& [statId, level] : levels) {
        // Only requested stats are in the map, so item bonuses to others are left out; a stat
        // without a bonus gets 0.
        level.Bonus = bonuses.GetOrDefault(statId);
    }
    return levels;
}

} // namespace Orvane::Rules::PlayerStatsUtils
