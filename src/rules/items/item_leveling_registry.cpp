/*
 * Reads the level-up experience, item and amount of a preset at one rank, and lists them for the
 * ranks from 0 to count - 1; a count of 0 gives an empty list.
 */
#include "rules/items/item_leveling_registry.h"

namespace Orvane::Rules {

ItemLevelParameters ItemLevelPresetEntry::GetByRank(std::uint16_t rank) const {
    return {LevelUpExperience.GetByRank(rank), LevelUpItemId.GetByRank(rank), LevelUpItemAmount.GetByRank(rank)};
}

std::vector<ItemLevelParameters> ItemLevelPresetEntry::GetSource(int count) const {
    std::vector<ItemLevelParameters> levels;
    for (int rank = 0; rank < count; ++rank) {
        levels.push_back(GetByRank(static_cast<std::uint16_t>(rank)));
    }
    return levels;
}

} // namespace Orvane::Rules
