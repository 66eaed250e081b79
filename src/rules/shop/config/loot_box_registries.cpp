/*
 * Answers which items of a given rarity a loot box holds, by searching the box's categories in
 * list order.
 */
#include "rules/shop/config/loot_box_registries.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules::inline LootBoxRegistryExtensions {

const State::ItemList& GetItemsByRarity(const LootBoxRegistry& registry, Core::LootBoxId id, Core::RarityType rarity) {
    // Static, so the reference returned for an absent category stays valid after the call.
    static const State::ItemList none;
    const auto* found = FindFirst(registry.GetOrDefault(id).LootCategory,
                                  [rarity](const LootBoxCategory& category) { return category.RarityType == rarity; });
    return found ? found->Items : none;
}

} // namespace Orvane::Rules::inline LootBoxRegistryExtensions
