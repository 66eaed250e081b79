/*
 * Picks the quest restriction for the next multiclass by how many were already made.
 */
#include "rules/client_core/multiclass_registries.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {

const MulticlassRestriction& MulticlassEntry::GetRestrictionByCreatedMulticlassCount(int count) const {
    // With three restrictions, counts 0, 1, 2 and 5 give indexes 0, 1, 2 and 2. The list must have
    // an entry, since an empty one gives index -1.
    return At(QuestsRestrictions, std::min(count, CountOf(QuestsRestrictions) - 1));
}

} // namespace Orvane::Rules
