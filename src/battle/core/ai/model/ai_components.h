#pragma once

#include <cstdint>

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

// A unit's AI lives on entities of its own: one for its aggression, a planner for each behaviour, and an action for
// each thing that it could do next. See docs/ai.md.
namespace Orvane::Battle {

// On the unit: its aggression entity, then its planners.
struct AIModule {
    static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Inline;

    Ecs::Entity Entity;
};

// On the unit: the action chosen last, which may be gone by now.
struct AICurrentAction {
    Ecs::Entity Entity;
};

// On the unit: the best action met so far while a choice is being made, and empty otherwise.
struct MaxAIAction {
    Ecs::Entity Entity;
    float Score = 0;
    int Priority = 0;
};

// On the unit: how many attacks and skills it has requested.
struct AttackCounter {
    int Count = 0;
};

// On modules and actions.
struct AIUnitReference {
    Ecs::Entity Unit;
};

// On a planner: its actions. The list outlives the planner until they are destroyed too.
struct AIActionReference {
    static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Cleanup | Ecs::Inline;

    Ecs::Entity Entity;
};

// Which scorer gave a score. It serves only whoever inspects an action.
enum class AIAxisSource : std::uint8_t {
    None,
    AIAttackAggressionScoreSystem,
    AIAttackCooldownScoreSystem,
    AIAttackDistanceScoreSystem,
    AIChaseAggressionScoreSystem,
    AIChaseDistanceScoreSystem,
    AIFleeDelayScoreSystem,
    AIFleeDistanceScoreSystem,
    AIFollowAggressionScoreSystem,
    AIFollowDistanceScoreSystem,
    AIIdleControlBlockScoreSystem,
    AIInteractCountScoreSystem,
    AIInteractDistanceScoreSystem,
    AIMoveToLootDistanceScoreSystem,
    AIRoamingAggressionScoreSystem,
    AIRoamingScoreSystem,
    AISkillAvailabilityScoreSystem,
    AISkillAttacksDelayScoreSystem,
    AISkillDistanceScoreSystem,
    AISkillHealthThresholdScoreSystem,
    AIAttackActionDataScoreSystem,
    AISkillActionDataScoreSystem,
    AISkillTimeDelayScoreSystem,
    AISkillBlockerScoreSystem,
};

// One scorer's opinion of an action, from 0 (a veto) to 1.
struct AIAxisScore {
    static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Inline;

    AIAxisSource Source = AIAxisSource::None;
    float Score = 0;
};

// The modifier times all axes.
struct AIActionScore {
    float Score = 0;
};

struct AIActionScoreModifier {
    float Value = 0;
};

// A running action gives way only to one of a higher priority.
struct AIActionPriority {
    int Value = 0;
};

struct AISelectedActionTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// On from the start of an action until its monitor ends it, also when another has been selected meanwhile.
struct AIExecutingActionTag {
    static constexpr auto Traits = Ecs::Enableable;
};

struct AIActionExecuteCount {
    std::uint32_t Start = 0;
    std::uint32_t Finished = 0;
};

// The unit or point that an action is about.
struct AIActionTarget {
    Ecs::Entity Entity;
};

struct AIPlannerReference {
    Ecs::Entity Entity;
};

// Keeps its last value once the target is gone.
struct DistanceToTarget {
    float DistanceSq = 0;
};

// How far an action reaches.
struct AIDistanceParameter {
    float DistanceSq = 0;
};

// Counts down while it is enabled, and switches itself off at 0.
struct AIDelay {
    static constexpr auto Traits = Ecs::Enableable;

    float TimeLeft = 0;
};

// A unit's home.
struct InitialPosition {
    Vector3 Value;
};

struct RandomLimit {
    int MinInt = 0;
    int MaxInt = 0;
    float MinFloat = 0;
    float MaxFloat = 0;
};

namespace AIBehaviourPriority {

inline constexpr int Idle = 1;
inline constexpr int Follow = 5;
inline constexpr int Roam = 5;
inline constexpr int Loot = 10;
inline constexpr int Chase = 20;
inline constexpr int Attack = 50;
inline constexpr int Skill = 50;
inline constexpr int Flee = 50;
inline constexpr int ControlBlock = 1000;

} // namespace AIBehaviourPriority

namespace AIBehaviourScoreModifier {

inline constexpr float Idle = 0.2f;
inline constexpr float Default = 1;
inline constexpr float Follow = 5;
inline constexpr float Loot = 10;
inline constexpr float Chase = 20;
inline constexpr float Attack = 30;
inline constexpr float Skill = 40;
inline constexpr float Flee = 50;
inline constexpr float ControlBlock = 100;

} // namespace AIBehaviourScoreModifier

} // namespace Orvane::Battle
