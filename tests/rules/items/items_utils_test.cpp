/*
 * Checks the arithmetic of durability, stacking and rarity steps on items built in place, then the
 * order of work in item creation. The helpers are called directly with small entries or
 * registries. The creation service gets hand-made enchanters that leave a trace in the rank, so
 * the result shows which ran and in what order.
 */
#include <gtest/gtest.h>

#include "rules/items/item_creation_service.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/items_utils.h"
#include "support/configuration/registries.h"
#include "support/state/test_container.h"

namespace Orvane::Rules {
namespace {

using State::Item;
using State::ItemList;
using Testing::Stack;

TEST(ItemDurability, CountsInWholeSegments) {
    // Segments round up with a small tolerance: 0.31 of 10 is 3.1 and counts as 4, while 0.0005 of
    // 10 is close enough to nothing to count as 0.
    const std::pair<float, int> cases[]{{0.9995f, 10}, {0.31f, 4}, {0.3f, 3}, {0.002f, 1}, {0.0005f, 0}, {-1.0f, 0}};
    for (const auto& [durability, segments] : cases) {
        EXPECT_EQ(CalculateSegments(durability, 10), segments) << durability;
    }

    const Configuration::ItemEntry sword{.IsDurable = true, .MaxDurability = 4};
    const Item worn{.Durability = 0.55f};
    // One segment is 0.25, and 0.55 * 4 = 2.2 rounds up to 3 segments, or 0.75. Losing one leaves
    // 2 segments, so the loss is only the 0.05 down to 0.5.
    EXPECT_EQ(CalculateDurability(worn, sword), 0.75f);
    EXPECT_EQ(worn.Durability - CalculateDurabilityLoss(worn, sword, 1), 0.5f);
    EXPECT_EQ(CalculateMissingSegments(worn, sword), 1);
    EXPECT_TRUE(HasFullDurability(Item{.Durability = 0.76f}, sword));
    EXPECT_EQ(CalculateMissingDurability(Item{.Durability = 0.0005f}, sword), 1);
    EXPECT_FALSE(IsBroken(Item{}, Configuration::ItemEntry{}));
}

TEST(ItemsUtils, StackingCutsTopsUpAndDrops) {
    const auto registry = Testing::MakeRegistry<Configuration::ItemRegistry>(
        R"({"1": {"StackSize": 10}, "2": {"StackSize": 1}, "3": {}})");
    const auto stacked = [&](ItemList items) {
        StackItems(items, *registry);
        return items;
    };
    // The 25 is cut into 10, 10 and 5, and the 1 after it stays a stack of its own.
    EXPECT_EQ(stacked({Stack(1, 25), Stack(1, 1)}), (ItemList{Stack(1, 10), Stack(1, 10), Stack(1, 5), Stack(1, 1)}));
    // The 9 first tops up the 4 to 10, and its remaining 3 keep their place behind item 2.
    EXPECT_EQ(stacked({Stack(1, 4), Stack(2, 1), Stack(1, 9)}), (ItemList{Stack(1, 10), Stack(2, 1), Stack(1, 3)}));
    // Rank 2 keeps its stack apart, while the last 2 pieces go into the first stack and their
    // emptied slot is dropped.
    EXPECT_EQ(stacked({Stack(1, 4), Stack(1, 1, 2), Stack(1, 2)}), (ItemList{Stack(1, 6), Stack(1, 1, 2)}));
    EXPECT_THROW(stacked({Stack(3, 1)}), InvalidOperationException);
}

TEST(ItemsUtils, TheNextRarity) {
    EXPECT_EQ(TryGetNextItemRarity({.Rarity = 0}), Core::RarityType::Rare);
    // A value between two steps counts as the higher one: 50 is taken as Rare, so the next is
    // Epic.
    EXPECT_EQ(TryGetNextItemRarity({.Rarity = 50}), Core::RarityType::Epic);
    EXPECT_EQ(TryGetNextItemRarity({.Rarity = 300}), std::nullopt);
}

// Appends its order to the rank as a digit, and wants the item of that id split.
struct DigitEnchanter final : IItemEnchanter {
    explicit DigitEnchanter(int digit) : Digit(digit) {}
    bool IsSplitRequired(const Item& item) const override { return item.Id.Value == Digit; }
    void Enchant(Item& item) override { item.Rank = static_cast<std::uint16_t>(item.Rank * 10 + Digit); }
    int Order() const override { return Digit; }

    int Digit;
};

TEST(ItemCreation, SplitsAndEnchantsInOrder) {
    // Handed over in the wrong order on purpose, so the ranks of 12 below prove that the service
    // goes by Order.
    const auto service = MakeRef<ItemCreationService>(
        std::vector<Ref<IItemEnchanter>>{MakeRef<DigitEnchanter>(2), MakeRef<DigitEnchanter>(1)});
    // Only the enchanter with digit 2 asks to split item 2, which gives two single pieces. The
    // stack of 0 vanishes, and the 50 pieces stay together because no enchanter asks for item 3.
    EXPECT_EQ(service->CreateItems({Stack(2, 2), Stack(1, 0), Stack(3, 50)}),
              (ItemList{Stack(2, 1, 12), Stack(2, 1, 12), Stack(3, 50, 12)}));
}

} // namespace
} // namespace Orvane::Rules
