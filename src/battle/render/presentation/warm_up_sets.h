#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Rules {
struct LocationEntry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct CustomizationState;
} // namespace Orvane::State

namespace Orvane::Battle {

// What the warm-up of a location collects: each unit and trap once, and the player's gear.
struct WarmUpSets {
    OrderedSet<Core::UnitId> Units;
    OrderedSet<Core::TrapId> Traps;

    // Throws for a spawner group that the registry does not have.
    static WarmUpSets OfLocation(const Rules::LocationEntry& location, const Rules::UnitSpawnerGroupRegistry& groups);

    // The first weapon, then the second, where the preset holds them.
    static std::vector<Core::WeaponId> WeaponsOf(const State::PlayerInventoryState& inventory);
    // The armour that the player's looks do not cover.
    static std::vector<Core::ArmorId> ArmorOf(const State::PlayerInventoryState& inventory,
                                              const State::CustomizationState& customization);
    // The head and suit looks; the backpack is not preloaded.
    static std::vector<Core::UnitCustomizationId> CustomizationsOf(const State::CustomizationState& customization);
};

} // namespace Orvane::Battle
