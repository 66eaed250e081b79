/*
 * Covers the helpers behind the loot box preview and the step that puts a wished item at its
 * front. A shared registry of six items in three categories serves all the tests that sample or
 * replace, while small registries for boxes, packs and looks are built inside the tests that need
 * them. Samples are reduced to category names or ids before they are compared, so the checks do
 * not depend on which item of a category was picked.
 */
#include <set>

#include <gtest/gtest.h>

#include "client/lootboxes/lootbox_preview.h"
#include "client/lootboxes/lootbox_utils.h"
#include "configuration/core/item_registry.h"
#include "rules/shop/config/loot_box_registries.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Lootboxes {
namespace {

using Testing::ItemIdOf;
using Testing::ItemOf;
using Testing::MakeRegistry;

// Swords, bows and rings, two of each.
const Configuration::ItemRegistry& Items() {
    static const auto items = MakeRegistry<Configuration::ItemRegistry>(R"({
        "sword_a": {"Category": "swords"}, "sword_b": {"Category": "swords"},
        "bow_a": {"Category": "bows"}, "bow_b": {"Category": "bows"},
        "ring": {"Category": "rings"}, "ring_b": {"Category": "rings"}})");
    return *items;
}

// Whatever is neither a ring nor a bow counts as a sword, so the result is right just for the six
// items of Items().
std::vector<std::string> CategoriesOf(const State::ItemList& items) {
    std::vector<std::string> categories;
    for (const State::Item& item : items) {
        categories.push_back(item.Id == ItemIdOf("ring") || item.Id == ItemIdOf("ring_b")   ? "rings"
                             : item.Id == ItemIdOf("bow_a") || item.Id == ItemIdOf("bow_b") ? "bows"
                                                                                            : "swords");
    }
    return categories;
}

TEST(LootBoxPreviewSample, TakesOneOfEachCategoryInTurnAndNeverMoreThanAsked) {
    const State::ItemList items{ItemOf("sword_a"), ItemOf("sword_b"), ItemOf("bow_a"),
                                ItemOf("bow_b"),   ItemOf("ring"),    ItemOf("ring_b")};
    // The sample is taken twenty times, so that one lucky pick cannot pass for the rule.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const State::ItemList three = LootBoxUtils::GetItemsForPreview(items, 3, Items());
        const std::vector<std::string> categories = CategoriesOf(three);
        EXPECT_EQ(std::set(categories.begin(), categories.end()).size(), 3u) << "one of each category";
    }
    // Asking for 9 of 6 items gives the 6 there are, without repeating any to fill up.
    EXPECT_EQ(LootBoxUtils::GetItemsForPreview(items, 9, Items()).size(), 6u);
    EXPECT_TRUE(LootBoxUtils::GetItemsForPreview(items, 0, Items()).empty());
    EXPECT_TRUE(LootBoxUtils::GetItemsForPreview({}, 3, Items()).empty());
}

TEST(LootBoxPreviewSample, CountsAPacksItemsOfARarityOverAllItsBoxes) {
    // The legendary items are sword_a and ring in the first box and bow_b in the second, which
    // makes 3. The epic bow_a must stay out of the count.
    const auto boxes = MakeRegistry<Rules::LootBoxRegistry>(R"({
        "first": {"LootCategory": [{"RarityType": "Legendary", "Items": [{"Id": "sword_a"}, {"Id": "ring"}]}]},
        "second": {"LootCategory": [{"RarityType": "Epic", "Items": [{"Id": "bow_a"}]},
                                    {"RarityType": "Legendary", "Items": [{"Id": "bow_b"}]}]}})");
    const auto packs = MakeRegistry<Rules::LootBoxPackRegistry>(R"({"pack": {"LootBoxes": ["first", "second"]}})");
    const auto pack = Core::IdOf<Core::LootBoxPackId>("pack");
    const LootBoxUtils::PackPreview preview =
        LootBoxUtils::CollectLootBoxPackPreview(pack, Core::RarityType::Legendary, 2, *packs, *boxes, Items());
    // The total counts all matches, while the limit of 2 passed above cuts just the items to show.
    EXPECT_EQ(preview.TotalItemsCount, 3);
    EXPECT_EQ(preview.PreviewItems.size(), 2u);
}

TEST(LootBoxPreviewSample, ShowsTwoOfARarityThatTheLookLeavesOut) {
    // The look configures Epic alone, so Legendary has to fall back to the default count.
    const auto visuals = MakeRegistry<Rules::LootBoxVisualRegistry>(
        R"({"box": {"PreviewConfigs": [{"RarityType": "Epic", "MaxPreviewItem": 5}]}})");
    const auto box = Core::IdOf<Core::LootBoxId>("box");
    EXPECT_EQ(LootBoxUtils::GetMaxItemsToShowByRarity(*visuals, box, Core::RarityType::Epic), 5);
    EXPECT_EQ(LootBoxUtils::GetMaxItemsToShowByRarity(*visuals, box, Core::RarityType::Legendary),
              LootBoxUtils::DefaultMaxItemCount);
    // An item without a rarity, stored as 0, is shown as the lowest of the three steps used here,
    // 100; the values 100, 200 and 300 pass through unchanged.
    EXPECT_EQ(LootBoxUtils::GetLootBoxItemRarity(0), 100);
    for (const int rarity : {100, 200, 300}) {
        EXPECT_EQ(LootBoxUtils::GetLootBoxItemRarity(static_cast<std::uint16_t>(rarity)), rarity);
    }
}

TEST(LootBoxAltarTarget, ShowsTheWishFirstAndOnce) {
    const auto target = ItemIdOf("sword_b");
    // Compares ids alone and in order, since the replaced list must keep both its length and the
    // sequence of the entries that stay.
    const auto ids = [](const State::ItemList& items) {
        std::vector<Core::ItemId> shown;
        for (const State::Item& item : items) {
            shown.push_back(item.Id);
        }
        return shown;
    };
    // The wish is already third. It moves to the front and sword_a stays, although it shares the
    // category: giving up sword_a would show sword_b twice.
    State::ItemList held{ItemOf("sword_a"), ItemOf("ring"), ItemOf("sword_b")};
    LootboxCategoryUIComponent::ReplaceItem(held, target, Core::RarityType::Epic, Items());
    EXPECT_EQ(ids(held), (std::vector{target, ItemIdOf("sword_a"), ItemIdOf("ring")}))
        << "a sample that holds the wish already gives up that entry, not another sword";
    // The entry at the front carries the rarity asked for, Epic as 200, rather than the one it had
    // in the list.
    EXPECT_EQ(held.front().Rarity, 200);

    // The wish is absent, so the entry of its category, sword_a in the middle, gives way and the
    // bow and the ring keep their order.
    State::ItemList other{ItemOf("bow_a"), ItemOf("sword_a"), ItemOf("ring")};
    LootboxCategoryUIComponent::ReplaceItem(other, target, Core::RarityType::Epic, Items());
    EXPECT_EQ(ids(other), (std::vector{target, ItemIdOf("bow_a"), ItemIdOf("ring")})) << "the sword makes room";

    // No entry shares the category, so the last one, the ring, is dropped and the list stays at
    // two.
    State::ItemList noSword{ItemOf("bow_a"), ItemOf("ring")};
    LootboxCategoryUIComponent::ReplaceItem(noSword, target, Core::RarityType::Epic, Items());
    EXPECT_EQ(ids(noSword), (std::vector{target, ItemIdOf("bow_a")})) << "without one the last makes room";
}

} // namespace
} // namespace Orvane::Client::Lootboxes
