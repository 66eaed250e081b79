/*
 * Checks how items and currency move between the pockets, the preset, storage and the store. Rules
 * ask the owner for a container context, change the working copy in it and turn the recorded
 * events into store events; the stored slots change only when those are dispatched. The owner also
 * serves as the item index, which it rebuilds from the stored slots at each request. The fixture
 * fills those slots directly, without events, so the revisions start at 0.
 */
#include <gtest/gtest.h>

#include "core/store/store.h"
#include "rules/items/player_items_transfers.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "support/configuration/registries.h"
#include "support/state/test_container.h"

namespace Orvane::Rules {
namespace {

using namespace State;
using Configuration::ItemPrice;
using Core::ItemId;
using Testing::Stack;

constexpr ItemId Potion{1};
constexpr ItemId Ore{2};
constexpr ItemId Gold{9};

// Ten pieces to a slot; the preset takes only potions.
class InventoryContext final : public IStoreContainerUpdateContext {
public:
    InventoryContext(IStore& store, const SlotList& stored, bool isPreset)
        : store(store), stored(stored), working(stored), isPreset(isPreset) {}

    SlotList& TemporaryContainer() override { return working; }
    bool CanSetItem() const override { return true; }
    ContainerEvents* UpdateEvents() override { return &events; }
    std::uint32_t GetSlotCapacity(std::uint16_t, ItemId id) const override {
        // A capacity of 0 is how a container refuses an item.
        return !isPreset || id == Potion ? 10 : 0;
    }
    std::uint16_t MaxSlots() const override { return static_cast<std::uint16_t>(stored.size()); }
    void ResetTemporaryContainer() override { working = stored; }
    void Dispatch() override { DispatchAndClearCaches(store, events, Wrapper()); }
    // Hands the events to the caller instead of dispatching them, so that several contexts can be
    // committed together.
    StoreEvents GetUpdateEventsAndClearContext() override {
        return ConvertToStoreEventsAndClearCaches(events, Wrapper());
    }

private:
    StoreEventFactory Wrapper() const {
        // The factory captures this context, so it must be used up before the context goes.
        return [this](const AnyContainerEvent& event) {
            return isPreset ? StoreEvent(PlayerPresetStateChangedEvent{.ContainerEvent = event})
                            : StoreEvent(PlayerPocketsStateChangedEvent{.ContainerEvent = event});
        };
    }

    IStore& store;
    const SlotList& stored;
    SlotList working;
    ContainerEvents events;
    bool isPreset;
};

struct Owner final : IPlayerContainers, IPlayerItemIndex {
    Ref<IStoreContainerUpdateContext> GetContainer(ContainerReference reference) override {
        // Each call makes a new context from the stored slots, so edits not yet dispatched in an
        // earlier one are not seen.
        return MakeRef<InventoryContext>(*Store, GetItems(reference), reference == ContainerReference::Preset);
    }

    const SlotList& GetItems(ContainerReference reference) override {
        return reference == ContainerReference::Preset ? Preset : Pockets;
    }

    void CreateStorageElement(const ItemList& items, int, const std::string&, const std::string&) override {
        Storage.push_back(items);
    }

    const ItemIndexMap& GetAllItems() override {
        // The order of the two adds is the order in which items are spent: pockets first, then the
        // preset. The returned reference points into the member that the next call clears and
        // fills again.
        Index.Clear();
        Index.Add(ContainerType::Pockets, 0, Pockets);
        Index.Add(ContainerType::Preset, 0, Preset);
        return Index.Values();
    }

    std::uint32_t GetCurrencyCount(ItemId id) override {
        return Store->Get<CurrencyState>()->Currency.GetOrDefault(id);
    }

    // Must stay declared before the two slot references, whose initializers read from it.
    Ref<Orvane::Store> Store = MakeRef<Orvane::Store>();
    SlotList& Pockets = Store->Get<PlayerInventoryState>()->Pockets.Items;
    SlotList& Preset = Store->Get<PlayerInventoryState>()->Preset.Items;
    std::vector<ItemList> Storage;
    PlayerItemsIndex Index;
};

struct PlayerItemRules : testing::Test {
    PlayerItemRules() {
        // Potions come to 3 + 8 + 4 = 15 over three ranks. One pocket slot is empty, and the blank
        // item in the preset counts as a free slot too.
        player->Pockets = {Stack(1, 3, 1), {}, Stack(2, 2), Stack(1, 8)};
        player->Preset = {Item{}, Stack(1, 4, 2)};
    }

