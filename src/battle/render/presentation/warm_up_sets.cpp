/*
 * Works out which units, traps, weapons, armour and looks to warm up, from a location's rooms and
 * the player's state. OfLocation reduces every spawner of every room to unit ids and gathers them
 * in ordered sets, so repeats fall together. ArmorOf and CustomizationsOf test the same two ids in
 * opposite ways, so head and suit each yield either armour or a look.
 */
#include "battle/render/presentation/warm_up_sets.h"

#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/locations/location_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/customization_state.h"

namespace Orvane::Battle {

namespace {

void AddSpawner(WarmUpSets& sets, const Rules::UnitSpawnerConfig& spawner,
                const Rules::UnitSpawnerGroupRegistry& groups) {
    // A set unit id wins and the group is not looked up at all. With a default id, all variants of
    // the group are added.
    if (spawner.UnitId != Core::UnitId()) {
        sets.Units.Add(spawner.UnitId);
        return;
    }
    for (const auto& variant : groups.Get(spawner.UnitSpawnerGroupId).UnitVariants) {
        sets.Units.Add(variant.Value);
    }
}

template <class Id>
void AddItem(std::vector<Id>& ids, const State::PlayerInventoryState& inventory, State::PresetSlot slot) {
    // An empty slot adds nothing, so a result may hold fewer ids than the slots that were asked
    // for.
    if (const State::Slot item = State::GetPresetSlot(inventory, slot)) {
        ids.push_back(Id(item->Id.Value));
    }
}

} // namespace

WarmUpSets WarmUpSets::OfLocation(const Rules::LocationEntry& location, const Rules::UnitSpawnerGroupRegistry& groups) {
    WarmUpSets sets;
    for (const Rules::RoomConfig& room : location.Rooms) {
        for (const Rules::UnitSpawnerConfig& spawner : room.Spawners) {
            AddSpawner(sets, spawner, groups);
        }
        for (const Rules::UnitSpawnerConfig& spawner : room.LocalSpawners) {
            AddSpawner(sets, spawner, groups);
        }
        // The flag and the arena data are separate, so both are tested before the data is read.
        if (room.IsArena && room.Arena) {
            for (const Rules::ArenaUnitSpawnerConfig& spawner : room.Arena->Spawners) {
                AddSpawner(sets, spawner.Spawner, groups);
            }
        }
        for (const Rules::TrapSpawnerConfig& trap : room.Traps) {
            sets.Traps.Add(trap.TrapId);
        }
    }
    return sets;
}

std::vector<Core::WeaponId> WarmUpSets::WeaponsOf(const State::PlayerInventoryState& inventory) {
    std::vector<Core::WeaponId> weapons;
    AddItem(weapons, inventory, State::PresetSlot::Weapon);
    AddItem(weapons, inventory, State::PresetSlot::Weapon2);
    return weapons;
}

std::vector<Core::ArmorId> WarmUpSets::ArmorOf(const State::PlayerInventoryState& inventory,
                                               const State::CustomizationState& customization) {
    std::vector<Core::ArmorId> armor;
    if (customization.HeadId == Core::UnitCustomizationId()) {
        AddItem(armor, inventory, State::PresetSlot::Head);
    }
    // One suit look stands in for three pieces: with a suit set and no head look, only the Head
    // slot is read.
    if (customization.SuitId == Core::UnitCustomizationId()) {
        AddItem(armor, inventory, State::PresetSlot::Body);
        AddItem(armor, inventory, State::PresetSlot::Pants);
        AddItem(armor, inventory, State::PresetSlot::Boots);
    }
    return armor;
}

std::vector<Core::UnitCustomizationId> WarmUpSets::CustomizationsOf(const State::CustomizationState& customization) {
    std::vector<Core::UnitCustomizationId> looks;
    if (customization.HeadId != Core::UnitCustomizationId()) {
        looks.push_back(customization.HeadId);
    }
    if (customization.SuitId != Core::UnitCustomizationId()) {
        looks.push_back(customization.SuitId);
    }
    return looks;
}

} // namespace Orvane::Battle
