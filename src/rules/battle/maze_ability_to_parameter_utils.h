#pragma once

#include <span>

#include "rules/battle/battle_parameters.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/battle/maze_ability_set.h"

// What maze abilities add to one parameter. PERCENT changes are fractions of the start value in `base`.
namespace Orvane::Rules::MazeAbilityToParameterUtils {

// Throws KeyNotFoundException for a modifier that is not configured.
float GetModifiersParameterValue(std::span<const Core::MazeAbilityModifierId> modifiers,
                                 const MazeAbilityParameterRegistry& registry, UnitParameterType type,
                                 const BattleParameters& base);

// An ability that is not configured adds nothing.
float CalculateAddedByAbilitiesValueJobs(UnitParameterType type, const BattleParameters& base,
                                         const MazeAbilitySet& set, const MazeAbilityRegistry& abilities,
                                         const MazeAbilityParameterRegistry& modifiers);

} // namespace Orvane::Rules::MazeAbilityToParameterUtils
