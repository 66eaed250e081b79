#pragma once

#include "rules/classes/class_config_registry.h"
#include "rules/stats/player_inventory_stats_utils.h"
#include "rules/stats/stat_levels.h"
#include "state/classes/player_class_stats_state.h"

// The stat levels of a player in one class.

namespace Orvane::Rules::PlayerStatsUtils {

inline constexpr std::int16_t DefaultLevel = 1;

// As the screens list them.
inline constexpr std::array PreviewStatsOrder = StatRegistryUtility::AllStatIds;

std::int16_t GetClassStartStatLevel(const ClassEntry& entry, Core::StatId statId);
std::int16_t GetClassStatUpgradedLevel(Core::StatId statId, const State::ClassStatsState& classStats);

// Throws ArgumentException for a stat given twice.
template <IClassStatLevel T>
OrderedMap<Core::StatId, T> GetDefaultStatLevels(std::span<const Core::StatId> statIds) {
    OrderedMap<Core::StatId, T> levels;
    for (const Core::StatId statId : statIds) {
        levels.Add(statId, T{}).Start = DefaultLevel;
    }
    return levels;
}

// Sets Upgraded. The start levels of the class stand in until it has stored progress, which is then the only source.
template <IClassStatLevel T>
void AddClassStatsStates(Core::ClassId classId, std::span<const Core::StatId> statIds,
                         OrderedMap<Core::StatId, T>& levels, const State::PlayerClassStatsState& state,
                         const ClassConfigRegistry& classes) {
    const State::ClassStatsState* stored = state.ClassToStats.Find(classId);
    for (const Core::StatId statId : statIds) {
        levels.At(statId).Upgraded =
            stored ? GetClassStatUpgradedLevel(statId, *stored) : GetClassStartStatLevel(classes.Get(classId), statId);
    }
}

template <IClassStatLevel T>
OrderedMap<Core::StatId, T> GetClassStatsStates(const State::PlayerClassStatsState& state, Core::ClassId classId,
                                                std::span<const Core::StatId> statIds,
                                                const ClassConfigRegistry& classes) {
    auto levels = GetDefaultStatLevels<T>(statIds);
    AddClassStatsStates(classId, statIds, levels, state, classes);
    return levels;
}

// With the bonuses of the equipped items.
OrderedMap<Core::StatId, PlayerStatState>
GetStatsStates(const State::PlayerClassStatsState& state, const State::PlayerInventoryState& inventory,
               Core::ClassId classId, std::span<const Core::StatId> statIds, const ClassConfigRegistry& classes,
               const ItemStatsRegistry& itemStats, const ItemStatEnchantRegistry& enchants,
               const ItemModifierStatRegistry& statModifiers);

} // namespace Orvane::Rules::PlayerStatsUtils
