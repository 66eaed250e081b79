/*
 * Resolves an item's bonus to plain numbers: the rarity picks a progression and the rank picks the
 * value in it, while the parameter and the kind of change are carried over unchanged.
 */
#include "rules/battle/unit_parameter_bonus.h"

#include "core/collections/collection_extensions.h"

namespace Orvane::Rules {

UnitParameterBonus RankedRarityUnitParameterBonus::GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const {
    return {ParameterType, ParameterChangeType, ParameterValue.GetByRarity(rarity).GetByRank(rank)};
}

std::vector<UnitParameterBonus> RankedRarityUnitParameterBonus::GetSource(int count, std::uint16_t rarity) const {
    return Core::MapToArray(ParameterValue.GetByRarity(rarity).GetSource(count), [this](float value) {
        return UnitParameterBonus{ParameterType, ParameterChangeType, value};
    });
}

} // namespace Orvane::Rules
