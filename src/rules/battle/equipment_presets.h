#pragma once

#include "core/ids/ids.h"
#include "platform/base/types/fields.h"
#include "state/items/modifiers.h"

// What a player wears, as components of the unit. InventoryUtils builds them from the stored inventory.

namespace Orvane::Rules {

// Empty with an id of 0.
struct ItemSlot {
    Core::ItemId Id;
    std::uint16_t Rank = 0;
    std::uint16_t Rarity = 0;
    State::Modifiers Modifiers;

    bool operator==(const ItemSlot&) const = default;
};

// A missing or broken piece is replaced by that of the default set.
struct ArmorSlot {
    Core::ArmorId Id;
    std::uint16_t Rank = 0;
    std::uint16_t Rarity = 0;
    State::Modifiers Modifiers;

    bool operator==(const ArmorSlot&) const = default;
};

struct ArmorPreset {
    ArmorSlot Helmet;
    ArmorSlot Boots;
    ArmorSlot Pants;
    ArmorSlot Body;

    bool operator==(const ArmorPreset&) const = default;
};

struct AccessoryPreset {
    ItemSlot Belt;
    ItemSlot Amulet;
    ItemSlot Ring1;
    ItemSlot Ring2;

    bool operator==(const AccessoryPreset&) const = default;
};

struct BackpackPreset {
    bool IsHidden = false; // worn, but not drawn
    ItemSlot Backpack;

    bool operator==(const BackpackPreset&) const = default;
};

struct CustomizationPreset {
    Core::UnitCustomizationId HeadId;
    Core::UnitCustomizationId SuitId;
    Core::UnitCustomizationId BackpackId;

    ORVANE_FIELDS(HeadId, SuitId, BackpackId)

    bool operator==(const CustomizationPreset&) const = default;
};

} // namespace Orvane::Rules
