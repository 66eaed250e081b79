/*
 * Offers the component lists for planners, aggression entities and actions, and one function that
 * creates an action from such a list. Lists are returned by value, so a caller can build one once
 * and pass it to CreateAIAction for many actions.
 */
#pragma once

#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"

// What the entities of an AI are made of.
namespace Orvane::Battle::AISpawnUtils {

Ecs::Archetype AIPlannerArchetype();
Ecs::Archetype AttackPlannerArchetype();
Ecs::Archetype SkillPlannerArchetype();
Ecs::Archetype IdlePlannerArchetype();
Ecs::Archetype ChasePlannerArchetype();
Ecs::Archetype FleePlannerArchetype();
Ecs::Archetype RoamingPlannerArchetype();
Ecs::Archetype FollowPlannerArchetype();
Ecs::Archetype LootPlannerArchetype();
Ecs::Archetype HubRoamingPlannerArchetype();

Ecs::Archetype AIAggressionArchetype();

// The base of the action lists below; CreateAIAction relies on its tags, priority and modifier.
Ecs::Archetype AIActionArchetype();
Ecs::Archetype AttackAIActionArchetype();
Ecs::Archetype SkillAIActionArchetype();
Ecs::Archetype IdleAIActionArchetype();
Ecs::Archetype InteractAIActionArchetype();
// The five lists after this one contain all of it.
Ecs::Archetype MoveAIActionArchetype();
Ecs::Archetype ChaseAIActionArchetype();
Ecs::Archetype FleeAIActionArchetype();
Ecs::Archetype RoamingAIActionArchetype();
Ecs::Archetype FollowAIActionArchetype();
Ecs::Archetype MoveToLootAIActionArchetype();
Ecs::Archetype MoveToInteractableAIActionArchetype();

// An action that is neither selected nor executing.
Ecs::Entity CreateAIAction(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, int priority,
                           float scoreModifier);

} // namespace Orvane::Battle::AISpawnUtils
