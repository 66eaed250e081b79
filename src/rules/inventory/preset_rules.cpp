/*
 * Decides whether a drop into, out of or within the preset may go ahead, reading the containers
 * without moving anything. The slot checks turn away broken items that would end up worn, and ask
 * whether the content of a belt or backpack still has a place. Quick-slot stacks may go to the
 * other container, while pocket slots that the new backpack would not give must already be empty.
 * A drop onto a whole container is reduced to a slot check where a belt or a preset slot is
 * concerned.
 */
#include "rules/inventory/preset_rules.h"

#include "platform/base/collections/list.h"
#include "rules/items/inventory_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules::InventoryPresetContainerExtension {

using Configuration::ItemType;
using State::ContainerReference;
using State::PresetSlot;
using State::SlotList;
using State::SlotReference;
using State::PlayerInventoryConfig::PocketSlotsCount;

namespace {

constexpr std::uint16_t BackpackSlot = SlotIdOf(PresetSlot::Backpack);
constexpr std::uint16_t BeltSlot = SlotIdOf(PresetSlot::Belt);
constexpr Verdict Allowed{true};
constexpr Verdict Refused{false};
constexpr Verdict RefusedAsBroken{false, CantEquipBrokenItemId};

// Both ends are inclusive. The range is cut to the slots that exist, and a first above last gives
// an empty list. The result holds copies without their slot numbers, so it tells what is there but
// not where.
SlotList GetItemsBetween(const SlotList& slots, int first, int last) {
    SlotList found;
    for (int index = std::max(first, 0); index <= last && index < CountOf(slots); ++index) {
        if (!IsEmpty(slots[index])) {
            found.push_back(slots[index]);
        }
    }
    return found;
}

bool IsBrokenItem(const State::Slot& slot, const Registries& registries) {
    return !IsEmpty(slot) && InventoryUtils::IsBroken(*slot, registries.Items);
}

// Without a backpack only the first PocketSlotsCount pockets remain, so anything beyond them
// refuses. The message id is filled in even when the answer is yes: look at IsAllowed rather than
// comparing the verdict with Allowed.
Verdict CanTakeOffBackpack(IPlayerContainers& playerItems) {
    return {!HasAnyItemsInBlockedSlots(GetPocketsItems(playerItems), 0), CantMoveBackpackWhenHasItemsId};
}

template <class Registry>
std::optional<int> FindCapacity(const Registry& registry, Core::ItemId id) {
    // The item id and the registry's own id share one number. An id without an entry gives no
    // capacity, which the swap checks treat as a refusal.
    const auto* entry = registry.TryGet(typename Registry::Id(id.Value));
    return entry ? std::optional(entry->Capacity) : std::nullopt;
}

Verdict CanDropOnPreset(IPlayerContainers& playerItems, SlotReference source, Core::ItemId itemId,
                        const Registries& registries) {
    const auto preset = GetPresetContainer(playerItems);
    for (const PresetSlot slot : State::PresetSlotUtils::FixedTypeSlots) {
        // The first fixed slot that takes the item decides, and later ones are not looked at. An
        // item that none of them takes, such as one meant only for quick slots, passes without
        // further checks.
        if (preset->GetSlotCapacity(SlotIdOf(slot), itemId) != 0) {
            return CanSetItemToPreset(playerItems, source, SlotIdOf(slot), registries);
        }
    }
    return Allowed;
}

} // namespace

bool CanMoveWeapon(IPlayerContainers& playerItems, SlotReference source, bool isWeaponChangeBlocked,
                   const Configuration::ItemRegistry& items) {
    if (!isWeaponChangeBlocked) {
        return true;
    }
    // Reached only while weapon changes are blocked. An empty source slot is then refused,
    // although it passes when there is no block.
    const State::Slot item = TryGetItem(playerItems, source);
    return !IsEmpty(item) && items.Get(item->Id).Type != ItemType::Weapon;
}

