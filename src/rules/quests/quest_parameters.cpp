/*
 * Merges the two ways a restriction can name locations, the single id and the list, into one set.
 */
#include "rules/quests/quest_parameters.h"

namespace Orvane::Rules {

// LocationId 5 with LocationIds 5 and 7 gives the two ids 5 and 7. An empty set can still belong
// to a restriction by tier, so use IsEmpty to test for no restriction.
OrderedSet<Core::LocationId> LocationRestriction::GetLocationIds() const {
    OrderedSet<Core::LocationId> ids;
    if (LocationId.Value != 0) {
        ids.Add(LocationId);
    }
    ids.AddRange(LocationIds);
    return ids;
}

} // namespace Orvane::Rules
