#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/types/fields.h"

namespace Orvane::State {

namespace PlayerInventoryConfig {

// The pockets container holds the pockets and, after them, the slots that a backpack can add.
inline constexpr std::uint16_t PocketSlotsCount = 10;
inline constexpr std::uint16_t BackpackSlotsCount = 20;
inline constexpr std::uint16_t TotalSlotsCount = PocketSlotsCount + BackpackSlotsCount;

inline constexpr std::uint16_t PresetSlotsCount = 15;
inline constexpr std::uint16_t BeltSlotsCount = 4;

} // namespace PlayerInventoryConfig

// The value is the index of the slot in the preset.
enum class PresetSlot : std::uint16_t {
    Head,
    Boots,
    Pants,
    Body,
    Weapon,
    Weapon2,
    Backpack,
    Belt,
    Pocket1,
    Pocket2,
    Pocket3,
    Pocket4,
    Ring1,
    Ring2,
    Amulet,
};
ORVANE_ENUM(PresetSlot, Head, Boots, Pants, Body, Weapon, Weapon2, Backpack, Belt, Pocket1, Pocket2, Pocket3, Pocket4,
            Ring1, Ring2, Amulet)

constexpr std::uint16_t SlotIdOf(PresetSlot slot) {
    return static_cast<std::uint16_t>(slot);
}

namespace PresetSlotUtils {

inline constexpr PresetSlot LastArmorSlot = PresetSlot::Body;

inline constexpr std::array ArmorSortingOrder{PresetSlot::Head, PresetSlot::Body, PresetSlot::Pants, PresetSlot::Boots};

// The slots that decide the kind of their item: all but the pockets of the belt.
inline constexpr std::array FixedTypeSlots{PresetSlot::Head,     PresetSlot::Boots,  PresetSlot::Pants,
                                           PresetSlot::Body,     PresetSlot::Weapon, PresetSlot::Weapon2,
                                           PresetSlot::Backpack, PresetSlot::Belt,   PresetSlot::Ring1,
                                           PresetSlot::Ring2,    PresetSlot::Amulet};

inline std::vector<int> GetBeltSlotsIds() {
    return {SlotIdOf(PresetSlot::Pocket1), SlotIdOf(PresetSlot::Pocket2), SlotIdOf(PresetSlot::Pocket3),
            SlotIdOf(PresetSlot::Pocket4)};
}

inline std::vector<int> GetRingSlotsIds() {
    return {SlotIdOf(PresetSlot::Ring1), SlotIdOf(PresetSlot::Ring2)};
}

} // namespace PresetSlotUtils

} // namespace Orvane::State
