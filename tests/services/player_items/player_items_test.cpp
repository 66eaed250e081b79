/*
 * Checks what a player owns across pockets, worn items, stations and kits, and what crafting makes
 * of it. Most tests place items through player, ask playerItems or the rules for a container, edit
 * its temporary copy and then dispatch. An edit reaches the store with Dispatch, so counts are
 * compared before and after it. The last tests pay recipe prices from all these places and check
 * which recipes and screens are free.
 */
#include "platform/base/clock.h"
#include "rules/crafting/craft_utils.h"
#include "services/player_items/player_items.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace State;
using namespace Testing;

struct OwnedItems : PlayerItemsTest {
    // Gives 0 both for a slot that doesn't exist and for an item that the slot doesn't take.
    std::uint32_t Capacity(SlotReference slot, std::string_view item) {
        return playerItems.GetContainer(slot.Container)->GetSlotCapacity(slot.SlotId, ItemIdOf(item));
    }
};

TEST_F(OwnedItems, PocketsGrowWithABackpackThatIsNotBroken) {
    const auto bare = Rules::GetPocketsContainer(playerItems);
    // As long as nothing has changed, a second request gives the same object.
    EXPECT_EQ(bare, Rules::GetPocketsContainer(playerItems));
    // Without a backpack there are ten slots, so 9 is the last one and 10 is already outside.
    EXPECT_EQ(Capacity(InPocket(9), "wood"), 10u);
    EXPECT_EQ(Capacity(InPocket(10), "wood"), 0u);
    EXPECT_EQ(Capacity(InPocket(0), "gold"), 0u);

    // A big bag with no durability left counts as no bag: ten slots, as with bare pockets.
    const std::pair<Item, int> cases[]{
        {ItemOf("big_bag"), 30}, {ItemOf("small_bag"), 18}, {WithDurability(ItemOf("big_bag"), 0), 10}};
    for (const auto& [bag, slots] : cases) {
        player.Put(InPreset(PresetSlot::Backpack), bag);
        // The container is requested anew on each pass, because the one from before the change
        // keeps its old size.
        EXPECT_EQ(Rules::GetPocketsContainer(playerItems)->MaxSlots(), slots);
    }

    // A context that was replaced meanwhile still dispatches.
    AddItem(*bare, ItemOf("wood", 3), true);
    EXPECT_EQ(player.Count("wood"), 0u);
    bare->Dispatch();
    EXPECT_EQ(player.Count("wood"), 3u);
}

TEST_F(OwnedItems, EachRequestResetsTheSharedCopyButKeepsWhatIsQueuedAndAnErrorStillDispatches) {
    const auto pockets = Rules::GetPocketsContainer(playerItems);
    AddItem(*pockets, ItemOf("wood", 3), true);
    // Written straight into the copy, so no update is queued for it, unlike the wood from AddItem.
    pockets->TemporaryContainer()[5] = ItemOf("ore", 2);
    EXPECT_EQ(Rules::GetPocketsContainer(playerItems), pockets);
    EXPECT_EQ(pockets->TemporaryContainer()[5], std::nullopt) << "an edit that was never recorded is dropped";
    EXPECT_EQ(player.Count("wood"), 0u);
    pockets->Dispatch();
    EXPECT_EQ(player.Count("wood"), 3u);

    // The scope's destructor dispatches while the exception unwinds, so the two wood are added to
    // the three. It is declared after fresh and therefore closes while the container still exists.
    EXPECT_THROW(
        {
            const auto fresh = Rules::GetPocketsContainer(playerItems);
            const ClosingScope<> update = fresh->DispatchOnClose();
            AddItem(*fresh, ItemOf("wood", 2), true);
            throw std::runtime_error("a later step failed");
        },
        std::runtime_error);
    EXPECT_EQ(player.Count("wood"), 5u);
    pockets->Dispatch();
    EXPECT_EQ(player.Count("wood"), 5u) << "nothing is sent twice";
}

