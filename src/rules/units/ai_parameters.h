#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/random/weighted_item.h"
#include "platform/base/math/vector.h"

namespace Orvane::Rules {

// How computer-controlled units and allies behave. Distances are in world units, times in seconds, angles in degrees.
struct AIAttackParameters {
    bool Enabled = false;
    float MinRandomGapTime = 0;
    float MaxRandomGapTime = 0;

    ORVANE_FIELDS(Enabled, MinRandomGapTime, MaxRandomGapTime)
};

struct AIChaseParameters {
    bool Enabled = false;
    float MaxChaseDistance = 0;
    float StopChaseDistanceOffset = 0;

    ORVANE_FIELDS(Enabled, MaxChaseDistance, StopChaseDistanceOffset)
};

struct AIFleeParameters {
    bool Enabled = false;
    float FleeDistanceOffset = 0;
    float FleeSector = 0;
    float StartFleeDistance = 0;
    int DelayAttacksCount = 0;

    ORVANE_FIELDS(Enabled, FleeDistanceOffset, FleeSector, StartFleeDistance, DelayAttacksCount)
};

struct AIFollowParameters {
    bool Enabled = false;
    float LeashDistance = 0;
    float StoppingDistance = 0;
    float UpdateDistance = 0;

    ORVANE_FIELDS(Enabled, LeashDistance, StoppingDistance, UpdateDistance)
};

struct AILootingParameters {
    bool Enabled = false;
    float DetectDistance = 0;
    float LootTime = 0;

    ORVANE_FIELDS(Enabled, DetectDistance, LootTime)
};

struct AIPerceptionParameters {
    float VisionRange = 0;
    float VisionAngle = 0;
    float HearingRange = 0;
    float DetectionRange = 0;
    float AggressionOnVision = 0;
    bool IgnoreObstacles = false;

    ORVANE_FIELDS(VisionRange, VisionAngle, HearingRange, DetectionRange, AggressionOnVision, IgnoreObstacles)
};

// How the wish to cast a skill depends on the distance to the target.
enum class DistanceCurve { Constant1, InMinMaxRange, TargetFar, TargetCloser };
ORVANE_ENUM(DistanceCurve, Constant1, InMinMaxRange, TargetFar, TargetCloser)

struct AISkillParameter {
    Core::SkillId SkillId;
    int Priority = 0;
    Vector2Int AttacksDelay; // the least and the most actions between two casts
    Vector2 TimeDelay;       // the same in seconds
    std::vector<Core::WeightedItem<float>> HealthThresholdProbes;
    Rules::DistanceCurve DistanceCurve{};
    bool CanCastOutOfCombat = false;

    ORVANE_FIELDS(SkillId, Priority, AttacksDelay, TimeDelay, HealthThresholdProbes, DistanceCurve, CanCastOutOfCombat)
};

struct AISkillParameters {
    std::vector<AISkillParameter> SkillParameters;

    ORVANE_FIELDS(SkillParameters)
};

} // namespace Orvane::Rules
