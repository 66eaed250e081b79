#pragma once

#include <optional>

#include "configuration/core/item_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/items/armor_registry.h"
#include "rules/items/armor_set_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::State {
struct PlayerClassState;
struct PlayerPresentationState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassConfigRegistry;
}

// Reads a player's equipment out of the stored inventory, and says what fits where.

namespace Orvane::Rules::InventoryUtils {

bool IsBroken(const State::Item& item, const Configuration::ItemRegistry& items);

// The item of a preset slot, unless it is broken.
State::Slot GetItem(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items,
                    State::PresetSlot slot);
State::Slot GetWeaponItem(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items);
State::Slot GetSecondWeaponItem(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items);
State::Slot GetBackpackItem(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items);
State::Slot GetBeltItem(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items);

// Empty hands without an item.
WeaponSlot GetWeaponSlot(const ItemModifierElementalRegistry& elementals, const State::Slot& item);
WeaponSlot GetWeaponSlot(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items,
                         const ItemModifierElementalRegistry& elementals);
WeaponSlot GetSecondWeaponSlot(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items,
                               const ItemModifierElementalRegistry& elementals);
WeaponPreset GetWeaponPreset(const State::PlayerInventoryState& inventory, const Configuration::ItemRegistry& items,
                             const ItemModifierElementalRegistry& elementals);

// The default piece in place of a missing or broken one.
ArmorSlot GetArmorSlot(const State::Slot& item, Core::ArmorId defaultId, const Configuration::ItemRegistry& items);
ArmorPreset GetPreset(const State::PlayerInventoryState& inventory, const ArmorSetEntry& defaultSet,
                      const Configuration::ItemRegistry& items);

ItemSlot GetItemSlot(const State::Slot& item);
BackpackPreset GetBackpackPreset(const State::PlayerInventoryState& inventory,
                                 const State::PlayerPresentationState& presentation,
                                 const Configuration::ItemRegistry& items);
// Accessories count whether they are broken or not.
AccessoryPreset GetAccessoryPreset(const State::PlayerInventoryState& inventory);

bool IsItemSuitableForPreset(const Configuration::ItemEntry& entry);
bool IsItemSuitableForPockets(const Configuration::ItemEntry& entry);
bool IsItemSuitableForCurrencies(Core::ItemId itemId, const Configuration::ItemRegistry& items);

bool IsSuitableSlotForPreset(State::PresetSlot slot, Core::ItemId itemId, const Configuration::ItemEntry& entry,
                             const ArmorRegistry& armors);
bool IsSuitableSlotForPreset(State::PresetSlot slot, Core::ItemId itemId, const Configuration::ItemRegistry& items,
                             const ArmorRegistry& armors);

// The first slot that takes the item. The quick slots are not searched, so a consumable finds none.
std::optional<State::PresetSlot> TryGetSuitablePresetSlotId(Core::ItemId itemId, const Configuration::ItemEntry& entry,
                                                            const ArmorRegistry& armors);

// The slot of a weapon, a piece of armour, a backpack or a belt; -1 for anything else.
int GetPresetSlotIdForItemId(const Configuration::ItemRegistry& items, Core::ItemId itemId,
                             const ArmorRegistry& armors);

// The class must have opened the slot, and a quick slot must also be among those that the belt gives.
bool IsPresetSlotAvailable(State::PresetSlot slot, int availableQuickSlots, const State::PlayerClassState& classState,
                           const ClassConfigRegistry& classes);

} // namespace Orvane::Rules::InventoryUtils
