/*
 * Moves items in bulk between containers and tells which bulk move is possible. A move records
 * what each target holds, tops up existing stacks, runs the filling passes its caller chose, and
 * only then dispatches the updates. Those passes differ only in the slot filter that picks what
 * may take an empty slot. The queries use the same filters, so what they offer matches what a move
 * would take.
 */
#include "rules/inventory/move_to_container_service.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules {

using State::ContainerMoveDenyReasonType;
using State::ContainerMoveType;
using State::ContainerReference;

MoveToContainerService::MoveToContainerService(Ref<Configuration::ItemRegistry> itemRegistry,
                                               Ref<IPlayerContainers> playerItems,
                                               Ref<EquipmentContainerUpdateContexts> equipment)
    : itemRegistry(std::move(itemRegistry)), playerItems(std::move(playerItems)), equipment(std::move(equipment)) {}

void MoveToContainerService::MoveAll(ContainerReference source, ContainerReference target) {
    Move(source, target, {&MoveToContainerService::IsSlotMovable});
}

// Items with a matching id go first, so they get the empty slots before items that share only a
// subtype.
void MoveToContainerService::MoveSimilarToContainers(ContainerReference source, ContainerReference target) {
    Move(source, target,
         {&MoveToContainerService::IsSuitableForAddSameItems, &MoveToContainerService::IsSuitableForSubType});
}

void MoveToContainerService::MoveSameToContainers(ContainerReference source, ContainerReference target) {
    Move(source, target, {&MoveToContainerService::IsSuitableForAddSameItems});
}

// With no filling passes, only the topping up in Move is left.
void MoveToContainerService::FillSameToFullStackToContainers(ContainerReference source, ContainerReference target) {
    Move(source, target, {});
}

// The first target that has space and shares an item with the source decides. MoveAll is only
// remembered, as a later target may still match: if the first station has room but nothing in
// common and the second holds the same id, the answer is MoveByIdOnly. TargetIsFull remains when
// no target has space.
MoveToContainerService::MoveType MoveToContainerService::GetMoveTypeToContainer(ContainerReference source,
                                                                                ContainerReference target,
                                                                                bool considerSubTypes) {
    const auto context = GetSourceContainer(source);
    if (IsEmpty(*context)) {
        return {ContainerMoveType::None, ContainerMoveDenyReasonType::SourceIsEmpty};
    }
    const State::SlotList& slots = context->TemporaryContainer();
    MoveType answer{ContainerMoveType::None, ContainerMoveDenyReasonType::TargetIsFull};
    for (const ContainerData& data : BuildContainersData(target)) {
        if (!HasSpaceForAnyItem(*data.Context, slots)) {
            continue;
        }
        // Tested before the ids, so a target that matches both ways gives the wider move. Items
        // without a subtype can still match by id below.
        if (considerSubTypes && HasSimilarItems(slots, data)) {
            return {ContainerMoveType::MoveByIdAndSubType, ContainerMoveDenyReasonType::None};
        }
        if (HasSameItems(slots, data)) {
            return {ContainerMoveType::MoveByIdOnly, ContainerMoveDenyReasonType::None};
        }
        answer = {ContainerMoveType::MoveAll, ContainerMoveDenyReasonType::None};
    }
    return answer;
}

bool MoveToContainerService::CanStackItems(ContainerReference source, ContainerReference target) {
    const auto context = GetSourceContainer(source);
    return !IsEmpty(*context) && std::ranges::any_of(BuildContainersData(target), [&](const ContainerData& data) {
        return HasSpaceForStackItem(*data.Context, context->TemporaryContainer());
    });
}

void MoveToContainerService::Move(ContainerReference source, ContainerReference target,
                                  std::initializer_list<SlotFilter> fillingPasses) {
    const auto context = GetSourceContainer(source);
    // Taken before anything moves, so the filters compare with the original contents. An item
    // brought in by this move does not make more items match.
    const std::vector<ContainerData> targets = BuildContainersData(target);

    // After an error nothing may stay queued in the shared contexts, to go out later without its other half.
    ClosingScope discard([&] {
        context->UpdateEvents()->clear();
        for (const ContainerData& data : targets) {
            data.Context->UpdateEvents()->clear();
        }
    });
    // Existing stacks are filled before any empty slot is used. This pass takes every unlocked
    // item, including those that the id and subtype filters refuse.
    ProcessContainerItems(*context, targets, false, &MoveToContainerService::IsSlotMovable);
    for (const SlotFilter filter : fillingPasses) {
        ProcessContainerItems(*context, targets, true, filter);
    }
    // Everything is queued without an error, so the events must now survive to be dispatched.
    discard.Dismiss();

    // Opened before the targets dispatch, so that the source's update still goes out if one of
    // them throws. Otherwise the items could be in the target and the source at once.
    ClosingScope sourceUpdate = context->DispatchOnClose();
    for (const ContainerData& data : targets) {
        data.Context->Dispatch();
    }
    sourceUpdate.Close();
}

