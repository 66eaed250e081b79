#pragma once

#include "rules/items/capacity_registries.h"
#include "rules/items/player_containers.h"

// What may go into and out of the preset, beyond what its slots take: nothing broken is put on, and no backpack or belt
// comes off unless its content has somewhere to go. The checks change nothing.
namespace Orvane::Rules::InventoryPresetContainerExtension {

inline constexpr Core::UILocalizationId CantMoveBackpackWhenHasItemsId{496014783};
inline constexpr Core::UILocalizationId CantEquipBrokenItemId{791695874};

struct Registries {
    const Configuration::ItemRegistry& Items;
    const BackpackRegistry& Backpacks;
    const BeltRegistry& Belts;
};

struct Verdict {
    bool IsAllowed = false;
    Core::UILocalizationId MessageId; // the hint for a refusal, if it has one

    explicit operator bool() const { return IsAllowed; }
    bool operator==(const Verdict&) const = default;
};

// Whether the item may leave its slot; a weapon may not while the battle blocks a change of weapons.
bool CanMoveWeapon(IPlayerContainers& playerItems, State::SlotReference source, bool isWeaponChangeBlocked,
                   const Configuration::ItemRegistry& items);
bool CanDeleteItemFromPreset(IPlayerContainers& playerItems, std::uint16_t presetSlotId);

// A drop from the preset onto a slot, onto a slot of the preset, and onto a container as a whole.
Verdict CanSetItemFromPreset(IPlayerContainers& playerItems, std::uint16_t presetSlotId, State::SlotReference target,
                             const Registries& registries);
Verdict CanSetItemToPreset(IPlayerContainers& playerItems, State::SlotReference source, std::uint16_t targetSlotId,
                           const Registries& registries);
Verdict CanSetItemToContainer(IPlayerContainers& playerItems, State::SlotReference source,
                              State::ContainerReference target, const Registries& registries);

// These look at the slots that a backpack or a belt of that capacity would not give.
bool HasAnyItemsInBlockedSlots(const State::SlotList& pockets, int backpackCapacity);
bool HasAnyItemsInBeltSlots(const State::SlotList& presetContainer, int beltCapacity);
State::SlotList GetItemsOutOfBelt(const State::SlotList& presetContainer, int capacity);

// Both are false for an item that is not one of the kind.
bool CanSwapBackpacks(Core::ItemId oldBackpackId, Core::ItemId newBackpackId, const BackpackRegistry& backpacks,
                      const State::SlotList& pocketContainer);
bool CanSwapBelts(Core::ItemId oldBeltId, Core::ItemId newBeltId, const BeltRegistry& belts,
                  const State::SlotList& presetContainer, State::IContainerUpdateContext& targetContext);

} // namespace Orvane::Rules::InventoryPresetContainerExtension
