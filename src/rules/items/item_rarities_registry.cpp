/*
 * Looks up the modifier groups for an item and rarity, and finds the group that a modifier belongs
 * to. The group lists are returned as pointers to the stored data, not as copies, so they last no
 * longer than the entry they come from.
 */
#include "rules/items/item_rarities_registry.h"

#include "core/collections/collection_extensions.h"

namespace Orvane::Rules {

const std::vector<Core::ItemModifierGroupId>*
ItemRaritiesUtils::TryGetModifierGroupsByRarity(const ItemRaritiesRegistry& registry, Core::ItemId itemId,
                                                std::uint16_t rarity) {
    const ItemRaritiesEntry* entry = registry.TryGet(itemId);
    return entry ? TryGetModifierGroupsByRarity(*entry, rarity) : nullptr;
}

const std::vector<Core::ItemModifierGroupId>*
ItemRaritiesUtils::TryGetModifierGroupsByRarity(const ItemRaritiesEntry& entry, std::uint16_t rarity) {
    // The rarity must match exactly, with no fallback to a nearby grade. If two rows have the same
    // rarity, the first one counts.
    const auto* found = FindFirst(entry.RarityModifierGroups,
                                  [&](const auto& row) { return row.RarityType == Core::RarityType{rarity}; });
    // A row without groups gives a pointer to an empty list, which callers can tell from null.
    return found ? &found->ModifierGroups : nullptr;
}

std::optional<Core::ItemModifierGroupId>
ItemModifierGroupUtils::TryGetModifierGroupIdOfModifier(const ItemModifierGroupRegistry& registry,
                                                        Core::ItemModifierId modifierId) {
    // Walks the groups and their variants until one matches, so the cost grows with the whole
    // registry.
    for (const auto& [groupId, group] : registry) {
        if (Core::Any(group.ModifierVariants, [&](const auto& variant) { return variant.Value == modifierId; })) {
            return groupId;
        }
    }
    return std::nullopt;
}

} // namespace Orvane::Rules