TEST_F(OwnedItems, PresetSlotsTakeTheirOwnKindAndTheBeltOpensQuickSlots) {
    player.Put(InPreset(PresetSlot::Belt), ItemOf("small_belt"));
    // The small belt opens the second quick slot, for five potions, but not the third.
    EXPECT_EQ(Capacity(InPreset(PresetSlot::Pocket2), "potion"), 5u);
    EXPECT_EQ(Capacity(InPreset(PresetSlot::Pocket3), "potion"), 0u);
    EXPECT_EQ(Capacity(InPreset(PresetSlot::Head), "helmet"), 1u);
    EXPECT_EQ(Capacity(InPreset(PresetSlot::Body), "helmet"), 0u);
    EXPECT_EQ(Capacity({ContainerReference::Preset, 15}, "ring"), 0u);
}

TEST_F(OwnedItems, StationsComeInTheConfiguredOrderAfterTheUnlisted) {
    for (const int id : {3, 1, 9}) {
        player.AddChest(id);
    }
    // The created event alone leaves station 2 unrepaired, so it is missing from the list below.
    store->Dispatch(EquipmentCreatedEvent{.ContainerId = 2, .EquipmentId = ItemIdOf("chest")});
    // The second number is the place in the configured order, and -1 marks a station that isn't
    // listed. Sorting by it puts 9 first, although it was added last.
    EXPECT_EQ(player.Equipment->GetRepairedContainers(),
              (std::vector<Rules::EquipmentContainerInfo>{{9, -1}, {1, 0}, {3, 2}}));
    EXPECT_EQ(playerItems.GetContainer(ContainerReference::Equipment(3))->TemporaryContainer().size(), 4u);

    player.Put({ContainerReference::Equipment(2), 0}, ItemOf("wood", 5));
    EXPECT_EQ(player.Count("wood"), 0u) << "the station is not repaired";
}

TEST_F(OwnedItems, AKitOfOneItemSurvivesASwapAndGoesWhenEmptied) {
    const ContainerReference kit = player.AddKit({ItemOf("sword")});
    // The id comes from the time of creation plus one. The clock is read again here, so the check
    // relies on the time standing still between the two lines.
    EXPECT_EQ(kit.Id, Clock::UtcTicks() + 1);
    player.Put(InPocket(0), ItemOf("axe"));

    const auto storage = playerItems.GetContainer(kit);
    const auto pockets = Rules::GetPocketsContainer(playerItems);
    // The sword and the axe change places. The kit's one slot must not count as emptied on the
    // way, since a kit goes with its last item.
    MoveToSlot(*storage, 0, *pockets, 0, true);
    storage->Dispatch();
    pockets->Dispatch();
    EXPECT_EQ(player.Kits(), std::vector<ItemList>{{ItemOf("axe")}});

    Rules::RemoveByReference(playerItems, {kit, 0});
    // A container that was obtained earlier finds its kit gone and shrinks to no slots, while a
    // new request for the kit throws.
    storage->ResetTemporaryContainer();
    EXPECT_EQ(storage->MaxSlots(), 0);
    EXPECT_THROW(playerItems.GetContainer(kit), KeyNotFoundException);
}

TEST_F(OwnedItems, TheLastItemOfAKitSurvivesAMoveWithinIt) {
    const ContainerReference kit = player.AddKit({ItemOf("sword"), ItemOf("axe")});
    // The slot stays in place when its item goes, so the sword can move from slot 0 to the empty
    // slot 1.
    Rules::RemoveByReference(playerItems, {kit, 1});

    const auto storage = playerItems.GetContainer(kit);
    MoveToSlot(*storage, 0, *storage, 1, true);
    storage->Dispatch();
    EXPECT_EQ(playerItems.GetItems(kit), (State::SlotList{{}, ItemOf("sword")}));
}

TEST_F(OwnedItems, AKitLongerThanAnyContainerCanBeOpened) {
    // Seventy swords fill slots 0 to 69. Taking the one in slot 69 reaches the very end of the kit
    // and leaves 69.
    Rules::RemoveByReference(playerItems, {player.AddKit(ItemList(70, ItemOf("sword"))), 69});
    EXPECT_EQ(player.Count("sword"), 69u);
}

TEST_F(OwnedItems, RejectsWhatIsNoSingleContainer) {
    for (const auto reference :
         {ContainerReference(), ContainerReference::AllEquipment, ContainerReference::Location(1)}) {
        EXPECT_THROW(playerItems.GetContainer(reference), ArgumentOutOfRangeException);
        EXPECT_THROW(playerItems.GetItems(reference), ArgumentOutOfRangeException);
    }
}