bool CanDeleteItemFromPreset(IPlayerContainers& playerItems, std::uint16_t presetSlotId) {
    switch (presetSlotId) {
    case BeltSlot:
        return !HasAnyItemsInBeltSlots(GetPresetItems(playerItems), 0);
    case BackpackSlot:
        return CanTakeOffBackpack(playerItems).IsAllowed;
    default:
        return true;
    }
}

Verdict CanSetItemFromPreset(IPlayerContainers& playerItems, std::uint16_t presetSlotId, SlotReference target,
                             const Registries& registries) {
    const SlotList& preset = GetPresetItems(playerItems);
    const auto targetContext = playerItems.GetContainer(target.Container);
    // What lies in the target slot would be put on in exchange, so it must not be broken,
    // whichever preset slot the drag started from.
    const State::Slot resident = GetSlot(*targetContext, target.SlotId);
    if (IsBrokenItem(resident, registries)) {
        return RefusedAsBroken;
    }
    if (presetSlotId != BeltSlot && presetSlotId != BackpackSlot) {
        return Allowed;
    }

    const State::Item worn = At(preset, presetSlotId).value_or(State::Item());
    if (IsEmpty(resident) && presetSlotId == BeltSlot) {
        // Without a belt in exchange all quick slots are lost. With three filled ones, the target
        // needs room for three stacks and the belt itself.
        SlotList leaving = GetItemsOutOfBelt(preset, 0);
        leaving.push_back(worn);
        return {IsEnoughSpace(*targetContext, leaving)};
    }
    if (IsEmpty(resident)) {
        // Slots from PocketSlotsCount up are the ones a backpack adds, so the backpack cannot be
        // laid into them as it comes off.
        return target.SlotId >= PocketSlotsCount ? Refused : CanTakeOffBackpack(playerItems);
    }
    const ItemType residentType = registries.Items.Get(resident->Id).Type;
    // From here on the target slot is filled and the drop is a swap: only an item of the same kind
    // may take the place of the belt or backpack.
    if (presetSlotId == BeltSlot) {
        return {residentType == ItemType::Belt &&
                CanSwapBelts(worn.Id, resident->Id, registries.Belts, preset, *targetContext)};
    }
    if (residentType != ItemType::Backpack) {
        return Refused;
    }
    return {CanSwapBackpacks(worn.Id, resident->Id, registries.Backpacks, GetPocketsItems(playerItems)),
            CantMoveBackpackWhenHasItemsId};
}

Verdict CanSetItemToPreset(IPlayerContainers& playerItems, SlotReference source, std::uint16_t targetSlotId,
                           const Registries& registries) {
    // Quick slots are not among the fixed slots and need none of the checks below.
    if (!Contains(State::PresetSlotUtils::FixedTypeSlots, static_cast<PresetSlot>(targetSlotId))) {
        return Allowed;
    }
    const auto sourceContext = playerItems.GetContainer(source.Container);
    const State::Item dropped = GetSlot(*sourceContext, source.SlotId).value_or(State::Item());
    if (IsBrokenItem(dropped, registries)) {
        return RefusedAsBroken;
    }
    if (!sourceContext->CanSetItem()) {
        return Refused;
    }
    const SlotList& preset = GetPresetItems(playerItems);
    const State::Slot& worn = At(preset, targetSlotId);
    if (IsEmpty(worn)) {
        return Allowed;
    }
    // The swap would put it on again, in the slot that the other came from.
    if (source.Container.ContainerType == State::ContainerType::Preset && IsBrokenItem(worn, registries)) {
        return RefusedAsBroken;
    }
    switch (targetSlotId) {
    case BeltSlot:
        // Stacks that the new belt has no slot for go back to the container it came from, so the
        // space is sought in the source.
        return {CanSwapBelts(worn->Id, dropped.Id, registries.Belts, preset, *sourceContext)};
    case BackpackSlot:
        return {CanSwapBackpacks(worn->Id, dropped.Id, registries.Backpacks, GetPocketsItems(playerItems))};
    default:
        return Allowed;
    }
}

