/*
 * Looks up armor values in two steps, first by rarity and then by rank, and wraps the plain
 * numbers as ArmorParameters.
 */
#include "rules/items/armor_registry.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Rules {

ArmorParameters ArmorEntry::GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const {
    return {Armor.GetByRarity(rarity).GetByRank(rank)};
}

int ArmorEntry::GetNextMilestoneByRank(int rank, std::uint16_t rarity) const {
    return Armor.GetByRarity(rarity).GetNextMilestoneByRank(rank);
}

// Takes the progression of one rarity and converts each of its floats, keeping their order.
std::vector<ArmorParameters> ArmorEntry::GetSource(int count, std::uint16_t rarity) const {
    return Core::MapToArray(Armor.GetByRarity(rarity).GetSource(count),
                            [](float armor) { return ArmorParameters{armor}; });
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::ArmorEntry)
