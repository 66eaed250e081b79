#pragma once

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_request.h"
#include "platform/ecs/command_buffer.h"

namespace Orvane::Battle {

struct DamageNetworkEvent;

// All that the dealer of a hit decides.
struct Hit {
    DamageRequest Request;
    Core::DamageTypeId DamageType;
    Core::SkillId SkillId;
    Battle::HealthChangeType HealthChangeType = HealthChangeType::Damage;
    bool IsCritical = false;
    bool EnableLifegain = false;
    bool IgnoreEvasion = false;
};

namespace DamageUtils {

// What every hit carries.
const Ecs::Archetype& DamageComponents();

// Keep the result in the system: CreateDamageArchetype<SplashDamageTag>().
template <class... Markers>
Ecs::Archetype CreateDamageArchetype() {
    Ecs::Archetype archetype = DamageComponents();
    (archetype.push_back(Ecs::ComponentType::Of<Markers>()), ...);
    return archetype;
}

// The hit gets a generator of its own, for which the dealer's takes one step. Returns the deferred entity.
Ecs::Entity CreateDamageRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, const Hit& hit,
                                IndividualRandomData& random);

// Rebuilds a hit that another member has computed.
Ecs::Entity CreateReceivedDamageRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                                        const DamageNetworkEvent& event, Ecs::Entity target, Ecs::Entity source);

inline bool IsSkill(const DamageInfo& info) {
    return info.SkillId != Core::SkillId();
}

// One draw from the source's generator, against its critical chance less the target's reduction.
bool CalculateCritical(Ecs::EntityManager& entities, Ecs::Entity source, Ecs::Entity target,
                       float critChanceMultiplier);

inline bool CalculateCriticalWithoutTarget(IndividualRandomData& random, float probability) {
    return random.Value.NextFloat() < probability;
}

} // namespace DamageUtils

} // namespace Orvane::Battle
