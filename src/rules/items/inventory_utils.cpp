/*
 * Reads a player's worn items into the weapon, armor, backpack and accessory presets, and tells
 * which slots an item may go to. For weapons, armor and the backpack a broken item counts as
 * absent, so empty hands, the default armor or no backpack takes its place. Accessories are copied
 * without that test. The slot rules compare the item's configured type with the type a slot takes,
 * and armor must also match its own slot.
 */
#include "rules/items/inventory_utils.h"

#include <array>

#include "platform/base/collections/list.h"
#include "rules/classes/class_utils.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/item_modifier_utils.h"
#include "state/player/player_presentation_state.h"

namespace Orvane::Rules::InventoryUtils {
namespace {

using Configuration::ItemEntry;
using Configuration::ItemRegistry;
using Configuration::ItemType;
using State::PlayerInventoryState;
using State::PresetSlot;
using State::Slot;

// An item with id 0 has no configuration to look up: it is a vacant slot.
bool IsUsable(const Slot& item, const ItemRegistry& items) {
    // The order matters: IsBroken looks up the item's configuration, which a vacant slot does not
    // have.
    return !State::IsEmpty(item) && !IsBroken(*item, items);
}

// Slots not listed here, the quick slots among them, take consumables.
ItemType TypeOfSlot(PresetSlot slot) {
    switch (slot) {
    case PresetSlot::Head:
    case PresetSlot::Boots:
    case PresetSlot::Pants:
    case PresetSlot::Body:
        return ItemType::Armor;
    case PresetSlot::Weapon:
    case PresetSlot::Weapon2:
        return ItemType::Weapon;
    case PresetSlot::Backpack:
        return ItemType::Backpack;
    case PresetSlot::Belt:
        return ItemType::Belt;
    case PresetSlot::Ring1:
    case PresetSlot::Ring2:
        return ItemType::Ring;
    case PresetSlot::Amulet:
        return ItemType::Amulet;
    default:
        return ItemType::Consumable;
    }
}

PresetSlot SlotOfArmor(Core::ItemId itemId, const ArmorRegistry& armors) {
    return armors.Get(Core::ArmorId(itemId.Value)).Slot;
}

} // namespace

// Looks up the configuration with Get, so the item must not be a vacant one; callers with a slot
// test that first.
bool IsBroken(const State::Item& item, const ItemRegistry& items) {
    return ItemDurabilityUtils::IsBroken(item, items.Get(item.Id));
}

// A broken item stays in the inventory but is reported as an empty slot.
Slot GetItem(const PlayerInventoryState& inventory, const ItemRegistry& items, PresetSlot slot) {
    const Slot item = GetPresetSlot(inventory, slot);
    return IsUsable(item, items) ? item : std::nullopt;
}

Slot GetWeaponItem(const PlayerInventoryState& inventory, const ItemRegistry& items) {
    return GetItem(inventory, items, PresetSlot::Weapon);
}

Slot GetSecondWeaponItem(const PlayerInventoryState& inventory, const ItemRegistry& items) {
    return GetItem(inventory, items, PresetSlot::Weapon2);
}

Slot GetBackpackItem(const PlayerInventoryState& inventory, const ItemRegistry& items) {
    return GetItem(inventory, items, PresetSlot::Backpack);
}

Slot GetBeltItem(const PlayerInventoryState& inventory, const ItemRegistry& items) {
    return GetItem(inventory, items, PresetSlot::Belt);
}

// Tests only for an empty slot, not for a broken weapon. The overloads that take an inventory
// filter broken ones out beforehand through GetItem.
WeaponSlot GetWeaponSlot(const ItemModifierElementalRegistry& elementals, const Slot& item) {
    if (State::IsEmpty(item)) {
        return WeaponIdUtils::EmptyHandsWeaponSlot;
    }
    return {Core::WeaponId(item->Id.Value), item->Rank, item->Rarity,
            ItemModifierUtils::GetElementalId(item, elementals), item->Modifiers};
}

WeaponSlot GetWeaponSlot(const PlayerInventoryState& inventory, const ItemRegistry& items,
                         const ItemModifierElementalRegistry& elementals) {
    return GetWeaponSlot(elementals, GetWeaponItem(inventory, items));
}

WeaponSlot GetSecondWeaponSlot(const PlayerInventoryState& inventory, const ItemRegistry& items,
                               const ItemModifierElementalRegistry& elementals) {
    return GetWeaponSlot(elementals, GetSecondWeaponItem(inventory, items));
}

WeaponPreset GetWeaponPreset(const PlayerInventoryState& inventory, const ItemRegistry& items,
                             const ItemModifierElementalRegistry& elementals) {
    return {GetWeaponSlot(inventory, items, elementals), GetSecondWeaponSlot(inventory, items, elementals)};
}

// For an empty slot or a broken piece only the default id is set; rank, rarity and modifiers keep
// their default values instead of coming from the broken piece.
ArmorSlot GetArmorSlot(const Slot& item, Core::ArmorId defaultId, const ItemRegistry& items) {
    if (!IsUsable(item, items)) {
        return {.Id = defaultId};
    }
    return {Core::ArmorId(item->Id.Value), item->Rank, item->Rarity, item->Modifiers};
}

// Each slot falls back on its own piece of the default set, so worn and default pieces can be
// mixed.
ArmorPreset GetPreset(const PlayerInventoryState& inventory, const ArmorSetEntry& defaultSet,
                      const ItemRegistry& items) {
    return {
        .Helmet = GetArmorSlot(GetPresetSlot(inventory, PresetSlot::Head), defaultSet.Helmet, items),
        .Boots = GetArmorSlot(GetPresetSlot(inventory, PresetSlot::Boots), defaultSet.Boots, items),
        .Pants = GetArmorSlot(GetPresetSlot(inventory, PresetSlot::Pants), defaultSet.Pants, items),
        .Body = GetArmorSlot(GetPresetSlot(inventory, PresetSlot::Body), defaultSet.Body, items),
    };
}

ItemSlot GetItemSlot(const Slot& item) {
    return item ? ItemSlot{item->Id, item->Rank, item->Rarity, item->Modifiers} : ItemSlot{};
}

BackpackPreset GetBackpackPreset(const PlayerInventoryState& inventory,
                                 const State::PlayerPresentationState& presentation, const ItemRegistry& items) {
    const Slot backpack = GetBackpackItem(inventory, items);
    // The hidden flag is passed on only with a usable backpack; otherwise the whole preset is the
    // default one.
    return backpack ? BackpackPreset{presentation.IsBackpackHidden, GetItemSlot(backpack)} : BackpackPreset{};
}

// Takes no item registry and so cannot tell broken items: a broken belt still appears here, while
// GetBeltItem reports none.
AccessoryPreset GetAccessoryPreset(const PlayerInventoryState& inventory) {
    return {
        .Belt = GetItemSlot(GetPresetSlot(inventory, PresetSlot::Belt)),
        .Amulet = GetItemSlot(GetPresetSlot(inventory, PresetSlot::Amulet)),
        .Ring1 = GetItemSlot(GetPresetSlot(inventory, PresetSlot::Ring1)),
        .Ring2 = GetItemSlot(GetPresetSlot(inventory, PresetSlot::Ring2)),
    };
}

bool IsItemSuitableForPreset(const ItemEntry& entry) {
    using enum ItemType;
    return Contains(std::array{Weapon, Armor, Backpack, Belt, Consumable, Ring, Amulet}, entry.Type);
}

// Everything that fits the preset also fits the pockets, which take resources and tools as well.
// Currency fits neither.
bool IsItemSuitableForPockets(const ItemEntry& entry) {
    return IsItemSuitableForPreset(entry) || entry.Type == ItemType::Resource || entry.Type == ItemType::Tool;
}

bool IsItemSuitableForCurrencies(Core::ItemId itemId, const ItemRegistry& items) {
    return items.Get(itemId).Type == ItemType::Currency;
}

bool IsSuitableSlotForPreset(PresetSlot slot, Core::ItemId itemId, const ItemEntry& entry,
                             const ArmorRegistry& armors) {
    // For armor the type alone is not enough: boots and a helmet are both Armor, and the armor
    // registry tells which slot each belongs to. It is asked only once the type matches, as other
    // items are not looked up there.
    return entry.Type == TypeOfSlot(slot) && (entry.Type != ItemType::Armor || SlotOfArmor(itemId, armors) == slot);
}

bool IsSuitableSlotForPreset(PresetSlot slot, Core::ItemId itemId, const ItemRegistry& items,
                             const ArmorRegistry& armors) {
    return IsSuitableSlotForPreset(slot, itemId, items.Get(itemId), armors);
}

std::optional<PresetSlot> TryGetSuitablePresetSlotId(Core::ItemId itemId, const ItemEntry& entry,
                                                     const ArmorRegistry& armors) {
    // The order of FixedTypeSlots decides where two slots take the same type, as with the two
    // weapon or the two ring slots. Whether the slot is already filled plays no part.
    for (const PresetSlot slot : State::PresetSlotUtils::FixedTypeSlots) {
        if (IsSuitableSlotForPreset(slot, itemId, entry, armors)) {
            return slot;
        }
    }
    return std::nullopt;
}

// Returns an int so that -1 can mean no slot. Weapons get the first weapon slot, never Weapon2,
// and rings, amulets and consumables get -1, unlike in TryGetSuitablePresetSlotId.
int GetPresetSlotIdForItemId(const ItemRegistry& items, Core::ItemId itemId, const ArmorRegistry& armors) {
    switch (items.Get(itemId).Type) {
    case ItemType::Weapon:
        return SlotIdOf(PresetSlot::Weapon);
    case ItemType::Armor:
        return SlotIdOf(SlotOfArmor(itemId, armors));
    case ItemType::Backpack:
        return SlotIdOf(PresetSlot::Backpack);
    case ItemType::Belt:
        return SlotIdOf(PresetSlot::Belt);
    default:
        return -1;
    }
}

bool IsPresetSlotAvailable(PresetSlot slot, int availableQuickSlots, const State::PlayerClassState& classState,
                           const ClassConfigRegistry& classes) {
    const bool isQuickSlot = slot >= PresetSlot::Pocket1 && slot <= PresetSlot::Pocket4;
    // Counts from Pocket1 as 0: with 2 available quick slots, offsets 0 and 1 pass and offset 2 is
    // beyond the belt. Other slots ignore the count and depend on the class alone.
    const bool isBeyondBelt = isQuickSlot && SlotIdOf(slot) - SlotIdOf(PresetSlot::Pocket1) >= availableQuickSlots;
    return ClassUtils::IsPresetSlotAvailable(classState, classes, slot) && !isBeyondBelt;
}

} // namespace Orvane::Rules::InventoryUtils
