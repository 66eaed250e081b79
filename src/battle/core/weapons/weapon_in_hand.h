#pragma once

#include "battle/core/effects/effect_source.h"
#include "battle/core/parameters/weapon_parameters.h"

namespace Orvane::Ecs {
class EntityManager;
}

namespace Orvane::Battle {

// The parameters of the unit's active slot.
const WeaponParameters& WeaponInHand(const Ecs::EntityManager& entities, Ecs::Entity unit);

// The unit as the origin of a chain: its place, its side and the kind of weapon it holds.
EffectSource EffectSourceOf(const Ecs::EntityManager& entities, Ecs::Entity unit, float damageMultiplier,
                            Core::SkillId skill = {});

} // namespace Orvane::Battle