TEST_F(OwnedItems, ARecipeCanBePaidAsOftenAsItsScarcestPriceAllows) {
    player.Put(InPocket(0), ItemOf("wood", 10));
    player.Put(InPocket(1), ItemOf("ore", 3));
    const auto iterations = [&](std::vector<Configuration::ItemPrice> price) {
        return Rules::CraftUtils::GetMaxIterationsCount(playerItems, {.RequirementItems = std::move(price)});
    };
    const Core::ItemId wood = ItemIdOf("wood");
    const Core::ItemId ore = ItemIdOf("ore");
    // Ten wood pay three times at 3 each, but three ore just once at 2 each, and the smaller
    // number counts.
    EXPECT_EQ(iterations({{wood, 3}, {ore, 2}}), 1);
    EXPECT_EQ(iterations({{wood, 3}, {ItemIdOf("essence"), 1}}), 0) << "nothing held";
    EXPECT_EQ(iterations({{wood, 3}, {ore, 0}}), 0) << "a price of nothing";
    // With no price there is nothing to limit it, so a caller must set its own bound before it
    // loops or multiplies.
    EXPECT_EQ(iterations({}), std::numeric_limits<int>::max());
    player.Put(InPocket(2), ItemOf("ore", 1));
    // The ore now lies in two slots, 3 and 1, which are added up: 4 / 2 = 2.
    EXPECT_EQ(iterations({{wood, 3}, {ore, 2}}), 2);
}

TEST_F(OwnedItems, PaysFromPocketsThenStationsThenStorageThenWhatIsWorn) {
    // Four places hold two potions each and are filled in the reverse of the order in which they
    // are spent. Eight potions pay a price of 5 once.
    player.Put(InPreset(PresetSlot::Pocket1), ItemOf("potion", 2));
    player.AddKit({ItemOf("potion", 2)});
    player.Put({player.AddChest(1), 3}, ItemOf("potion", 2));
    player.Put(InPocket(4), ItemOf("potion", 2));
    const std::vector<Configuration::ItemPrice> price{{ItemIdOf("potion"), 5}};
    EXPECT_EQ(Rules::CraftUtils::GetMaxIterationsCount(playerItems, {.RequirementItems = price}), 1);

    const Rules::EquatablePlayerItems before(player.PlayerItems);
    const std::uint64_t revision = playerItems.Revision();
    // Pockets and station give two each and the kit gives one, so the kit keeps one and the worn
    // two stay. Three places change, which makes three revisions.
    Rules::CraftUtils::SpendItemsAsync(playerItems, *store, price);

    EXPECT_EQ(player.Count("potion"), 3u);
    EXPECT_EQ(player.Kits(), std::vector<ItemList>{{ItemOf("potion", 1)}});
    EXPECT_EQ(playerItems.Revision(), revision + 3);
    EXPECT_NE(before, Rules::EquatablePlayerItems(player.PlayerItems));
}

TEST_F(OwnedItems, ARecipeStaysFreeUntilEveryGrantIsTakenBack) {
    const Core::RecipeId recipe(5);
    // Grants are counted: two added and one removed leave one, and the recipe is still free.
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = recipe},
                    Model::FreeCraftRecipeAddedEvent{.Recipe = recipe},
                    Model::FreeCraftRecipeRemovedEvent{.Recipe = recipe});
    EXPECT_TRUE(playerItems.IsFree(recipe));
    store->Dispatch(Model::FreeCraftRecipeRemovedEvent{.Recipe = recipe});
    EXPECT_FALSE(playerItems.IsFree(recipe));

    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::LootBox});
    EXPECT_TRUE(playerItems.IsFree(Rules::ScreenType::LootBox));
    EXPECT_FALSE(Rules::IsAllFree(playerItems));
    store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    // The recipe has no grant of its own left, so it is the general switch that makes it free.
    EXPECT_TRUE(playerItems.IsFree(recipe) && Rules::IsAllFree(playerItems));
}

} // namespace
} // namespace Orvane
