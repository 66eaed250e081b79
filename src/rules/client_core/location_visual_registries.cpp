/*
 * Finds the description of a location for one tier by comparing the Tier field, so list order
 * matters only between duplicates, where the first wins.
 */
#include "rules/client_core/location_visual_registries.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {

const TierToDescription* LocationVisualEntry::GetDescriptionByTier(int tier) const {
    return FindFirst(TierToDescriptions,
                     [&](const TierToDescription& description) { return description.Tier == tier; });
}

} // namespace Orvane::Rules
