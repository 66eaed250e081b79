/*
 * Chooses the items that stand for a pack in its preview and the limits that apply to them. The
 * boxes of the pack are first merged into one list of a single rarity, which is then split by item
 * category and sampled at random, so that one large category does not crowd out the others.
 */
#include "client/lootboxes/lootbox_utils.h"

#include <algorithm>

#include "configuration/core/item_registry.h"
#include "core/random/random_utils.h"
#include "rules/shop/config/loot_box_registries.h"

namespace Orvane::Client::Lootboxes::LootBoxUtils {

int GetMaxItemsToShowByRarity(const Rules::LootBoxVisualRegistry& registry, Core::LootBoxId lootBox,
                              Core::RarityType rarity) {
    // The first config of the rarity wins, so a second one for the same rarity has no effect.
    for (const Rules::LootBoxPreviewConfig& config : registry.Get(lootBox).PreviewConfigs) {
        if (config.RarityType == rarity) {
            return config.MaxPreviewItem;
        }
    }
    return DefaultMaxItemCount;
}

State::ItemList GetItemsForPreview(const State::ItemList& items, int maxItemsToShow,
                                   const Configuration::ItemRegistry& itemRegistry) {
    // A vector of pairs and not a map, because the groups are shuffled and visited by index.
    std::vector<std::pair<Core::ItemCategoryId, State::ItemList>> groups;
    for (const State::Item& item : items) {
        const Core::ItemCategoryId category = itemRegistry.Get(item.Id).Category;
        const auto group =
            std::ranges::find(groups, category, &std::pair<Core::ItemCategoryId, State::ItemList>::first);
        if (group == groups.end()) {
            groups.push_back({category, {item}});
        } else {
            group->second.push_back(item);
        }
    }
    // Seeded from the clock, so the sample is not reproducible and two calls with the same items
    // may differ.
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    Core::RandomUtils::Shuffle(groups, random);
    State::ItemList result;
    int index = 0;
    // With three items of category A, one of B and a limit of 3, the order A, B gives A, B, A: B
    // is emptied and removed, and the index wraps to 0. A limit of 0 gives an empty list.
    while (CountOf(result) < maxItemsToShow && !groups.empty()) {
        State::ItemList& group = groups[index].second;
        const int place = Core::RandomUtils::RandomPlace(CountOf(group));
        result.push_back(group[place]);
        // Taking the item out of the group keeps the same entry from being drawn twice; the
        // caller's list is untouched, as the groups hold copies.
        group.erase(group.begin() + place);
        if (group.empty()) {
            groups.erase(groups.begin() + index);
        }
        index = index + 1 < CountOf(groups) ? index + 1 : 0;
    }
    return result;
}

PackPreview CollectLootBoxPackPreview(Core::LootBoxPackId pack, Core::RarityType rarity, int maxItemsToShow,
                                      const Rules::LootBoxPackRegistry& packs, const Rules::LootBoxRegistry& boxes,
                                      const Configuration::ItemRegistry& itemRegistry) {
    State::ItemList items;
    for (const Core::LootBoxId box : packs.Get(pack).LootBoxes) {
        const State::ItemList& ofRarity = Rules::GetItemsByRarity(boxes, box, rarity);
        items.insert(items.end(), ofRarity.begin(), ofRarity.end());
    }
    return {.PreviewItems = GetItemsForPreview(items, maxItemsToShow, itemRegistry), .TotalItemsCount = CountOf(items)};
}

int GetLootBoxItemRarity(std::uint16_t itemRarity) {
    // The type is spelled out for max because the arguments differ in type. Rarities above Rare
    // pass through unchanged.
    return std::max<int>(itemRarity, static_cast<int>(Core::RarityType::Rare));
}

} // namespace Orvane::Client::Lootboxes::LootBoxUtils