void MoveToContainerService::ProcessContainerItems(State::IContainerUpdateContext& source,
                                                   const std::vector<ContainerData>& targets, bool fillEmptySlots,
                                                   SlotFilter isSlotSuitable) const {
    // Each target is offered the whole source before the next one gets a turn, so the order of the
    // targets decides who is served first.
    for (const ContainerData& target : targets) {
        for (std::uint16_t index = 0; index < CountOf(source.TemporaryContainer()); ++index) {
            // The slot is copied, since the source changes below. AddItem returns what did not
            // fit: of 20 with 5 left over, 15 are removed, and the 5 stay for the next target or
            // pass.
            if (const State::Slot item = GetSlot(source, index); (this->*isSlotSuitable)(item, target)) {
                RemoveByIndex(source, index, item->Count - AddItem(*target.Context, *item, fillEmptySlots));
            }
        }
    }
}

Ref<State::IStoreContainerUpdateContext> MoveToContainerService::GetSourceContainer(ContainerReference source) const {
    if (source.ContainerType == State::ContainerType::Storage) {
        throw ArgumentOutOfRangeException("ContainerType: items cannot be moved in bulk out of {0}", source);
    }
    return playerItems->GetContainer(source);
}

std::vector<MoveToContainerService::ContainerData>
MoveToContainerService::BuildContainersData(ContainerReference target) const {
    // AllEquipment stands for several contexts, while any other reference gives a list of one, so
    // callers can treat both alike.
    const auto contexts = target == ContainerReference::AllEquipment ? equipment->GetContainerUpdateContexts()
                                                                     : std::vector{playerItems->GetContainer(target)};
    std::vector<ContainerData> targets;
    for (const auto& context : contexts) {
        // This reference holds only until the next emplace_back, which may move the elements.
        ContainerData& data = targets.emplace_back(ContainerData{.Context = context});
        for (const State::Slot& item : context->TemporaryContainer()) {
            if (IsEmpty(item)) {
                continue;
            }
            data.ItemIds.Add(item->Id);
            // Subtype 0 means none and is left out. Otherwise all items without a subtype would
            // count as similar to each other.
            if (const Core::ItemSubtypeId subType = itemRegistry->Get(item->Id).SubType; subType.Value != 0) {
                data.ItemSubTypes.Add(subType);
            }
        }
    }
    return targets;
}

bool MoveToContainerService::HasSimilarItems(const State::SlotList& slots, const ContainerData& target) const {
    return std::ranges::any_of(slots, [&](const State::Slot& slot) { return IsSuitableForSubType(slot, target); });
}

bool MoveToContainerService::HasSameItems(const State::SlotList& slots, const ContainerData& target) const {
    return std::ranges::any_of(slots, [&](const State::Slot& slot) { return IsSuitableForAddSameItems(slot, target); });
}

// The target is not used; the parameter is there to fit SlotFilter.
bool MoveToContainerService::IsSlotMovable(const State::Slot& slot, const ContainerData&) const {
    return !IsEmpty(slot) && !IsLocked(slot);
}

// IsSlotMovable must come first, because it rules out empty slots before the id is read. Items
// marked IsRarity are matched neither by id nor by subtype.
bool MoveToContainerService::IsSuitableItem(const State::Slot& slot, const ContainerData& target) const {
    return IsSlotMovable(slot, target) && !itemRegistry->Get(slot->Id).IsRarity;
}

bool MoveToContainerService::IsSuitableForAddSameItems(const State::Slot& slot, const ContainerData& target) const {
    return IsSuitableItem(slot, target) && target.ItemIds.Contains(slot->Id);
}

// An item of subtype 0 never passes, since BuildContainersData does not record that value.
bool MoveToContainerService::IsSuitableForSubType(const State::Slot& slot, const ContainerData& target) const {
    return IsSuitableItem(slot, target) && target.ItemSubTypes.Contains(itemRegistry->Get(slot->Id).SubType);
}

} // namespace Orvane::Rules
