#include <gtest/gtest.h>

#include "client/death/death_item_loss.h"
#include "core/ids/id_of_name.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::LifeCycle {
namespace {

using DeadNotificationItemUtils::CollectDurabilityLossFromPreset;
using DeadNotificationItemUtils::CollectFromInventory;
using State::PresetSlot;

Core::ItemId Named(const char* name) {
    return Core::IdOf<Core::ItemId>(name);
}

State::Slot Some(const char* name, std::uint32_t count, float durability = 1) {
    return State::Item{.Id = Named(name), .Count = count, .Durability = durability};
}

const Ref<Configuration::ItemRegistry> Items = Testing::MakeRegistry<Configuration::ItemRegistry>(R"({
    "ore": {"Type": "Resource"}, "potion": {"Type": "Consumable"}, "ring": {"Type": "Ring"},
    "helmet": {"Type": "Armor", "IsDurable": true, "MaxDurability": 5},
    "sword": {"Type": "Weapon", "IsDurable": true, "MaxDurability": 5}})");

// A piece loses one of its five segments; one at its last segment breaks, and one broken already or without durability
// loses nothing. Slots past the belt are not equipment.
TEST(DeathItemLoss, EquippedPiecesFromTheHelmetToTheBeltLoseASegment) {
    State::PlayerInventoryState inventory;
    inventory.Preset.Items = {Some("helmet", 1), std::nullopt,           Some("sword", 1, 0),
                              std::nullopt,      Some("sword", 1, 0.2f), std::nullopt,
                              std::nullopt,      Some("ring", 1),        Some("helmet", 1)};
    const std::vector<DeathItemLoss> losses = CollectDurabilityLossFromPreset(inventory, *Items);
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_EQ(losses[0].SourceSlot, PresetSlot::Head);
    EXPECT_FALSE(losses[0].IsLost);
    EXPECT_FLOAT_EQ(losses[0].Item.Durability, 0.8f);
    EXPECT_EQ(losses[1].SourceSlot, PresetSlot::Weapon);
    EXPECT_NEAR(losses[1].Item.Durability, 0, 1e-6f);
}

// One entry stands for all the stacks of an item: the first of two or more pieces makes it, and each later stack adds
// its share, whatever its size. The share is taken in single precision, as the respawn takes it.
TEST(DeathItemLoss, PocketStacksOfResourcesAndConsumablesLoseTheirShare) {
    struct Case {
        std::vector<State::Slot> Pockets;
        float Share;
        std::vector<std::pair<const char*, std::uint32_t>> Lost;
        const char* What;
    };
    const Case cases[] = {
        {{Some("ore", 5), std::nullopt, Some("ore", 3)}, 0.5f, {{"ore", 3}}, "two stacks of one resource"},
        {{Some("potion", 1), Some("potion", 4)}, 0.5f, {{"potion", 2}}, "a single piece makes no entry"},
        {{Some("potion", 4), Some("potion", 1)}, 0.5f, {{"potion", 2}}, "a later single piece adds nothing"},
        {{Some("sword", 3), Some("ring", 2), Some("ore", 1)}, 0.5f, {}, "other kinds and single pieces"},
        {{Some("ore", 10), Some("potion", 3)}, 0.7f, {{"ore", 7}, {"potion", 2}}, "seven tenths of ten is seven"},
    };
    for (const Case& row : cases) {
        State::PlayerInventoryState inventory;
        inventory.Pockets.Items = row.Pockets;
        const std::vector<DeathItemLoss> losses = CollectFromInventory(inventory, *Items, row.Share, true);
        ASSERT_EQ(losses.size(), row.Lost.size()) << row.What;
        for (std::size_t index = 0; index < losses.size(); ++index) {
            EXPECT_TRUE(losses[index].IsLost);
            EXPECT_EQ(losses[index].SourceSlot, PresetSlot::Backpack);
            EXPECT_EQ(losses[index].Item.Id, Named(row.Lost[index].first)) << row.What;
            EXPECT_EQ(losses[index].Item.Count, row.Lost[index].second) << row.What;
        }
    }
}

TEST(DeathItemLoss, TheMaskOfDestroyedSlotsHasABitForEach) {
    EXPECT_EQ(
        DeadNotificationItemUtils::GetDestroyedItemsMask({PresetSlot::Head, PresetSlot::Weapon, PresetSlot::Belt}),
        1 | 16 | 128);
    EXPECT_EQ(DeadNotificationItemUtils::GetDestroyedItemsMask({}), 0);
}

} // namespace
} // namespace Orvane::Client::LifeCycle
