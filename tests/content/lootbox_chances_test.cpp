#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/shop/config/loot_box_registries.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A box is opened by the weights of its categories, and its contents panel shows each weight as the share of openings
// that the category comes in: so each box of the lootbox screen gives its categories weights that add up to one, or the
// shares it shows are not those that it gives.
TEST(LootBoxChances, EachBoxOfTheLootboxScreenShowsTheSharesThatItsOpeningsGive) {
    Testing::MountBuiltContent();
    const auto boxes = Testing::BuiltRegistry<LootBoxRegistry>();
    std::vector<std::string> faults;
    int sold = 0;
    for (const auto& [id, box] : *boxes) {
        if (box.LootBoxGroupId == Core::LootBoxGroupId{}) {
            continue;
        }
        ++sold;
        float total = 0;
        for (const LootBoxCategory& category : box.LootCategory) {
            total += category.Chance;
        }
        if (std::abs(total - 1.0f) > 1e-5f) {
            faults.push_back(fmt::format("box {0}: the chances add up to {1}", id.Value, total));
        }
    }
    EXPECT_GT(sold, 0) << "no box of the lootbox screen was read";
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Rules
