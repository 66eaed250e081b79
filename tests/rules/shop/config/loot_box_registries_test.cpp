/*
 * Looks up the items of a loot box by rarity in a registry built from JSON, with two Rare
 * categories to show which one wins.
 */
#include <gtest/gtest.h>

#include "rules/shop/config/loot_box_registries.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"

namespace Orvane::Rules {

namespace {

using Core::RarityType;

TEST(LootBoxItems, AreThoseOfTheFirstCategoryOfTheRarity) {
    const auto boxes = Testing::MakeRegistry<LootBoxRegistry>(R"({"1": {"LootCategory": [
        {"Chance": 5, "RarityType": "Common", "Items": [{"Id": "wood", "Count": 3}]},
        {"Chance": 1, "RarityType": "Rare", "Items": [{"Id": "sword", "Count": 1}]},
        {"Chance": 1, "RarityType": "Rare", "Items": [{"Id": "ore", "Count": 1}]}]}})");
    const Core::LootBoxId box(1);

    // The sword category stands before the ore one and is the only one used; categories of the
    // same rarity are not merged.
    const State::ItemList& rare = GetItemsByRarity(*boxes, box, RarityType::Rare);
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0].Id, Testing::ItemIdOf("sword"));
    EXPECT_EQ(&GetItemsByRarity(*boxes, box, RarityType::Common), &boxes->Get(box).LootCategory.at(0).Items)
        << "the registry's own list";
    // A rarity without a category and a box without an entry both give an empty list, not an
    // exception.
    EXPECT_TRUE(GetItemsByRarity(*boxes, box, RarityType::Epic).empty());
    EXPECT_TRUE(GetItemsByRarity(*boxes, Core::LootBoxId(2), RarityType::Common).empty());
}

} // namespace

} // namespace Orvane::Rules
