/*
 * Names the components that make up each kind of AI entity, and turns such a list into an action.
 * The lists are layered: planners extend one base, actions another, and the moving actions extend
 * the move list, which itself extends the action base. A component added to a base therefore
 * reaches every list built on it. The functions keep no state between calls, and only
 * CreateAIAction records any work, in the command buffer that it is given.
 */
#include "battle/core/ai/model/ai_spawn_utils.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/parameters/weapon_parameters.h"

namespace Orvane::Battle::AISpawnUtils {
namespace {

// Works on its own copy of the base and appends the types in the order written.
// Extend<AIIdlePlannerTag> on the two entries of the planner base gives three. It does not look
// for a type that the base already holds.
template <class... Components>
Ecs::Archetype Extend(Ecs::Archetype base) {
    (base.push_back(Ecs::ComponentType::Of<Components>()), ...);
    return base;
}

} // namespace

Ecs::Archetype AIPlannerArchetype() {
    return Ecs::ArchetypeOf<AIActionReference, AIUnitReference>();
}

Ecs::Archetype AttackPlannerArchetype() {
    return Extend<AIAttackPlannerTag, IndividualRandomData, RandomLimit, WeaponParameters, AIAggressionReference>(
        AIPlannerArchetype());
}

// The two delays are kept here and not on the skill's action, which reaches them through its
// AIPlannerReference.
Ecs::Archetype SkillPlannerArchetype() {
    return Extend<AISkillPlannerTag, IndividualRandomData, AIAggressionReference, SkillSettings, AISkillPriority,
                  AISkillAttacksDelay, AISkillTimeDelay>(AIPlannerArchetype());
}

Ecs::Archetype IdlePlannerArchetype() {
    return Extend<AIIdlePlannerTag>(AIPlannerArchetype());
}

Ecs::Archetype ChasePlannerArchetype() {
    return Extend<AIChasePlannerTag, ChaseSettings, AIAggressionReference>(AIPlannerArchetype());
}

// AIFleeDelay belongs to the planner, so the attack count of the last flight does not depend on
// any one action entity.
Ecs::Archetype FleePlannerArchetype() {
    return Extend<AIFleePlannerTag, FleeSettings, AIAggressionReference, AIFleeDelay>(AIPlannerArchetype());
}

Ecs::Archetype RoamingPlannerArchetype() {
    return Extend<AIRoamingPlannerTag, RoamingSettings, AIAggressionReference, InitialPosition>(AIPlannerArchetype());
}

Ecs::Archetype FollowPlannerArchetype() {
    return Extend<AIFollowPlannerTag, FollowSettings, FollowPointBufferElement, FollowTarget, IndividualRandomData,
                  AIAggressionReference>(AIPlannerArchetype());
}

Ecs::Archetype LootPlannerArchetype() {
    return Extend<AILootPlannerTag, LootingSettings, LootedPoints>(AIPlannerArchetype());
}

Ecs::Archetype HubRoamingPlannerArchetype() {
    return Extend<AIHubRoamingPlannerTag, AIHubRoamingSettings, AIHubRoamingTarget, IndividualRandomData>(
        AIPlannerArchetype());
}

// Does not build on the planner base, as it has no actions of its own. AIAssistAttack is in the
// list for every unit, so its enabled bit, not its presence, tells which of them assist.
Ecs::Archetype AIAggressionArchetype() {
    return Ecs::ArchetypeOf<AggressionBufferElement, AIEvadeDistance, AIAggressionLimits, PerceptionSettings,
                            PerceptedTargetBufferElement, VisibleTargetBufferElement, AIUnitReference, AIAssistAttack,
                            Core::UnitPackId>();
}

Ecs::Archetype AIActionArchetype() {
    return Ecs::ArchetypeOf<AIUnitReference, AIAxisScore, AIActionScore, AIActionScoreModifier, AIActionPriority,
                            AISelectedActionTag, AIExecutingActionTag, AIActionExecuteCount>();
}

// The reach is a component of its own here, while a skill action has its distance limits in
// SkillSettings.
Ecs::Archetype AttackAIActionArchetype() {
    return Extend<AttackAIActionTag, AIActionTarget, AIDistanceParameter, DistanceToTarget, AIAggressionReference>(
        AIActionArchetype());
}

Ecs::Archetype SkillAIActionArchetype() {
    return Extend<SkillAIActionTag, AIActionTarget, DistanceToTarget, SkillSettings, AIPlannerReference>(
        AIActionArchetype());
}

Ecs::Archetype IdleAIActionArchetype() {
    return Extend<IdleAIActionTag>(AIActionArchetype());
}

Ecs::Archetype InteractAIActionArchetype() {
    return Extend<InteractAIActionTag, AIActionTarget, DistanceToTarget, InteractionDistance, AIDelay,
                  AIPlannerReference, Core::InteractionId, AIActionTimeParameters>(AIActionArchetype());
}

// The actions built on this share MoveAIActionTag and get no tag of their own. Most are told apart
// by their settings component, such as ChaseSettings or FleeSettings.
Ecs::Archetype MoveAIActionArchetype() {
    return Extend<MoveAIActionTag, AIMovePoint, AIMoveData>(AIActionArchetype());
}

Ecs::Archetype ChaseAIActionArchetype() {
    return Extend<ChaseSettings, AIActionTarget, DistanceToTarget, AIAggressionReference>(MoveAIActionArchetype());
}

Ecs::Archetype FleeAIActionArchetype() {
    return Extend<FleeSettings, IndividualRandomData, AIActionTarget, DistanceToTarget, AIPlannerReference>(
        MoveAIActionArchetype());
}

Ecs::Archetype RoamingAIActionArchetype() {
    return Extend<RoamingSettings, IndividualRandomData, AIRoamingDelay, AIAggressionReference, InitialPosition>(
        MoveAIActionArchetype());
}

Ecs::Archetype FollowAIActionArchetype() {
    return Extend<AIActionTarget, DistanceToTarget, FollowSettings, AIAggressionReference>(MoveAIActionArchetype());
}

Ecs::Archetype MoveToLootAIActionArchetype() {
    return Extend<AIActionTarget, DistanceToTarget, LootingSettings>(MoveAIActionArchetype());
}

// All of these components are in the chase, flee, follow and loot lists too, so a match on them
// alone also finds those actions.
Ecs::Archetype MoveToInteractableAIActionArchetype() {
    return Extend<AIActionTarget, DistanceToTarget>(MoveAIActionArchetype());
}

// The archetype must include AIActionArchetype, since both tags, the priority and the modifier are
// written here. Unit, target and settings are left to the caller. Swapped numbers would still
// compile: Idle's modifier of 0.2 would become priority 0.
Ecs::Entity CreateAIAction(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, int priority,
                           float scoreModifier) {
    const Ecs::Entity action = commands.CreateEntity(archetype);
    commands.SetEnabled<AISelectedActionTag>(action, false);
    commands.SetEnabled<AIExecutingActionTag>(action, false);
    commands.Set(action, AIActionPriority{priority});
    commands.Set(action, AIActionScoreModifier{scoreModifier});
    return action;
}

} // namespace Orvane::Battle::AISpawnUtils
