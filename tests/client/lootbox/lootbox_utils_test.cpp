/*
 * Checks which items the preview of a loot box takes from a list. The fixture fills a registry
 * with six kinds in three categories and a box with one item of each kind; the tests hand both to
 * GetItemsForPreview and turn the sample back into category numbers through the same registry.
 */
#include <gmock/gmock.h>

#include "client/lootbox/lootbox_utils.h"
#include "configuration/core/item_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client {
namespace {

using testing::IsEmpty;

// Three swords, two rings and one potion, each kind its own category.
struct LootBoxPreview : Testing::ContainerTest {
    LootBoxPreview() {
        Testing::AddEntries(items, R"({"sword": {"Category": 1}, "axe": {"Category": 1}, "mace": {"Category": 1},
            "ring": {"Category": 2}, "amulet": {"Category": 2}, "potion": {"Category": 3}})");
        for (const char* name : {"sword", "axe", "mace", "ring", "amulet", "potion"}) {
            box.push_back(Testing::ItemOf(name));
        }
    }

    // Keeps the order of the sample, because one check compares the first two entries and not just
    // the set.
    std::vector<int> CategoriesOf(const State::ItemList& sample) const {
        std::vector<int> categories;
        for (const State::Item& item : sample) {
            categories.push_back(items.Get(item.Id).Category.Value);
        }
        return categories;
    }

    Configuration::ItemRegistry items;
    State::ItemList box;
};

TEST_F(LootBoxPreview, LetsTheCategoriesTakeTurnsAndLeavesTheListAsItWas) {
    const State::ItemList before = box;
    const State::ItemList sample = LootBoxUtils::GetItemsForPreview(box, 4, items);
    ASSERT_EQ(sample.size(), 4u);
    const std::vector<int> categories = CategoriesOf(sample);
    EXPECT_NE(categories[0], categories[1]) << "the categories take turns";
    // Categories 1, 2 and 3 must all show up among four picks, so the single potion cannot be
    // crowded out by the three swords.
    EXPECT_EQ(std::set(categories.begin(), categories.end()), (std::set{1, 2, 3}));
    EXPECT_EQ(box, before);
    // The set compares by Id alone, so two entries of one kind would collapse and leave fewer than
    // 4.
    EXPECT_EQ(std::set(sample.begin(), sample.end(), [](auto& a, auto& b) { return a.Id < b.Id; }).size(), 4u)
        << "no item twice";
}

TEST_F(LootBoxPreview, GivesAllWhenAskedForMoreAndNothingForNone) {
    EXPECT_EQ(LootBoxUtils::GetItemsForPreview(box, 10, items).size(), box.size());
    EXPECT_THAT(LootBoxUtils::GetItemsForPreview(box, 0, items), IsEmpty());
    EXPECT_THAT(LootBoxUtils::GetItemsForPreview({}, 3, items), IsEmpty());
}

} // namespace
} // namespace Orvane::Client
