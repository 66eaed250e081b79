#pragma once

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "rules/battle/skill_registry.h"
#include "rules/units/ally_registry.h"

// What each behaviour adds to its planner and its actions. Settings are on both; times are in seconds.
namespace Orvane::Battle {

struct AIIdlePlannerTag {};
struct AIAttackPlannerTag {};
struct AISkillPlannerTag {};
struct AIChasePlannerTag {};
struct AIFleePlannerTag {};
struct AIFollowPlannerTag {};
struct AIRoamingPlannerTag {};
struct AIHubRoamingPlannerTag {};
struct AILootPlannerTag {};

struct IdleAIActionTag {};
struct MoveAIActionTag {};
struct InteractAIActionTag {};
struct AttackAIActionTag {};
struct SkillAIActionTag {};

// Where a move action goes.
struct AIMovePoint {
    Vector3 Value;
    float StoppingDistance = 0;
};

// Where the unit stood at the last AI updates of a move, oldest first.
struct AIMoveData {
    static constexpr auto Traits = Ecs::BufferOf(4);

    Vector3 Position;
};

// The phases of an interaction.
struct AIActionTimeParameters {
    float PrepareTime = 0;
    float CastTime = 0;
    float EndTime = 0;
    float GapTime = 0;
};

// On the unit: a pause between these limits is added to the weapon's after each attack.
struct AttackSettings {
    float MinRandomGapTime = 0;
    float MaxRandomGapTime = 0;
};

struct SkillSettings {
    Core::SkillId SkillId;
    Rules::SkillTarget TargetType{};
    bool IsTargetRequired = false;
    bool CanCastOutOfCombat = false;
    float MinDistanceSq = 0;
    float MaxDistanceSq = 0;
    // Between two casts: how many attacks, and how long.
    Vector2Int TickRange;
    Vector2 TimeRange;
    // The skill is cast only at or below this share of the caster's health.
    float HealthThreshold = 0;
    Rules::DistanceCurve DistanceCurve{};
};

struct AISkillPriority {
    int Value = 0;
};

// The AttackCounter from which on the skill may be cast.
struct AISkillAttacksDelay {
    int ActiveTick = 0;
};

// The time until the skill may be cast again.
struct AISkillTimeDelay {
    float Timer = 0;
};

struct ChaseSettings {
    float MaxChaseDistance = 0;
    float MaxChaseDistanceSquared = 0;
    float StopChaseDistanceOffset = 0;
    float StopChaseDistanceSquared = 0;

    static constexpr ChaseSettings Of(float maxDistance, float stopOffset, float stopDistance) {
        return {maxDistance, maxDistance * maxDistance, stopOffset, stopDistance * stopDistance};
    }
};

struct FleeSettings {
    // The full width of the cone of directions, in degrees.
    float FleeSector = 0;
    // How far from the threat a flight ends.
    float FleeDistance = 0;
    float StartFleeDistanceSq = 0;
    int DelayAttacksCount = 0;
};

// The AttackCounter at the start of the last flight.
struct AIFleeDelay {
    int LastAttacksCount = 0;
};

struct FollowSettings {
    // Where the urge to follow is at its full strength.
    float LeashDistanceSq = 0;
    float StoppingDistanceSq = 0;
    float StoppingDistance = 0;
    // How far the followed unit goes before it leaves another point.
    float UpdateDistanceSq = 0;
};

struct FollowTarget {
    Ecs::Entity Value;
};

// A point of the trail: where the followed unit stood, and the place near it to walk to.
struct FollowPointBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(4);

    Vector3 Origin;
    Vector3 Target;
};

struct RoamingSettings {
    float SpeedCoef = 0;
    float Range = 0;
    float MinIdleTimeSec = 0;
    float MaxIdleTimeSec = 0;
};

// The time since the last stroll.
struct AIRoamingDelay {
    float TimePassed = 0;
};

// How long a visitor lingers at a point.
struct AIHubRoamingSettings {
    float MinIdleTimeSec = 0;
    float MaxIdleTimeSec = 0;
};

// An errand that is still to be run.
struct AIHubRoamingTarget {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Rules::AIInteractTargetType TargetType{};
};

struct LootingSettings {
    float DetectDistanceSq = 0;
    float LootTime = 0;
};

// A container point that the unit has opened, and never opens again.
struct LootedPoints {
    static constexpr auto Traits = Ecs::BufferOf(16);

    Ecs::Entity Value;
};

} // namespace Orvane::Battle
