/*
 * Checks how events change a ContainerState and how the functions for adding, removing and
 * checking items work on top of that. The event tests apply events directly and compare the slots.
 * The others call the functions on a TestContainer, whose recorded changes show which slots were
 * chosen and in what order, and whose Commit gives the resulting slots.
 */
#include <gtest/gtest.h>

#include "state/containers/container_extensions.h"
#include "state/containers/container_updates.h"
#include "support/state/test_container.h"

namespace Orvane::State {
namespace {

using Testing::Stack;
using Testing::TestContainer;

TEST(ContainerEvents, ChangeOneSlot) {
    ContainerState container{{WithDurability(Stack(1, 5), 0.75f), Stack(2, 5)}};
    container.Apply(ItemCountChangedEvent{.SlotId = 0, .Delta = 3});
    container.Apply(ItemDurabilityChangedEvent{.SlotId = 0, .Delta = 0.5f});
    // Taking 7 from a stack of 5 empties the slot instead of wrapping.
    container.Apply(ItemCountChangedEvent{.SlotId = 1, .Delta = -7});
    // Moving an item to a slot past the end lengthens the list: slot 2 is added empty and slot 3
    // holds the default Item, which does not count as occupied.
    container.Apply(ItemMovedEvent{.SlotId = 3});
    container.Apply({});
    EXPECT_EQ(container.Items, (SlotList{WithDurability(Stack(1, 8), 1.25f), {}, {}, Item{}}));
    EXPECT_EQ(CountOccupiedSlots(container.Items), 1);
}

TEST(ContainerEvents, FailWithoutChangingAnything) {
    const ContainerState before{{Stack(1, UINT32_MAX), {}}};
    // In turn: a count that would overflow, a count change on an empty slot, a flag for a slot
    // past the end, two slot ids above the highest allowed, 63, and a list of 65 slots where 64 is
    // the limit.
    const ContainerEvents events{ItemCountChangedEvent{.SlotId = 0, .Delta = 1},
                                 ItemCountChangedEvent{.SlotId = 1, .Delta = 1},
                                 ItemFlagAddedEvent{.SlotId = 2},
                                 ItemMovedEvent{.SlotId = 64},
                                 ItemMovedEvent{.SlotId = 65535},
                                 ContainerCreatedEvent{.Items = SlotList(65)}};
    for (const AnyContainerEvent& event : events) {
        // A fresh copy for each event, so a change made by one failure cannot affect the next
        // check.
        ContainerState container = before;
        EXPECT_THROW(container.Apply(event), Exception);
        EXPECT_EQ(container, before);
    }
}

TEST(ContainerUpdates, MergingKeepsOnlyIdAndCount) {
    EXPECT_EQ(MergeItems({Stack(5, 2, 1), Stack(6, 1), Stack(5, 3, 2)}), (ItemList{Stack(5, 5), Stack(6, 1)}));
}

TEST(ContainerUpdates, AddingTopsUpStacksBeforeItTakesEmptySlots) {
    TestContainer pockets({{}, WithDurability(Stack(1, 8), 0.5f), Stack(1, 1, 2), Item{}, {}});
    pockets.Capacity = [](int slot, Core::ItemId) { return slot == 0 ? 0 : 10; };
    // The return value is what did not fit. With false only stacks are topped up: 2 bring the 8 to
    // 10 and 3 are left over.
    EXPECT_EQ(AddItem(pockets, Stack(1, 5), false), 3);
    // With true empty slots are used as well: slots 3 and 4 take 10 each and 4 remain. Slot 0
    // accepts nothing and slot 2 has another rank.
    EXPECT_EQ(AddItem(pockets, Stack(1, 24), true), 4);
    EXPECT_EQ(pockets.Recorded(), "1:+2 3=1x10 4=1x10");
    EXPECT_EQ(pockets.Commit()[1], WithDurability(Stack(1, 10), 0.5f));
}

TEST(ContainerUpdates, AShortWorkingCopyGrowsToTheSlotThatIsFilled) {
    TestContainer pockets(SlotList(3));
    pockets.Capacity = [](int slot, Core::ItemId) { return slot == 2 ? 10 : 0; };
    SlotList slots;
    // The item goes into slots, while pockets supplies the number of slots and their limits.
    EXPECT_EQ(AddItem(slots, Stack(1, 2), pockets, nullptr, true), 0);
    EXPECT_EQ(slots, (SlotList{{}, {}, Stack(1, 2)}));
}

TEST(ContainerUpdates, RemovingGoesFromTheLowestSlotAndIsNotUndone) {
    TestContainer pockets({Stack(1, 5), Stack(1, 9, 1), Stack(1, 4)});
    RemoveItem(pockets, Stack(1, 7));
    // Only 2 matching items are left. They are taken although 7 were asked for, and the shortfall
    // is not reported by an exception.
    RemoveItem(pockets, Stack(1, 7));
    // Slot 1 holds rank 1, so this request for rank 0 removes nothing; the next call names no item
    // and takes 2.
    RemoveByIndex(pockets, 1, Stack(1, 3));
    RemoveByIndex(pockets, 1, 2);
    EXPECT_EQ(pockets.Recorded(), "0:-5 2:-2 2:-2 1:-2");
    EXPECT_THROW(RemoveByIndex(pockets, 3, 1), ArgumentOutOfRangeException);
}

TEST(ContainerUpdates, ChecksAddUpTheirEntriesAndLeaveNoTrace) {
    const SlotList slots{Stack(5, 5), {}};
    TestContainer pockets(slots);
    EXPECT_TRUE(IsEnoughItems(pockets, Stack(5, 5)));
    // The two entries together need 6 of the 5 items, though each alone would pass.
    EXPECT_FALSE(IsEnoughItems(pockets, ItemList{Stack(5, 3), Stack(5, 3)}));
    EXPECT_TRUE(IsEnoughSpace(pockets, {Stack(5, 5), {}, Stack(6, 10)}));
    // Five of the 6 fill the stack and the sixth takes the empty slot, so nothing is left for item
    // 6.
    EXPECT_FALSE(IsEnoughSpace(pockets, {Stack(5, 6), Stack(6, 1)}));
    // Room for a part of the 99 is enough here.
    EXPECT_TRUE(HasSpaceForAnyItem(pockets, Stack(6, 99)));
    EXPECT_FALSE(CanStackItems(pockets, Stack(6, 1)));
    EXPECT_TRUE(HasSpaceForStackItem(pockets, {{}, Stack(5, 99)}));
    EXPECT_EQ(CountOccupiedSlots(pockets), 1);
    EXPECT_EQ(pockets.TemporaryContainer(), slots);
    EXPECT_EQ(pockets.Recorded(), "");
}

TEST(ContainerUpdates, TheLockToggles) {
    TestContainer pockets({Stack(1, 1), {}});
    // Slot 1 is empty, and toggling it must neither fail nor disturb the commit.
    ChangeLockFlag(pockets, 1);
    ChangeLockFlag(pockets, 0);
    EXPECT_TRUE(IsLocked(pockets.Commit()[0]));
    ChangeLockFlag(pockets, 0);
    EXPECT_FALSE(IsLocked(pockets.Commit()[0]));
}

} // namespace
} // namespace Orvane::State
