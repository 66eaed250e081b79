/*
 * Checks the rules for moving, equipping, sorting and losing items against a test player's
 * pockets, preset and chests. Tests place items directly, run a drop, a bulk move or a service,
 * then read the slots back. The Can functions answer with a verdict, while the drop functions
 * change the player at once. Functions that work on a container queue their changes in it, and
 * those reach the player at Dispatch.
 */
#include "rules/durability/durability_service.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/inventory/preset_moves.h"
#include "rules/inventory/preset_rules.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace Rules;
using namespace Rules::InventoryPresetContainerExtension;
using namespace State;
using namespace Testing;
using enum PresetSlot;

struct Inventory : PlayerItemsTest {
    const Registries registries{*player.Items, *player.Backpacks, *player.Belts};
};

TEST_F(Inventory, ASmallerBeltKeepsWhatCanBeMergedAndHandsOverTheRest) {
    player.Put(InPreset(Belt), ItemOf("big_belt"));
    player.Put(InPreset(Pocket1), ItemOf("elixir", 1));
    player.Put(InPreset(Pocket2), ItemOf("potion", 3));
    player.Put(InPreset(Pocket3), ItemOf("potion", 2));
    player.Put(InPreset(Pocket4), ItemOf("tonic", 1));
    player.Put(InPocket(0), ItemOf("small_belt"));
    ASSERT_TRUE(CanSetItemToPreset(playerItems, InPocket(0), SlotIdOf(Belt), registries));

    // The smaller belt has no room for Pocket3 and Pocket4. The 2 potions join the 3 in Pocket2,
    // the tonic has nothing to join and goes to a free pocket, and the old belt takes the place of
    // the new one.
    DropOnSlot(playerItems, InPocket(0), InPreset(Belt), *player.Belts);
    EXPECT_EQ(player.At(InPreset(Pocket2)), ItemOf("potion", 5));
    EXPECT_EQ(player.At(InPocket(0)), ItemOf("big_belt"));
    EXPECT_EQ(player.At(InPocket(1)), ItemOf("tonic"));

    DropOnContainer(playerItems, InPreset(Belt), ContainerReference::Pockets, *player.Belts);
    EXPECT_FALSE(HasAnyItemsInBeltSlots(GetPresetItems(playerItems), 0));
    // Taking the belt off moves its contents too, and the sum of 5 potions and 1 elixir shows that
    // none is lost.
    EXPECT_EQ(player.Count("potion") + player.Count("elixir"), 6u);
}

TEST_F(Inventory, ADropWithinOneContainerSwapsOnOneWorkingCopy) {
    const auto chest = player.AddChest(1);
    player.Put({chest, 0}, ItemOf("wood", 4));
    player.Put({chest, 1}, ItemOf("ore", 2));
    player.Put(InPocket(0), ItemOf("sword"));
    const std::uint64_t revision = playerItems.Revision();

    DropOnSlot(playerItems, {chest, 0}, {chest, 1}, *player.Belts);
    DropOnSlot(playerItems, InPocket(0), InPocket(2), *player.Belts);
    EXPECT_EQ(playerItems.GetItems(chest), (SlotList{ItemOf("ore", 2), ItemOf("wood", 4)}));
    EXPECT_EQ(player.At(InPocket(0)), std::nullopt);
    EXPECT_EQ(player.At(InPocket(2)), ItemOf("sword"));
    // 4 wood, 2 ore and 1 sword make 7, so a swap that dropped or doubled a stack within one
    // container would show here.
    EXPECT_EQ(player.Count("wood") + player.Count("ore") + player.Count("sword"), 7u);
    EXPECT_GT(playerItems.Revision(), revision);
}

