/*
 * Checks the operations that move, swap, split, compress and search items in containers. A
 * TestContainer keeps a working copy and a list of recorded changes: operations alter the copy and
 * record events, Recorded prints the events, and Commit applies them, returns the slots and starts
 * a new list. Most tests compare exact events for small hand-made containers. The last one runs
 * random operations on two containers and checks after each round that the totals per item are
 * unchanged and that the events lead to the same slots as the working copy.
 */
#include <map>

#include <gtest/gtest.h>

#include "platform/base/random/random.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "support/state/test_container.h"

namespace Orvane::State {
namespace {

using Testing::Stack;
using Testing::TestContainer;

TEST(ContainerMoves, ADropStacksMovesOrSwaps) {
    // Source and Target are the changes expected on each side: "0:-7" changes the count in slot 0
    // by -7, and "0=1x8" puts 8 of item 1 into slot 0.
    struct Case {
        Slot Moved;
        Slot Resident;
        bool CanStack;
        const char* Source;
        const char* Target;
    };
    // A slot holds 10 here. Dropping 7 onto 8 moves the 2 that fit, while a full stack of 10, or
    // CanStack false, leads to a swap. A swap needs both stacks to fit: 15 cannot enter the target
    // slot and 11 cannot enter the source slot, so those two rows change nothing. An Item with id
    // 0 counts as an empty slot on either side.
    const Case cases[]{{Stack(1, 7), Stack(1, 8), true, "0:-2", "0:+2"},
                       {Stack(1, 7), Stack(1, 8), false, "0:-7 0=1x8", "0:-8 0=1x7"},
                       {Stack(1, 7), Stack(1, 10), true, "0:-7 0=1x10", "0:-10 0=1x7"},
                       {Stack(1, 15), {}, true, "0:-10", "0=1x10"},
                       {Stack(1, 3), Item{}, true, "0:-3", "0=1x3"},
                       {Stack(1, 15), Stack(2, 1), true, "", ""},
                       {Stack(1, 1), Stack(2, 11), true, "", ""},
                       {Item{}, Stack(2, 1), true, "", ""}};
    for (const Case& drop : cases) {
        TestContainer source({drop.Moved});
        TestContainer target({drop.Resident});
        MoveToSlot(source, 0, target, 0, drop.CanStack);
        EXPECT_EQ(source.Recorded(), drop.Source);
        EXPECT_EQ(target.Recorded(), drop.Target);
    }
}

TEST(ContainerMoves, MovingAllLeavesWhatIsLockedOrDoesNotFit) {
    const Item locked{.Id = Core::ItemId(1), .Count = 1, .Flags = ItemFlags::Lock};
    TestContainer source({locked, Stack(2, 4), Stack(1, 5), Stack(3, 1)});
    TestContainer target({Stack(1, 7), {}});
    // Only existing stacks are topped up: 3 of the 5 bring the target's 7 to 10. The locked item
    // stays although its id matches, and items 2 and 3 have no stack to join.
    MoveStackableItemsTo(source, target);
    EXPECT_EQ(source.Recorded(), "2:-3");
    // Slots are taken in order, so item 2 gets the one empty slot and nothing is left for the
    // remaining 2 of item 1 or for item 3.
    MoveAllItemsTo(source, target);
    EXPECT_EQ(source.Commit(), (SlotList{locked, {}, Stack(1, 2), Stack(3, 1)}));
    // The target has not been committed yet, so its events from both moves are still there to be
    // converted.
    EXPECT_EQ(ConvertAddEventsToItems(target), (ItemList{Stack(1, 3), Stack(2, 4)}));
    EXPECT_THROW(MoveAllItemsTo(source, source), ArgumentException);
}

TEST(ContainerMoves, ADropOntoAContainerMovesOneSlotsWorthOrElseSwaps) {
    TestContainer source({Stack(1, 25), Stack(2, 1)});
    TestContainer target({{}, Stack(1, 10), Stack(1, 6)});
    // A stack with room left is preferred to the empty slot 0.
    EXPECT_EQ(TryFindSuitableSlotId(target, Stack(1, 1)), 2);
    // Of the 25 only 10, one slot's worth, are moved: 4 fill slot 2 up to 10 and the other 6 go to
    // slot 0.
    MoveStackOrSwapItemsToSuitableSlots(source, 0, target, true);
    EXPECT_EQ(target.Commit(), (SlotList{Stack(1, 6), Stack(1, 10), Stack(1, 10)}));
    // No slot is empty and no stack matches item 2, so it can only enter by a swap. The last
    // argument decides whether that is allowed; when it is, item 2 changes places with the 6 in
    // slot 0.
    MoveStackOrSwapItemsToSuitableSlots(source, 1, target, false);
    EXPECT_EQ(target.Recorded(), "");
    MoveStackOrSwapItemsToSuitableSlots(source, 1, target, true);
    EXPECT_EQ(source.Commit(), (SlotList{Stack(1, 15), Stack(1, 6)}));
}

TEST(ContainerMoves, FillingASlotNeedsTheVeryItemAndNeverDisplacesAnotherType) {
    TestContainer source({Stack(1, 4)});
    TestContainer target({Stack(2, 1), Stack(1, 1)});
    // The source holds a stack of 4, so a request for a stack of 3 finds no equal item and is
    // refused, even though 3 would fit.
    EXPECT_FALSE(TryMoveOrStackToSlot(source, target, Stack(1, 3), 1));
    EXPECT_FALSE(TryMoveOrStackToSlot(source, target, Stack(1, 4), 0));
    EXPECT_TRUE(TryMoveOrStackToSlot(source, target, Stack(1, 4), 1));
    EXPECT_EQ(target.Recorded(), "1:+4");
}

TEST(ContainerRearranging, SplitClearAndReplace) {
    TestContainer pockets({Stack(1, 7), {}, {}, Stack(2, 1), Item{}});
    pockets.Capacity = [](int slot, Core::ItemId) { return slot == 1 ? 2 : 10; };
    // A single item cannot be split, so this records nothing.
    SplitItem(pockets, 3);
    // Half of 7, rounded down, is 3. Slot 1 takes only 2, so the new stack goes to slot 2.
    SplitItem(pockets, 0);
    EXPECT_EQ(pockets.Recorded(), "2=1x3 0:-3");
    pockets.Commit();
    ReplaceAllItems(pockets, {Stack(3, 1)});
    // Slot 0 is overwritten without being emptied first; the other occupied slots are brought down
    // to zero. The empty Item in slot 4 gets a change of zero.
    EXPECT_EQ(pockets.Recorded(), "0=3x1 2:-3 3:-1 4:+0");
    pockets.Commit();
    ReplaceSlotItem(pockets, 1, Stack(4, 30));
    ClearAllSlots(pockets);
    // Only 2 of the 30 enter slot 1, its limit; the rest is dropped.
    EXPECT_EQ(pockets.Recorded(), "1=4x2 0:-1 1:-2");
}

TEST(ContainerRearranging, CompressionWorksFromTheEndOfItsRange) {
    TestContainer belt({{}, {}, Stack(1, 3), {}, Stack(2, 2)});
    // Both ends of the range are included. Slot 4 is handled first and takes the free slot 1, so
    // the stack in slot 2 finds no earlier gap and stays. Slot 0 lies outside the range and is
    // left empty.
    CompressContainer(belt, 1, 4);
    EXPECT_EQ(belt.Commit(), (SlotList{{}, Stack(2, 2), Stack(1, 3), {}, {}}));

    TestContainer potions({Stack(1, 5), {}, Stack(1, 8)});
    CompressContainer(potions, 0, 2);
    // The 8 from slot 2 first top up slot 0 with 5, and the remaining 3 go to the empty slot 1.
    EXPECT_EQ(potions.Recorded(), "2:-5 0:+5 2:-3 1=1x3");
    EXPECT_THROW(CompressContainer(potions, 0, 65535), ArgumentOutOfRangeException);
}

TEST(ContainerSearches, SharedTypes) {
    TestContainer source({Stack(1, 2), Stack(2, 1), Stack(1, 1, 1), Item{}});
    TestContainer target({Stack(2, 1), Stack(1, 1), Item{}});
    // Item 2 has a limit of 1, so it is shared by both containers but is not stackable. The rank 1
    // stack of item 1 is another type and appears in neither list.
    target.Capacity = [](int, Core::ItemId id) { return id.Value == 2 ? 1 : 10; };
    EXPECT_EQ(GetItemsWithSameType(source, target), (ItemList{Stack(1, 2), Stack(2, 1)}));
    EXPECT_EQ(GetStackableItemsWithSameType(source, target), ItemList{Stack(1, 2)});
    EXPECT_EQ(TryFindEmptySlot(target), 2);
}

TEST(ContainerMoves, ASwapReachesEverySlotOfAnOverlongStorageElement) {
    TestContainer kit(SlotList(70, Stack(1, 2)));
    TestContainer pockets({Stack(2, 3)});
    // Slot 69 exists in this container, so it can be used although it lies past the 64 slots
    // allowed elsewhere. Slot 64 of the one-slot pockets does not exist and is refused.
    MoveToSlot(kit, 69, pockets, 0, true);
    EXPECT_EQ(kit.Recorded(), "69:-2 69=2x3");
    EXPECT_EQ(pockets.Commit(), SlotList{Stack(1, 2)});
    EXPECT_THROW(MoveToSlot(pockets, 0, pockets, 64, true), ArgumentOutOfRangeException);
}

constexpr int SlotCount = 9;

// Carries out one random operation. All random values but the action are drawn before the branch,
// and source and target may be the same container.
void DoSomething(Random& random, TestContainer& source, TestContainer& target) {
    const auto from = static_cast<std::uint16_t>(random.Next(SlotCount));
    const auto to = static_cast<std::uint16_t>(random.Next(SlotCount));
    const bool choice = random.Next(2) == 0;
    // A copy, so it still describes the item after an operation has changed the slot.
    const Slot item = GetSlot(source, from);
    const int action = random.Next(20);
    if (action < 4) {
        SplitItem(source, from);
        source.Commit();
    } else if (action < 6) {
        CompressContainer(source, from, to);
    } else if (action < 13 || &source == &target || !item) {
        MoveToSlot(source, from, target, to, choice);
    } else if (action < 16) {
        MoveStackOrSwapItemsToSuitableSlots(source, from, target, choice);
    } else if (action == 16) {
        MoveItemFromSlotTo(source, from, target, *item);
    } else if (action == 17) {
        MoveAndStackItemsToContainer(source, target, choice);
    } else {
        TryMoveOrStackToSlot(source, target, *item, to);
    }
}

TEST(ContainerOperations, NoItemAppearsOrVanishes) {
    TestContainer pockets{SlotList(SlotCount)};
    TestContainer chest{SlotList(SlotCount)};
    // Indexed by item id, so only ids 0 to 3 may be used. Item 1 stacks higher here than in the
    // pockets, item 2 does not stack, and item 3 is not accepted at all.
    chest.Capacity = [](int, Core::ItemId id) { return std::array{0, 25, 1, 0}[id.Value]; };
    // At 10 to a slot these fill 3, 1, 1 and 2 slots, 7 of the 9, so there is room left to move
    // things about.
    AddItems(pockets, ItemList{Stack(1, 27), Stack(1, 9, 1), Stack(2, 4), Stack(3, 13)}, true);
    const std::map<std::pair<int, int>, std::uint32_t> owned{{{1, 0}, 27}, {{1, 1}, 9}, {{2, 0}, 4}, {{3, 0}, 13}};

    Random random(7);
    for (int round = 0; round < 3000; ++round) {
        for (int step = random.Next(1, 4); step > 0; --step) {
            DoSomething(random, random.Next(2) ? pockets : chest, random.Next(2) ? pockets : chest);
        }
        std::map<std::pair<int, int>, std::uint32_t> found;
        for (TestContainer* container : {&pockets, &chest}) {
            // Copied before Commit, so that the result of applying the events can be compared with
            // the slots the operations worked on.
            const SlotList working = container->TemporaryContainer();
            ASSERT_EQ(container->Commit(), working) << "round " << round;
            for (const Slot& slot : working) {
                if (slot) {
                    found[{slot->Id.Value, slot->Rank}] += slot->Count;
                    ASSERT_LE(slot->Count, container->Capacity(0, slot->Id)) << "round " << round;
                }
            }
        }
        // The maps must have the same keys too, so an item of an unexpected id or rank fails the
        // check as surely as a wrong total.
        ASSERT_EQ(found, owned) << "round " << round;
    }
}

} // namespace
} // namespace Orvane::State
