#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "model/maze/maze_ability_state.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Rolls what the player may choose from after an arena.
class IMazeAbilitiesRollService : public virtual Object {
public:
    // False, with Common, when nothing can be rolled after that arena at the player's opened floor.
    virtual bool TryGetRarityByFloorIndex(int arenaIndex, int openedFloorIndex, Core::RarityType& rarity) = 0;
    // Three different abilities of the rarity, never all of one type.
    virtual MazeAbilitiesRoll GetAbilitiesByRarity(Core::RarityType rarity,
                                                   const std::vector<Core::MazeAbilityId>& currentAbilities) = 0;
};

} // namespace Orvane::Model
