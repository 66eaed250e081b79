#pragma once

#include <cstdint>

#include "rules/battle/skill_registry.h"

namespace Orvane::Rules {

enum class EffectDirectionType { FromEffectChain, FromSource };
ORVANE_ENUM(EffectDirectionType, FromEffectChain, FromSource)

// How a stage of an effect chain picks its targets.
struct EffectTargeting {
    SkillTarget TargetType{};
    SkillAoeType AoeType{};
    EffectDirectionType DirectionType{};
    float MinDistance = 0;
    // The length of a rectangle, the radius of a circle or a cone.
    float MaxDistance = 0;
    // How far along the direction the shape begins.
    float Offset = 0;
    // The width of a rectangle, or the full angle of a cone in degrees.
    float AngleWidth = 0;
    bool ExcludeTarget = false;
    bool ExcludeSource = false;
    bool ExcludeAllies = false;
    bool ExcludeTraps = false;
    std::uint8_t MinTargets = 0;
    // 0 is no limit.
    std::uint8_t MaxTargets = 0;
    // The limit keeps random targets instead of the nearest.
    bool ShuffleTargets = false;

    ORVANE_FIELDS(TargetType, AoeType, DirectionType, MinDistance, MaxDistance, Offset, AngleWidth, ExcludeTarget,
                  ExcludeSource, ExcludeAllies, ExcludeTraps, MinTargets, MaxTargets, ShuffleTargets)
};

} // namespace Orvane::Rules
