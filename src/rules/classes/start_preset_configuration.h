#pragma once

#include <array>

#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Rules {

struct ArmorSlots {
    Core::ArmorId Helmet;
    std::uint16_t HelmetRank = 0;
    std::uint16_t HelmetRarity = 0;
    Core::ArmorId Boots;
    std::uint16_t BootsRank = 0;
    std::uint16_t BootsRarity = 0;
    Core::ArmorId Pants;
    std::uint16_t PantsRank = 0;
    std::uint16_t PantsRarity = 0;
    Core::ArmorId Body;
    std::uint16_t BodyRank = 0;
    std::uint16_t BodyRarity = 0;

    ORVANE_FIELDS(Helmet, HelmetRank, HelmetRarity, Boots, BootsRank, BootsRarity, Pants, PantsRank, PantsRarity, Body,
                  BodyRank, BodyRarity)
};

// The equipment a class starts with. A slot starts empty with an id of 0, a naked piece or empty hands.
struct StartPresetConfiguration {
    ArmorSlots ArmorPreset;
    Rules::WeaponPreset WeaponPreset;
    Core::ItemId Backpack;
    Core::ItemId Belt;
    Core::ItemId QuickSlot1;
    Core::ItemId QuickSlot2;
    Core::ItemId QuickSlot3;
    Core::ItemId QuickSlot4;
    Core::ItemId Ring1;
    Core::ItemId Ring2;
    Core::ItemId Amulet;

    ORVANE_FIELDS(ArmorPreset, WeaponPreset, Backpack, Belt, QuickSlot1, QuickSlot2, QuickSlot3, QuickSlot4, Ring1,
                  Ring2, Amulet)

    // Indexed by PresetSlot.
    std::array<ItemSlot, 15> Enumerate() const;
};

} // namespace Orvane::Rules
