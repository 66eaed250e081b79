/*
 * Gives access by index to the five named ability members of MazeAbilitySet. A table of member
 * pointers maps an index to a member, and the indexers, the two element functions and the count
 * all go through it.
 */
#include "rules/battle/maze_ability_set.h"

#include <algorithm>
#include <array>

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Rules {
namespace {

// The order here is the order of the indices.
constexpr std::array Places{&MazeAbilitySet::Ability0, &MazeAbilitySet::Ability1, &MazeAbilitySet::Ability2,
                            &MazeAbilitySet::Ability3, &MazeAbilitySet::Ability4};
// Catches a table that disagrees with MaxAbilities, but not a new member left out of both.
static_assert(Places.size() == MaxAbilities);

auto Place(int index) {
    if (!IsIndexInRange(index, Places.size())) {
        throw ArgumentOutOfRangeException("Index must be from 0 to {0}, but was {1}", MaxAbilities - 1, index);
    }
    return At(Places, index);
}

} // namespace

Core::MazeAbilityId& MazeAbilitySet::operator[](int index) {
    return this->*Place(index);
}

const Core::MazeAbilityId& MazeAbilitySet::operator[](int index) const {
    return this->*Place(index);
}

Core::MazeAbilityId& MazeAbilityExtensions::ElementAt(MazeAbilitySet& set, int index) {
    return set[index];
}

const Core::MazeAbilityId& MazeAbilityExtensions::ElementAsReadonly(const MazeAbilitySet& set, int index) {
    return set[index];
}

int MazeAbilityExtensions::CountAbilities(const MazeAbilitySet& set) {
    // Counts the non-zero places wherever they stand: {7, 0, 9, 0, 0} gives 2.
    return static_cast<int>(std::ranges::count_if(Places, [&](auto place) { return (set.*place).Value != 0; }));
}

} // namespace Orvane::Rules