    Ref<Owner> player = MakeRef<Owner>();
};

TEST_F(PlayerItemRules, TheIndexAddsUpEveryRankOfAnId) {
    EXPECT_EQ(GetItemCount(*player, Potion), 15);
    EXPECT_EQ(fmt::format("{}", fmt::join(TryFindItem(*player, Potion)->References, " ")),
              "Pockets#0->0 Pockets#0->3 Preset#0->1");
    // The blank item in the preset is not indexed, so the empty id finds nothing.
    EXPECT_EQ(TryFindItem(*player, ItemId()), nullptr);

    const ItemPrice recipe[]{{Potion, 2}, {Ore, 1}};
    EXPECT_TRUE(IsEnoughItems(*player, recipe, 2));
    // Three rounds need 3 ore and there are 2; the potions alone would do.
    EXPECT_FALSE(IsEnoughItems(*player, recipe, 3));
}

TEST_F(PlayerItemRules, SpendingFollowsTheIndex) {
    const Configuration::CurrencyItem income[]{{Gold, 5}, {Ore, 1}, {Gold, 7}};
    AddCurrency(*player->Store, income);
    // Two changes for three entries: both amounts of gold are added up to 12 first.
    EXPECT_EQ(player->Store->GetSnapshot<CurrencyState>().Revision, 2);

    // The 12 potions take the 3 and the 8 from the pockets and the last one from the preset, which
    // goes from 4 to 3.
    Spend(*player, *player, *player->Store, {Gold, 10}, {Potion, 12});
    // Asking for more than there is takes what there is: both pieces of ore go, and the next call
    // finds none and does not throw.
    SpendItem(*player, *player, Ore, 99);
    SpendItem(*player, *player, Ore, 1);
    EXPECT_EQ(player->GetCurrencyCount(Gold), 2);
    EXPECT_EQ(player->Pockets, SlotList(4));
    EXPECT_EQ(player->Preset[1], Stack(1, 3, 2));

    // The 3 gold are more than the 2 left, and the throw comes without a potion being taken.
    EXPECT_THROW(Spend(*player, *player, *player->Store, {Gold, 3}, {Potion, 1}), OverflowException);
    EXPECT_EQ(GetItemCount(*player, Potion), 3);
}

TEST_F(PlayerItemRules, AnItemThatIsPricedTwiceIsPaidTwice) {
    const ItemPrice recipe[]{{Potion, 2}, {Gold, 1}, {Potion, 2}};
    const auto contexts = SpendItemsFromContainers(*player, *player, recipe, 2);
    // Two rounds of 2 + 2 potions are 8, which the pockets cover alone, so the preset yields no
    // context. Gold is in neither container and is passed over.
    ASSERT_EQ(contexts.size(), 1);
    EXPECT_EQ(GetItemCount(*player, Potion), 15);
    player->Store->Dispatch(contexts[0]->GetUpdateEventsAndClearContext());
    EXPECT_EQ(GetItemCount(*player, Potion), 7);
}

TEST_F(PlayerItemRules, ReceivedItemsFillStacksThenThePresetThenThePocketsThenStorage) {
    // Two potions fill the stack of 8 and the other 8 go to the preset, although a pocket slot is
    // free. The stack of 3 has another rank and is left alone.
    EXPECT_TRUE(RouteToInventoryOrStorage(*player, {Stack(1, 10)}, 0, "", "").HasFitInInventory());
    EXPECT_EQ(player->Pockets, (SlotList{Stack(1, 3, 1), {}, Stack(2, 2), Stack(1, 10)}));
    EXPECT_EQ(player->Preset[0], Stack(1, 8));

    RouteToInventoryOrStorage(*player, {Stack(2, 20), Stack(1, 5)}, 0, "", "");
    // Of 20 ore, 8 fill the stack of 2 and 10 take the free pocket slot, so 2 remain. Of 5
    // potions, 2 complete the preset stack, so 3 remain. Both leftovers share one storage element.
    EXPECT_EQ(player->Storage, (std::vector<ItemList>{{Stack(2, 2), Stack(1, 3)}}));
}

TEST_F(PlayerItemRules, ASpaceCheckChangesNothing) {
    EXPECT_TRUE(IsEnoughSpace(*player, {Stack(1, 10), Stack(2, 18)}));
    // The ninth piece of ore needs the last free pocket slot, and the preset does not take item 3.
    EXPECT_FALSE(IsEnoughSpace(*player, {Stack(2, 9), Stack(3, 1)}));
    RemoveByReference(*player, {ContainerReference::Pockets, 1});
    // Neither an empty slot nor one past the end raises an event, so the revision stays at 0.
    RemoveByReference(*player, {ContainerReference::Pockets, 40});
    EXPECT_EQ(player->Store->GetSnapshot<PlayerInventoryState>().Revision, 0);
}

TEST_F(PlayerItemRules, OnlyThePresetCanHaveABrokenItem) {
    const auto items =
        Testing::MakeRegistry<Configuration::ItemRegistry>(R"({"1": {"IsDurable": true, "MaxDurability": 4}})");
    const auto inventory = player->Store->Get<PlayerInventoryState>();
    EXPECT_TRUE(HasAnyBrokenItem(*inventory, *items));
    ReplaceItem(*player, {ContainerReference::Preset, 1}, WithDurability(Stack(1, 1), 0.1f));
    // 0.1 of four segments still rounds up to one, so the preset item is whole enough. The potions
    // in the pockets have no durability left and are not looked at.
    EXPECT_FALSE(HasAnyBrokenItem(*inventory, *items));
    RemoveByReference(*player, {ContainerReference::Preset, 1});
    EXPECT_EQ(player->Preset[1], std::nullopt);
}

} // namespace
} // namespace Orvane::Rules