Verdict CanSetItemToContainer(IPlayerContainers& playerItems, SlotReference source, ContainerReference target,
                              const Registries& registries) {
    // A default reference names no container, and is refused without looking up the item.
    const State::Slot item = target == ContainerReference() ? std::nullopt : TryGetItem(playerItems, source);
    if (IsEmpty(item)) {
        return Refused;
    }
    const ItemType type = registries.Items.Get(item->Id).Type;
    if (!Contains(std::array{ItemType::Weapon, ItemType::Armor, ItemType::Backpack, ItemType::Belt}, type)) {
        return Allowed;
    }

    const bool isWorn = source.Container.ContainerType == State::ContainerType::Preset;
    if (isWorn && type == ItemType::Belt) {
        if (source.SlotId != BeltSlot) {
            return Allowed;
        }
        const std::optional<std::uint16_t> emptySlot = TryFindEmptySlot(*playerItems.GetContainer(target));
        // The slot found is empty, so this takes the branch without an exchange: all quick-slot
        // stacks and the belt must fit into the target. Without an empty slot the belt has nowhere
        // to go.
        return emptySlot ? CanSetItemFromPreset(playerItems, BeltSlot, {target, *emptySlot}, registries) : Refused;
    }
    if (isWorn && type == ItemType::Backpack) {
        if (source.SlotId != BackpackSlot) {
            return Allowed;
        }
        // Counts the filled pockets that exist without a backpack. One must be free for the
        // backpack itself, and CanTakeOffBackpack then requires all pockets beyond them to be
        // empty.
        const int taken = CountOf(GetItemsBetween(GetPocketsItems(playerItems), 0, PocketSlotsCount - 1));
        return taken < PocketSlotsCount ? CanTakeOffBackpack(playerItems) : Refused;
    }
    return target.ContainerType == State::ContainerType::Preset
               ? CanDropOnPreset(playerItems, source, item->Id, registries)
               : Allowed;
}

bool HasAnyItemsInBlockedSlots(const SlotList& pockets, int backpackCapacity) {
    return !GetItemsBetween(pockets, PocketSlotsCount + backpackCapacity, CountOf(pockets) - 1).empty();
}

bool HasAnyItemsInBeltSlots(const SlotList& presetContainer, int beltCapacity) {
    return !GetItemsOutOfBelt(presetContainer, beltCapacity).empty();
}

// A capacity of 0 returns every filled quick slot; a capacity of 2 skips Pocket1 and the slot
// after it.
SlotList GetItemsOutOfBelt(const SlotList& presetContainer, int capacity) {
    return GetItemsBetween(presetContainer, SlotIdOf(PresetSlot::Pocket1) + capacity, SlotIdOf(PresetSlot::Pocket4));
}

// An equal or larger backpack passes without a look at the pockets. Going from 10 to 5, every
// pocket from index PocketSlotsCount + 5 on must be empty, since nothing is moved out for the
// player.
bool CanSwapBackpacks(Core::ItemId oldBackpackId, Core::ItemId newBackpackId, const BackpackRegistry& backpacks,
                      const SlotList& pocketContainer) {
    const std::optional<int> before = FindCapacity(backpacks, oldBackpackId);
    const std::optional<int> after = FindCapacity(backpacks, newBackpackId);
    return before && after && (*after >= *before || !HasAnyItemsInBlockedSlots(pocketContainer, *after));
}

// Going from 4 quick slots to 2, the stacks beyond the first two must fit into targetContext. They
// are picked by position, so this does not consider that the stacks might be merged within the
// belt, as CanCompressBelt does.
bool CanSwapBelts(Core::ItemId oldBeltId, Core::ItemId newBeltId, const BeltRegistry& belts,
                  const SlotList& presetContainer, State::IContainerUpdateContext& targetContext) {
    const std::optional<int> before = FindCapacity(belts, oldBeltId);
    const std::optional<int> after = FindCapacity(belts, newBeltId);
    return before && after &&
           (*after >= *before || IsEnoughSpace(targetContext, GetItemsOutOfBelt(presetContainer, *after)));
}

} // namespace Orvane::Rules::InventoryPresetContainerExtension
