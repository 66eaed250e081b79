/*
 * Reads a unit's components to find the weapon that its preset index selects, and packs that
 * weapon's type with the unit's position, team and PvP flag into the source of an effect.
 */
#include "battle/core/weapons/weapon_in_hand.h"

#include "battle/core/teams/team_parameters.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

// Value is a position in the unit's buffer of WeaponParameters, so 0 picks the first, and it must
// stay below the buffer's count.
const WeaponParameters& WeaponInHand(const Ecs::EntityManager& entities, Ecs::Entity unit) {
    return entities.Get<WeaponParameters>(unit)[entities.Get<Rules::WeaponPresetIndex>(unit).Value];
}

EffectSource EffectSourceOf(const Ecs::EntityManager& entities, Ecs::Entity unit, float damageMultiplier,
                            Core::SkillId skill) {
    return {
        .Entity = unit,
        .Position = entities.Get<Ecs::LocalTransform>(unit).Position,
        .TeamId = entities.Get<TeamParameters>(unit).TeamId,
        .PvPMode = entities.Get<PvPMode>(unit).IsActive,
        .DamageMultiplier = damageMultiplier,
        .SkillId = skill,
        .WeaponType = WeaponInHand(entities, unit).WeaponType,
    };
}

} // namespace Orvane::Battle
