/*
 * Answers whether a stat level or a class rank has reached the limit in the class's config.
 */
#include "rules/classes/class_config_registry.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Rules::inline ClassEntryExtensions {

bool IsMaxLevel(const ClassEntry& entry, int statLevel) {
    return statLevel >= entry.MaxStatLevel;
}

int GetMaxRank(const ClassEntry& entry) {
    // max_element returns the end of an empty list, which must not be dereferenced.
    if (entry.ClassRanksParameters.empty()) {
        throw InvalidOperationException("The class has no ranks");
    }
    // Compares the Rank values, so the result doesn't depend on the order of the rows.
    return std::ranges::max_element(entry.ClassRanksParameters, {}, &ClassRankParameters::Rank)->Rank;
}

bool IsMaxRank(const ClassEntry& entry, int rank) {
    return rank >= GetMaxRank(entry);
}

} // namespace Orvane::Rules::inline ClassEntryExtensions

ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassEntry)
