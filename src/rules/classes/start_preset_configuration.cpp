/*
 * Flattens the named armor, weapon and accessory fields of a start preset into one array of 15
 * item slots.
 */
#include "rules/classes/start_preset_configuration.h"

namespace Orvane::Rules {

// The order is a contract: CreatePreset expects armor at 0 to 3 and weapons at 4 and 5. Moving a
// line here would pair a slot with the wrong empty marker.
std::array<ItemSlot, 15> StartPresetConfiguration::Enumerate() const {
    // Weapons carry their modifiers along; armor passes only id, rank and rarity, and the
    // remaining slots only an id.
    const auto weapon = [](const WeaponSlot& slot) {
        return ItemSlot{Core::ItemId(slot.Id), slot.Rank, slot.Rarity, slot.Modifiers};
    };
    return {{
        {Core::ItemId(ArmorPreset.Helmet), ArmorPreset.HelmetRank, ArmorPreset.HelmetRarity},
        {Core::ItemId(ArmorPreset.Boots), ArmorPreset.BootsRank, ArmorPreset.BootsRarity},
        {Core::ItemId(ArmorPreset.Pants), ArmorPreset.PantsRank, ArmorPreset.PantsRarity},
        {Core::ItemId(ArmorPreset.Body), ArmorPreset.BodyRank, ArmorPreset.BodyRarity},
        weapon(WeaponPreset.Weapon1),
        weapon(WeaponPreset.Weapon2),
        {Backpack},
        {Belt},
        {QuickSlot1},
        {QuickSlot2},
        {QuickSlot3},
        {QuickSlot4},
        {Ring1},
        {Ring2},
        {Amulet},
    }};
}

} // namespace Orvane::Rules
