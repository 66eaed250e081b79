#pragma once

#include "core/ids/ids.h"

namespace Orvane::Rules {

// The abilities a player has won in the maze. They fill the places from the first on; 0 is an empty place.
struct MazeAbilitySet {
    Core::MazeAbilityId Ability0;
    Core::MazeAbilityId Ability1;
    Core::MazeAbilityId Ability2;
    Core::MazeAbilityId Ability3;
    Core::MazeAbilityId Ability4;

    Core::MazeAbilityId& operator[](int index);
    const Core::MazeAbilityId& operator[](int index) const;

    bool operator==(const MazeAbilitySet&) const = default;
};

inline namespace MazeAbilityExtensions {

inline constexpr int MaxAbilities = 5;

// Both throw ArgumentOutOfRangeException for a place that does not exist, as the indexer does.
Core::MazeAbilityId& ElementAt(MazeAbilitySet& set, int index);
const Core::MazeAbilityId& ElementAsReadonly(const MazeAbilitySet& set, int index);

int CountAbilities(const MazeAbilitySet& set);

} // namespace MazeAbilityExtensions

} // namespace Orvane::Rules
