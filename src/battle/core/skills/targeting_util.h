#pragma once

#include <span>
#include <vector>

#include "battle/core/effects/effect_source.h"
#include "battle/core/effects/effect_target_units.h"
#include "core/random/random_utils.h"
#include "rules/battle/effect_targeting.h"

namespace Orvane::Battle {

struct EntityWithDistance {
    Ecs::Entity Entity;
    float DistanceSq = 0;

    // By distance alone. A NaN, which a unit at the very apex of a cone has, comes first.
    bool operator<(const EntityWithDistance& other) const {
        return std::isnan(DistanceSq) ? !std::isnan(other.DistanceSq) : DistanceSq < other.DistanceSq;
    }
};

// Which units a shape may collect.
struct TargetFilter {
    std::int64_t SourceTeamId = 0;
    bool SourcePvPMode = false;
    Rules::SkillTarget DesiredType{};
    bool ExcludeAllies = false;
    bool ExcludeTraps = false;
};

// Finds the units that an effect or a splash reaches. Directions are unit vectors, and results are appended.
namespace TargetingUtil {

using Candidates = std::span<const EffectTargetUnit>;
using TargetList = std::vector<EntityWithDistance>;

// The source itself, the aimed unit or all that a shape holds, less the exclusions, cut to the configured number.
void FillTargetList(const EffectSource& source, const EffectTarget& target, const Rules::EffectTargeting& targeting,
                    const Vector3& position, const Vector3& direction, XorshiftRandom& random, Candidates units,
                    TargetList& list);

// A body that touches the rectangle or the circle is in it. None of the shapes looks at target blockers.
void CollectTargetsInRectangle(const TargetFilter& filter, Candidates units, const Vector3& start,
                               const Vector3& direction, float length, float width, TargetList& list);
void CollectTargetsInCircle(const TargetFilter& filter, Candidates units, const Vector3& center, float radius,
                            TargetList& list);

// The whole body must lie within the radius. Heights do not count, and the angle is the full one, in degrees.
void CollectTargetsInCone(const TargetFilter& filter, Candidates units, const Vector3& apex, const Vector3& direction,
                          float radius, float angle, TargetList& list);

bool IsInApproximateRect(const Vector3& point, const Vector3& start, const Vector3& end, float margin);
bool CircleIntersectsRect(const Vector3& center, float radius, const Vector3& start, const Vector3& direction,
                          const Vector3& perpendicular, float length, float halfWidth);

// Other teams are enemies, except that players in PvP mode and the common team outside it leave each other alone.
bool CheckRelation(std::int64_t sourceTeamId, bool sourcePvPMode, std::int64_t targetTeamId, bool targetPvPMode,
                   Rules::SkillTarget desiredType);

constexpr Rules::SkillTarget GetRelation(std::int64_t sourceTeam, std::int64_t targetTeam) {
    return static_cast<int>(sourceTeam) == static_cast<int>(targetTeam) ? Rules::SkillTarget::Ally
                                                                        : Rules::SkillTarget::Enemy;
}

constexpr bool IsExcludeByTeamParameter(bool excludeAllies, bool excludeTraps, const TeamParameters& team) {
    return (excludeAllies && team.IsAlly) || (excludeTraps && team.IsTrap);
}

constexpr bool UseTargetEntityPosition(Rules::SkillTarget type) {
    using enum Rules::SkillTarget;
    return type == Enemy || type == Ally || type == Self;
}

constexpr bool CanHaveTarget(Rules::SkillTarget type) {
    return UseTargetEntityPosition(type) || type == Rules::SkillTarget::TargetPositionWithoutEnemy;
}

constexpr bool IsPositionTarget(Rules::SkillTarget type) {
    using enum Rules::SkillTarget;
    return type == TargetPosition || type == RandomPosition || type == TargetDirection ||
           type == TargetPositionWithoutEnemy;
}

using Core::RandomUtils::Shuffle;

// The first element that names the entity, if any.
void RemoveFromList(Ecs::Entity entity, TargetList& list);

} // namespace TargetingUtil

} // namespace Orvane::Battle
