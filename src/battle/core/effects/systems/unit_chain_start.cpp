/*
 * Fills the start of a chain from the unit's own components, with the unit as both source and
 * target. No component is optional here, so the unit must carry the four that are read.
 */
#include "battle/core/effects/systems/unit_chain_start.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/teams/team_parameters.h"

namespace Orvane::Battle {

EffectChainStart ChainStartOf(const EntityManager& entities, Entity unit) {
    return {
        .Source = {.Entity = unit,
                   .TeamId = entities.Get<TeamParameters>(unit).TeamId,
                   .PvPMode = entities.Get<PvPMode>(unit).IsActive},
        .Random = entities.Get<IndividualRandomData>(unit).Value,
        .Target = unit,
        .SourcePosition = entities.Get<LocalTransform>(unit).Position,
    };
}

} // namespace Orvane::Battle
