#pragma once

#include "core/declarations.h"
#include "core/ids/ids.h"
#include "rules/classes/start_preset_configuration.h"
#include "state/items/item.h"

namespace Orvane::State {
struct PlayerClassState;
}

namespace Orvane::Rules {

struct ArmorSetEntry;
struct ArmorSetRegistry;
struct ClassConfigRegistry;
struct ClassEntry;

// What turns a new player into one with a class, and gives a player the start inventory of their class.
namespace PlayerInitializationUtils {

bool IsInitialized(const State::PlayerClassState* state);

// Selects the class, opens it and selects its first three start skills.
void InitializePlayerClass(IStore& store, Core::ClassId classId, const ClassConfigRegistry& classes);

// Fills the pockets and the preset from the class's configuration.
void InitializePlayerStartInventory(IStore& store, Core::ClassId classId, const ArmorSetRegistry& armorSets,
                                    const ClassConfigRegistry& classes);

// As many slots as the pockets hold, the first ones with the class's start items.
State::SlotList CreatePockets(const ClassEntry& classEntry);
// One slot for each slot of the preset; a naked piece, empty hands or an id of 0 leaves it empty.
State::SlotList CreatePreset(const StartPresetConfiguration& startPreset, const ArmorSetEntry& defaultSet);
State::SlotList CreateEmptySlots(int capacity);

} // namespace PlayerInitializationUtils
} // namespace Orvane::Rules
