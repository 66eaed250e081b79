/*
 * Picks the visual parameters of an item for a given rank.
 */
#include "rules/client_core/item_visual_registry.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {

const ItemVisualParameters& ItemVisualEntry::GetByRank(std::uint16_t rank) const {
    if (rank == 0 || LevelParameters.empty()) {
        return VisualParameters;
    }
    // The rank is the index itself, capped at the last element. With three levels, rank 1 reads
    // index 1, and ranks 2 and 5 both read index 2.
    return At(LevelParameters, std::min<int>(rank, CountOf(LevelParameters) - 1));
}

} // namespace Orvane::Rules
