#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "state/items/item.h"

namespace Orvane::Configuration {
struct ItemRegistry;
} // namespace Orvane::Configuration

namespace Orvane::Rules {
struct LootBoxPackRegistry;
struct LootBoxRegistry;
struct LootBoxVisualRegistry;
} // namespace Orvane::Rules

// What a lootbox is shown to hold: a short sample of the items of a rarity, spread over their item categories.
namespace Orvane::Client::Lootboxes::LootBoxUtils {

// For a rarity that the box's look does not configure.
inline constexpr int DefaultMaxItemCount = 2;

int GetMaxItemsToShowByRarity(const Rules::LootBoxVisualRegistry& registry, Core::LootBoxId lootBox,
                              Core::RarityType rarity);

// At most so many of the items, one of each item category in turn, the categories in a shuffled order.
State::ItemList GetItemsForPreview(const State::ItemList& items, int maxItemsToShow,
                                   const Configuration::ItemRegistry& itemRegistry);

struct PackPreview {
    State::ItemList PreviewItems;
    int TotalItemsCount = 0; // of the rarity, over every box of the pack
};

PackPreview CollectLootBoxPackPreview(Core::LootBoxPackId pack, Core::RarityType rarity, int maxItemsToShow,
                                      const Rules::LootBoxPackRegistry& packs, const Rules::LootBoxRegistry& boxes,
                                      const Configuration::ItemRegistry& itemRegistry);

// A common reward shows as rare.
int GetLootBoxItemRarity(std::uint16_t itemRarity);

} // namespace Orvane::Client::Lootboxes::LootBoxUtils
