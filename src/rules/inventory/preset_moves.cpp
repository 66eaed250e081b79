/*
 * Carries out drops that involve the preset and keeps its quick slots in step with the belt. A
 * drop opens working copies of both containers, makes the move, and only then reads which belt the
 * preset copy holds. That belt's capacity decides how much may stay: stacks leave for the other
 * container until the rest would fit once merged, and the rest is then compressed. Finishing the
 * drop closes the target's update before the source's.
 */
#include "rules/inventory/preset_moves.h"

#include "platform/base/collections/ordered_map.h"
#include "rules/inventory/preset_rules.h"
#include "state/containers/container_operations.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Rules::InventoryPresetContainerExtension {

using State::IContainerUpdateContext;
using State::PresetSlot;

namespace {

constexpr std::uint16_t BeltSlot = SlotIdOf(PresetSlot::Belt);
constexpr std::uint16_t FirstQuickSlot = SlotIdOf(PresetSlot::Pocket1);
constexpr std::uint16_t LastQuickSlot = SlotIdOf(PresetSlot::Pocket4);

bool IsPreset(State::ContainerReference reference) {
    return reference.ContainerType == State::ContainerType::Preset;
}

bool HoldsPieces(const State::Slot& slot) {
    return !IsEmpty(slot) && slot->Count > 0;
}

// Fits the quick slots to the belt that the working copy has on.
void FitQuickSlots(IContainerUpdateContext& preset, IContainerUpdateContext& other, const BeltRegistry& belts) {
    // Read after the move, so this is the belt worn now. Without one the capacity is 0, and every
    // quick-slot stack has to find room elsewhere.
    const State::Slot belt = GetSlot(preset, BeltSlot);
    CompressOrMoveItemsFromBelt(preset, other,
                                HoldsPieces(belt) ? belts.Get(Core::BeltId(belt->Id.Value)).Capacity : 0);
}

bool TryMoveOutLastStack(IContainerUpdateContext& preset, IContainerUpdateContext& other) {
    // Only the last filled slot is tried: if its stack finds no room, the caller stops. The id is
    // unsigned, so the loop relies on FirstQuickSlot being above 0.
    for (std::uint16_t slotId = LastQuickSlot; slotId >= FirstQuickSlot; --slotId) {
        if (const State::Slot item = GetSlot(preset, slotId); HoldsPieces(item)) {
            return TryMoveItemsToSuitableSlot(preset, slotId, other, *item);
        }
    }
    return false;
}

// The two containers of a drop, which are dispatched also when it fails: every move records both of its sides.
struct Drop {
    Drop(IPlayerContainers& playerItems, State::ContainerReference source, State::ContainerReference target)
        : Source(playerItems.GetContainer(source)),
          // Two working copies of one station would not see each other's changes.
          Target(target == source ? Source : playerItems.GetContainer(target)) {}

    void Finish() {
        TargetUpdate.Close();
        SourceUpdate.Close();
    }

    // Members are initialized in this order, which must stay: Target may reuse Source, and the
    // scopes below call both.
    Ref<State::IStoreContainerUpdateContext> Source;
    Ref<State::IStoreContainerUpdateContext> Target;
    ClosingScope<> SourceUpdate = Source->DispatchOnClose();
    ClosingScope<> TargetUpdate = Target->DispatchOnClose();
};

} // namespace

void DropOnSlot(IPlayerContainers& playerItems, State::SlotReference source, State::SlotReference target,
                const BeltRegistry& belts) {
    Drop drop(playerItems, source.Container, target.Container);
    MoveToSlot(*drop.Source, source.SlotId, *drop.Target, target.SlotId, true);
    if (IsPreset(source.Container)) {
        // Moving any other worn item leaves the capacity as it was. Once the belt has moved, its
        // slot is empty or holds the belt swapped in, and the excess stacks follow the old one to
        // the target.
        if (source.SlotId == BeltSlot) {
            FitQuickSlots(*drop.Source, *drop.Target, belts);
        }
    } else if (IsPreset(target.Container) && target.SlotId == BeltSlot &&
               HoldsPieces(GetSlot(*drop.Target, BeltSlot))) {
        FitQuickSlots(*drop.Target, *drop.Source, belts);
    }
    drop.Finish();
}

void DropOnContainer(IPlayerContainers& playerItems, State::SlotReference source, State::ContainerReference target,
                     const BeltRegistry& belts) {
    Drop drop(playerItems, source.Container, target);
    MoveStackOrSwapItemsToSuitableSlots(*drop.Source, source.SlotId, *drop.Target, true);
    if (IsPreset(source.Container)) {
        if (source.SlotId == BeltSlot) {
            FitQuickSlots(*drop.Source, *drop.Target, belts);
        }
    } else if (IsPreset(target)) {
        const State::Slot swappedOut = GetSlot(*drop.Source, source.SlotId);
        // A belt in the source slot after the move was either swapped out or never moved. With no
        // belt there, none was replaced and the quick slots are left alone.
        if (HoldsPieces(swappedOut) && belts.ContainsKey(Core::BeltId(swappedOut->Id.Value))) {
            FitQuickSlots(*drop.Target, *drop.Source, belts);
        }
    }
    drop.Finish();
}

bool CanCompressBelt(IContainerUpdateContext& presetContext, int capacity) {
    OrderedMap<Core::ItemId, std::uint32_t> totals;
    for (const State::Slot& item : GetItemsOutOfBelt(presetContext.TemporaryContainer(), 0)) {
        totals[item->Id] += item->Count;
    }
    std::int64_t stacks = 0;
    for (const auto& [id, total] : totals) {
        const std::int64_t stackSize = presetContext.GetSlotCapacity(FirstQuickSlot, id);
        // Rounds up for each item id: with a stack size of 20, stacks of 15 and 10 need (25 + 19)
        // / 20 = 2 slots. A stack size of 0 counts as one stack, which also avoids a division by
        // zero.
        stacks += stackSize == 0 ? 1 : (total + stackSize - 1) / stackSize;
    }
    return stacks <= capacity;
}

void CompressOrMoveItemsFromBelt(IContainerUpdateContext& presetContext, IContainerUpdateContext& pocketsContext,
                                 int newCapacity) {
    if (FirstQuickSlot + newCapacity > presetContext.MaxSlots()) {
        return;
    }
    // Within the preset itself a stack would move from quick slot to quick slot without end.
    bool canMoveOut = &presetContext != &pocketsContext;
    while (canMoveOut && !CanCompressBelt(presetContext, newCapacity)) {
        canMoveOut = TryMoveOutLastStack(presetContext, pocketsContext);
    }
    // Stacks already within the new capacity keep their places. With a capacity of 2, single
    // stacks in the first and last quick slots need no move out, but the last one lies beyond the
    // belt, so compression runs.
    if (HasAnyItemsInBeltSlots(presetContext.TemporaryContainer(), newCapacity)) {
        CompressContainer(presetContext, FirstQuickSlot, LastQuickSlot);
    }
}

bool TryFillPresetSlot(IContainerUpdateContext& source, std::uint16_t slotId, IContainerUpdateContext& target,
                       const Configuration::ItemRegistry& items) {
    const State::Slot item = GetSlot(source, slotId);
    return !IsEmpty(item) && items.GetOrDefault(item->Id).Type == Configuration::ItemType::Weapon &&
           TryMoveOrStackToSlot(source, target, *item, SlotIdOf(PresetSlot::Weapon2));
}

} // namespace Orvane::Rules::InventoryPresetContainerExtension