TEST_F(Inventory, ATakenWeaponFillsTheSecondWeaponSlotFromAnotherContainerOnly) {
    player.Put(InPreset(Weapon), ItemOf("sword"));
    player.Put(InPocket(0), ItemOf("axe"));
    player.Put(InPocket(1), ItemOf("wood", 3));
    const auto pockets = GetPocketsContainer(playerItems);
    const auto preset = GetPresetContainer(playerItems);

    // The refusals come first: source and target are the same container, slot 1 holds no weapon,
    // slot 2 is empty.
    EXPECT_FALSE(TryFillPresetSlot(*preset, SlotIdOf(Weapon), *preset, *player.Items));
    EXPECT_FALSE(TryFillPresetSlot(*pockets, 1, *preset, *player.Items));
    EXPECT_FALSE(TryFillPresetSlot(*pockets, 2, *preset, *player.Items));
    EXPECT_TRUE(TryFillPresetSlot(*pockets, 0, *preset, *player.Items));
    // Each container queues its own half of the move, so both have to be dispatched for the axe to
    // appear in Weapon2 and leave the pocket.
    preset->Dispatch();
    pockets->Dispatch();
    EXPECT_EQ(player.At(InPreset(Weapon)), ItemOf("sword"));
    EXPECT_EQ(player.At(InPreset(Weapon2)), ItemOf("axe"));
    EXPECT_EQ(player.At(InPocket(0)), std::nullopt);
}

TEST_F(Inventory, RefusesDropsThatWouldStrandItemsOrEquipABrokenOne) {
    player.Put(InPreset(Belt), ItemOf("small_belt"));
    player.Put(InPreset(Pocket1), ItemOf("potion"));
    player.Put(InPreset(Backpack), ItemOf("small_bag"));
    player.Put(InPreset(Weapon), ItemOf("axe"));
    player.Put(InPocket(0), WithDurability(ItemOf("sword"), 0));
    // Fills the pockets around the sword, which the checks below still find in pocket 0. Freeing
    // pocket 1 leaves a place for the belt itself but none for the potion in its slot.
    player.FillPockets(ItemOf("ore"));
    RemoveByReference(playerItems, InPocket(1));

    const Verdict broken{false, CantEquipBrokenItemId};
    EXPECT_EQ(CanSetItemFromPreset(playerItems, SlotIdOf(Belt), InPocket(1), registries), Verdict());
    EXPECT_EQ(CanSetItemFromPreset(playerItems, SlotIdOf(Backpack), InPocket(1), registries),
              (Verdict{false, CantMoveBackpackWhenHasItemsId}));
    EXPECT_EQ(CanSetItemFromPreset(playerItems, SlotIdOf(Weapon), InPocket(0), registries), broken);
    EXPECT_EQ(CanSetItemToContainer(playerItems, InPocket(0), ContainerReference::Preset, registries), broken);
    EXPECT_FALSE(CanDeleteItemFromPreset(playerItems, SlotIdOf(Belt)));
    EXPECT_FALSE(CanMoveWeapon(playerItems, InPreset(Weapon), true, *player.Items));
    EXPECT_TRUE(CanMoveWeapon(playerItems, InPreset(Belt), true, *player.Items));
}

TEST_F(Inventory, BulkMovesFillTheStationsInOrderAndLeaveLockedItems) {
    const auto service = Build<MoveToContainerService>();
    // Chest 2 is added ahead of chest 1, so the order of adding cannot explain why MoveAll below
    // puts the sword into chest 1.
    const auto second = player.AddChest(2);
    const auto first = player.AddChest(1);
    Item locked = ItemOf("wood", 4);
    locked.Flags = ItemFlags::Lock;
    player.Put({second, 0}, ItemOf("wood", 45));
    int slot = 0;
    for (const Item& item : {ItemOf("wood", 9), locked, ItemOf("ore", 2), ItemOf("sword")}) {
        player.Put(InPocket(slot++), item);
    }
    const auto pockets = ContainerReference::Pockets;
    const auto stations = ContainerReference::AllEquipment;
    EXPECT_EQ(service->GetMoveTypeToContainer(first, pockets, true).second, ContainerMoveDenyReasonType::SourceIsEmpty);
    EXPECT_EQ(service->GetMoveTypeToContainer(pockets, first, true).first, ContainerMoveType::MoveAll);
    EXPECT_EQ(service->GetMoveTypeToContainer(pockets, stations, false).first, ContainerMoveType::MoveByIdOnly);

    service->MoveSimilarToContainers(pockets, stations);
    // Of the 9 wood, 5 top up the stack to 50 and 4 open a new one, so none comes from the locked
    // stack. Ore moves along although the chest held none, while the sword waits for MoveAll.
    EXPECT_EQ(playerItems.GetItems(second), (SlotList{ItemOf("wood", 50), ItemOf("wood", 4), ItemOf("ore", 2)}));
    service->MoveAll(pockets, stations);
    EXPECT_EQ(playerItems.GetItems(first), SlotList{ItemOf("sword")});
    EXPECT_EQ(player.At(InPocket(1)), locked);
}

