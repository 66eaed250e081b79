#pragma once

#include <span>

#include "battle/core/life/health_change.h"
#include "platform/ecs/component_type.h"
#include "platform/ecs/declarations.h"

namespace Orvane::Battle {
struct HealRequest;
struct MaxHealthParameter;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct UnitEntry;
}

namespace Orvane::Battle::HealthUtils {

const Ecs::Archetype& HealRequestComponents();
Ecs::Archetype CreateHealArchetype(std::span<const Ecs::ComponentType> additionalTypes = {});

// A heal passes through the heal pipeline, which may scale it, before it reaches the target's pending changes.
Ecs::Entity CreateHealRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Ecs::Entity target,
                              float delta, Ecs::Entity source, bool interruptAction, HealthChangeType type,
                              Core::SkillId skillId = {}, bool isCrit = false);
Ecs::Entity CreateHealRequest(Ecs::EntityManager& entities, const Ecs::Archetype& archetype, Ecs::Entity target,
                              float delta, Ecs::Entity source, bool interruptAction, HealthChangeType type,
                              Core::SkillId skillId = {});

void AddHealthChangeRequestToBuffer(Ecs::CommandBuffer& commands, Ecs::Entity target, float delta, Ecs::Entity source,
                                    double endTickTime, bool interruptAction, bool ignoreEnergyShield,
                                    HealthChangeType type, Core::HealthChangeIndicatorId customIndicatorId = {});

// The health after the request, with no regard to the shield.
float GetNewHealth(const HealthChangeRequest& request, float health, const MaxHealthParameter& maxHealth);

// False for all that takes health away.
bool IsHeal(const HealthChangeRequest& request);
bool IsSkill(const HealRequest& request);

// The multiplier scales a unit's health by the number of players.
float GetMaxHealth(const Rules::UnitEntry& unit, float multiplier);

} // namespace Orvane::Battle::HealthUtils
