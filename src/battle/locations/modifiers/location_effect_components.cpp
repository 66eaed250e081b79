/*
 * Records the entity that stands as the source of the location's effects, with its replication,
 * life cycle and multiplier components in place from the start.
 */
#include "battle/locations/modifiers/location_effect_components.h"

#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

Ecs::Entity LocationEffectSourceUtils::CreateLocationEffectSource(Ecs::CommandBuffer& commands) {
    // Damage and healing read their multipliers from the source of a chain.
    const Ecs::Entity source = commands.CreateEntity(
        Ecs::ArchetypeOf<LocationEffectSource, BattleObjectId, Ecs::LocalTransform, LifeCycleState,
                         AttackDamageMultiplierParameter, OutgoingHealMultiplierParameter,
                         MeleeDamageMultiplierParameter, RangeDamageMultiplierParameter,
                         EnergyDamageMultiplierParameter, SkillPowerMultiplierParameter, Core::LocationModifierId,
                         LocationModifierAstralDebuffBufferElement>());
    // A multiplier of 1 leaves skill power as it is. The other multipliers keep the defaults of
    // their types.
    SkillPowerMultiplierParameter skillPower;
    skillPower.Value = 1;
    commands.Set(source, skillPower);
    commands.SetName(source, "LocationEffectSource");
    // The entity is only recorded so far: the caller can add to it through the same commands, but
    // cannot read it from the world until they are played back.
    return source;
}

} // namespace Orvane::Battle
