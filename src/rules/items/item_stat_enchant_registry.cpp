/*
 * Picks the enchant parameters for a rank. The empty table is handled first, so GetClosest has at
 * least one row to choose from.
 */
#include "rules/items/item_stat_enchant_registry.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/log.h"

namespace Orvane::Rules {

ItemStatEnchantParameters ItemStatEnchantEntry::GetByRank(std::uint16_t rank) const {
    if (EnchantParameters.empty()) {
        Log::Error("Rank: {0} is out of range", rank);
        return {};
    }
    return Core::GetClosest(EnchantParameters, rank);
}

} // namespace Orvane::Rules
