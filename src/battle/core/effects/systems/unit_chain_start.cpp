#include "battle/core/effects/systems/unit_chain_start.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/teams/team_parameters.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

EffectChainStart ChainStartOf(const EntityManager& entities, Entity unit) {
    return {
        .Source = {.Entity = unit, .TeamId = entities.Get<TeamParameters>(unit).TeamId, .PvPMode = entities.Get<PvPMode>(unit).IsActive},
        .Random = entities.Get<IndividualRandomData>(unit).Value,
        .Target = unit,
        .SourcePosition = entities.Get<LocalTransform>(unit).Position,
    };
}

Rules::WeaponType ActiveWeaponTypeOf(const EntityManager& entities, Entity unit) {
    const Buffer<WeaponParameters>& weapons = entities.Get<WeaponParameters>(unit);
    const int slot = entities.Get<Rules::WeaponPresetIndex>(unit).Value;
    return slot < weapons.Count() ? weapons[slot].WeaponType : Rules::WeaponType{};
}

} // namespace Orvane::Battle
