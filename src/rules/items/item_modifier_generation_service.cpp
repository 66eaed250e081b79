/*
 * Draws modifier ids for an item by looking up the groups of its rarity and making one weighted
 * draw from each, all from the caller's generator. An item or rarity without groups gives an empty
 * list.
 */
#include "rules/items/item_modifier_generation_service.h"

#include "core/collections/collection_extensions.h"
#include "rules/items/shared_random_utils.h"

namespace Orvane::Rules {

std::vector<Core::ItemModifierId> ItemModifierGenerationService::GetModifiers(Core::ItemId itemId, std::uint16_t rarity,
                                                                              Random& random) const {
    const auto* groupIds = ItemRaritiesUtils::TryGetModifierGroupsByRarity(*rarities, itemId, rarity);
    if (!groupIds) {
        return {};
    }
    // The draws run through GetModifier, so a single group with nothing to draw throws and no
    // partial list is returned.
    return Core::MapToArray(*groupIds, [&](Core::ItemModifierGroupId groupId) { return GetModifier(groupId, random); });
}

Core::ItemModifierId ItemModifierGenerationService::GetModifier(Core::ItemModifierGroupId groupId,
                                                                Random& random) const {
    const auto& variants = groups->Get(groupId).ModifierVariants;
    const int index = SharedRandomUtils::PickWeightedIndex(variants, random);
    if (index < 0) {
        throw InvalidOperationException("{0} has no modifier with any weight", groupId);
    }
    return At(variants, index).Value;
}

} // namespace Orvane::Rules
