/*
 * Looks up an ability type's icon by searching the rows in order, so the first of two equal rows
 * wins.
 */
#include "rules/maze/maze_abilities_registry.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Rules {

const AssetReference& MazeAbilitiesEntry::GetAbilityTypeIcon(MazeAbilityType type) const {
    const auto* found = FindFirst(TypeIcons, [&](const auto& row) { return row.Type == type; });
    if (!found) {
        throw InvalidOperationException("No icon for the maze ability type {0}", static_cast<int>(type));
    }
    // Refers into this entry, so the entry must outlive its use.
    return found->Icon;
}

} // namespace Orvane::Rules