TEST_F(Inventory, AMoveThatFailsHalfWayLeavesNothingQueued) {
    const auto chest = player.AddChest(1);
    player.Put(InPocket(0), ItemOf("wood"));
    // The item that makes the move throw stands behind the wood, so the failure comes after the
    // wood was handled.
    player.Put(InPocket(1), ItemOf("unknown"));
    EXPECT_ANY_THROW(Build<MoveToContainerService>()->MoveAll(ContainerReference::Pockets, chest));
    // Dispatching now would carry out whatever the failed move left queued, so the wood staying
    // put shows that nothing was.
    GetPocketsContainer(playerItems)->Dispatch();
    EXPECT_EQ(player.At(InPocket(0)), ItemOf("wood"));
}

TEST_F(Inventory, SortsByTierRarityTypeAndThenDetail) {
    const ItemComparer comparer(
        player.Items, MakeRegistry<ItemSortingRegistry>(R"({"ore": {"Valuation": 1}})"), player.Armors,
        MakeRegistry<WeaponRegistry>(R"({"sword": {"Type": "Melee"}, "axe": {"Type": "Range"}})"),
        MakeRegistry<Configuration::FractionRegistry>(R"({"0": {}})"));
    Item rare = ItemOf("helmet");
    rare.Rarity = 100;
    // Between items of one id, the larger wood stack, the rare helmet and the undamaged sword come
    // ahead of their counterparts.
    const ItemList sorted{ItemOf("big_belt"), ItemOf("ore"),
                          ItemOf("wood", 9),  ItemOf("wood", 2),
                          ItemOf("potion"),   rare,
                          ItemOf("ring"),     ItemOf("axe", 1, 3),
                          ItemOf("sword"),    WithDurability(ItemOf("sword"), 0.5f),
                          ItemOf("axe"),      ItemOf("helmet")};
    ItemList items(sorted.rbegin(), sorted.rend());
    comparer.SortItems(items, false);
    EXPECT_EQ(items, sorted);
    // With the flag set the helmet precedes the wood, the opposite of the list above.
    EXPECT_LT(comparer.CompareItems(ItemOf("helmet"), ItemOf("wood"), true), 0);
}

TEST_F(Inventory, ADeathCostsASegmentAShareOfSuppliesAndTheElementOfABrokenWeapon) {
    const DurabilityService service(
        player.Items, *MakeSingletonRegistry<DurabilityConfigRegistry>(R"({"LoseItemCountPercent": 0.25})"),
        MakeRegistry<ItemModifierElementalRegistry>(R"({"9": {}})"));
    const auto inventory = store->Get<PlayerInventoryState>();
    player.Put(InPocket(0), ItemOf("wood", 10));
    // An empty preset gives no events even though the pocket holds wood.
    EXPECT_TRUE(service.GetLoseDurabilityEvents(*inventory).ChangeEvents.empty()) << "nothing is worn";

    // This is less than the 0.1 the helmet loses below, so the sword must stop at 0 and not go
    // negative.
    Item sword = WithDurability(ItemOf("sword"), 0.05f);
    sword.Modifiers[0].Id = Core::ItemModifierId(9);
    player.Put(InPreset(Weapon), sword);
    player.Put(InPreset(Head), ItemOf("helmet"));
    const DurabilityChangeResult loss = service.GetLoseDurabilityEvents(*inventory);
    store->Dispatch(loss.ChangeEvents);

    // Broken items are reported as they were before the loss, with the old durability and
    // modifier. The stored sword has lost both.
    EXPECT_EQ(loss.BrokenItems, ItemList{sword});
    EXPECT_EQ(player.At(InPreset(Weapon)), WithDurability(ItemOf("sword"), 0));
    EXPECT_FLOAT_EQ(player.At(InPreset(Head))->Durability, 0.9f);
    // A quarter of 10 is 2.5, and 2 whole pieces are taken.
    EXPECT_EQ(player.Count("wood"), 8u);
}

} // namespace
} // namespace Orvane
