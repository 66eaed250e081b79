#pragma once

#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "platform/ecs/entity_manager.h"
#include "rules/battle/weapon_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle::AIBehaviourUtils {

inline constexpr float DEFAULT_HAELTH_THRESHOLD = 1;

// A unit that is being given its modules. It has an AIModule buffer, in which each of them is entered.
struct Owner {
    Ecs::EntityManager& Entities;
    Ecs::Entity Unit;
};

// Comes first: the planners refer to it.
Ecs::Entity CreateAggression(Owner owner, float evadeDistance, const Rules::AIPerceptionParameters& perception,
                             Core::UnitPackId packId, const Rules::AIAssistParameters& assist = {});

// Each gives the planner, or null when its parameters switch the behaviour off.
Ecs::Entity TryCreateIdleBehaviour(Owner owner);
Ecs::Entity TryCreateAttackBehaviour(Owner owner, const Rules::AIAttackParameters& attack,
                                     const Rules::WeaponParameters& weapon);
Ecs::Entity TryCreateChaseBehaviour(Owner owner, const Rules::AIChaseParameters& chase,
                                    const Rules::WeaponParameters& weapon);
Ecs::Entity TryCreateFleeBehaviour(Owner owner, const Rules::AIFleeParameters& flee,
                                   const Rules::WeaponParameters& weapon);
Ecs::Entity TryCreateRoamingBehaviour(Owner owner, const Rules::UnitAIRoamingEntry& roaming, const Vector3& home);
Ecs::Entity TryCreateSkillBehaviour(Owner owner, const Rules::AISkillParameter& usage, const Rules::SkillEntry& skill);
Ecs::Entity TryCreateFollowBehaviour(Owner owner, const Rules::AIFollowParameters& follow);
Ecs::Entity TryCreateLootBehaviour(Owner owner, const Rules::AILootingParameters& looting);
Ecs::Entity TryCreateHubRoamingBehaviour(Owner owner, const std::optional<Rules::AIHubRoamingParameters>& errands);

// The chase distance counts even for a unit that does not chase.
float GetEvadeDistance(const Rules::AIChaseParameters& chase, const Rules::AIPerceptionParameters& perception);

constexpr bool IsFinished(const AIActionExecuteCount& executions, std::uint32_t count = 1) {
    return executions.Finished >= count;
}

// False once the list is full and no two neighbours in it are more than 0.1 apart.
bool IsMoving(const Ecs::Buffer<AIMoveData>& samples);

} // namespace Orvane::Battle::AIBehaviourUtils
