/*
 * Keeps the abilities of a maze run and the choice that is pending. A roll event stores three
 * candidates and opens the choice, a selection closes it and appends the chosen ability, a change
 * swaps one already held, and a reset empties the run.
 */
#pragma once

#include <array>
#include <vector>

#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "core/store/event_source.h"
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Model {

// The three abilities that the player may choose from.
struct MazeAbilitiesRoll {
    Core::MazeAbilityId First;
    Core::MazeAbilityId Second;
    Core::MazeAbilityId Third;

    Core::MazeAbilityId operator[](int index) const {
        const std::array choices{First, Second, Third};
        // Index 3 throws with the text "from 0 to 2, but was 3", before the array is read.
        if (!IsIndexInRange(index, choices.size())) {
            throw ArgumentOutOfRangeException("Index must be from 0 to {0}, but was {1}", choices.size() - 1, index);
        }
        return At(choices, index);
    }

    bool operator==(const MazeAbilitiesRoll&) const = default;
};

// The abilities of the current floor run.
struct MazeAbilityState final : IMutableState {
    // Check this before reading the roll: a selection clears the flag but leaves the rolled
    // abilities in place.
    bool CanTakeAbility = false; // a roll waits for the player's choice
    Core::RarityType RolledRarity{};
    MazeAbilitiesRoll RolledAbilities;
    int AvailableAbilities = 0; // the rolls made so far
    std::vector<Core::MazeAbilityId> CurrentAbilities;
};

struct MazeAbilityRolledEvent : EventSource<MazeAbilityState> {
    Core::RarityType Rarity{};
    MazeAbilitiesRoll Abilities;

    void ApplyTo(MazeAbilityState& state) const {
        state.CanTakeAbility = true;
        state.RolledRarity = Rarity;
        state.RolledAbilities = Abilities;
        // Selections don't lower this: after two rolls and one selection it is 2, with one ability
        // added.
        ++state.AvailableAbilities;
    }
};

struct MazeAbilitySelected : EventSource<MazeAbilityState> {
    Core::MazeAbilityId Ability;

    void ApplyTo(MazeAbilityState& state) const {
        state.CanTakeAbility = false;
        // Appending keeps the positions of earlier abilities, which MazeAbilityChangedEvent uses
        // as its index.
        state.CurrentAbilities.push_back(Ability);
    }
};

struct MazeAbilityChangedEvent : EventSource<MazeAbilityState> {
    int Index = 0;
    Core::MazeAbilityId MazeAbilityId;

    // Replaces in place, so count and order stay; with two abilities held, the index must be 0 or
    // 1.
    void ApplyTo(MazeAbilityState& state) const { At(state.CurrentAbilities, Index) = MazeAbilityId; }
};

// The rarity of the last roll stays.
struct MazeAbilityStateResetEvent : EventSource<MazeAbilityState> {
    void ApplyTo(MazeAbilityState& state) const {
        state.CanTakeAbility = false;
        state.RolledAbilities = {};
        state.AvailableAbilities = 0;
        state.CurrentAbilities.clear();
    }
};

} // namespace Orvane::Model
