/*
 * Chooses the units that an effect reaches and, if there are too many, which of them stay.
 * FillTargetList takes the source itself or turns to the shape named by AoeType; the area shapes
 * test each candidate with Passes and append it with a squared distance. Target and source are
 * then removed if so configured, a count is drawn, and the list is cut to it at random or by
 * distance. All draws use the caller's generator, so their number and order affect later results.
 */
#include "battle/core/skills/targeting_util.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Battle::TargetingUtil {
namespace {

using Rules::SkillAoeType;
using Rules::SkillTarget;

bool Passes(const TargetFilter& filter, const EffectTargetUnit& unit) {
    return !IsExcludeByTeamParameter(filter.ExcludeAllies, filter.ExcludeTraps, unit.Team) &&
           CheckRelation(filter.SourceTeamId, filter.SourcePvPMode, unit.Team.TeamId, unit.PvPMode, filter.DesiredType);
}

// The aimed unit needs no relation to the source, and one that is no candidate is not judged at all.
void CollectAimedTarget(const TargetFilter& filter, Candidates units, Ecs::Entity aimed, TargetList& list) {
    const auto unit = std::ranges::find(units, aimed, &EffectTargetUnit::Entity);
    const bool isRefused =
        unit != units.end() &&
        (unit->IsTargetBlocked || IsExcludeByTeamParameter(filter.ExcludeAllies, filter.ExcludeTraps, unit->Team));
    if (!aimed.IsNull() && !isRefused) {
        list.push_back({aimed});
    }
}

void CollectByShape(const EffectSource& source, const EffectTarget& target, const Rules::EffectTargeting& targeting,
                    const Vector3& origin, const Vector3& direction, Candidates units, TargetList& list) {
    const TargetFilter filter{source.TeamId, source.PvPMode, targeting.TargetType, targeting.ExcludeAllies,
                              targeting.ExcludeTraps};
    // AngleWidth is a width for the rectangle and an angle in degrees for the cone.
    switch (targeting.AoeType) {
    case SkillAoeType::None:
        return CollectAimedTarget(filter, units, target.Entity, list);
    case SkillAoeType::Rectangle:
        return CollectTargetsInRectangle(filter, units, origin, direction, targeting.MaxDistance, targeting.AngleWidth,
                                         list);
    case SkillAoeType::Circle:
        return CollectTargetsInCircle(filter, units, origin, targeting.MaxDistance, list);
    case SkillAoeType::Cone:
        return CollectTargetsInCone(filter, units, origin, direction, targeting.MaxDistance, targeting.AngleWidth,
                                    list);
    }
}

// A minimum of 2 and a maximum of 4 call NextInt(2, 5), whose upper bound is exclusive, so 4 can
// be drawn. If the minimum is not below the maximum, the maximum holds and no random number is
// used.
int DrawTargetCount(const Rules::EffectTargeting& targeting, Candidates units, XorshiftRandom& random) {
    if (targeting.MaxTargets == 0) {
        return CountOf(units);
    }
    if (targeting.MinTargets >= targeting.MaxTargets) {
        return targeting.MaxTargets;
    }
    return random.NextInt(targeting.MinTargets, targeting.MaxTargets + 1);
}

} // namespace

void FillTargetList(const EffectSource& source, const EffectTarget& target, const Rules::EffectTargeting& targeting,
                    const Vector3& position, const Vector3& direction, XorshiftRandom& random, Candidates units,
                    TargetList& list) {
    if (targeting.TargetType == SkillTarget::Self) {
        list.push_back({source.Entity});
    } else {
        CollectByShape(source, target, targeting, position + direction * targeting.Offset, direction, units, list);
        // Both removals come before the cut, so that an excluded unit does not take up a place.
        if (targeting.ExcludeTarget) {
            RemoveFromList(target.Entity, list);
        }
        if (targeting.ExcludeSource) {
            RemoveFromList(source.Entity, list);
        }
    }

    const int count = DrawTargetCount(targeting, units, random);
    // A list that is not cut stays in the order of collection, so callers cannot count on a sorted
    // result. The size includes whatever the list held on entry.
    if (count >= CountOf(list)) {
        return;
    }
    if (targeting.ShuffleTargets) {
        Shuffle(list, random);
    } else {
        // Squared distances of 9, 1 and 4 with a count of 2 leave 1 and 4.
        InsertionSort(list);
    }
    list.erase(list.begin() + count, list.end());
}

void CollectTargetsInRectangle(const TargetFilter& filter, Candidates units, const Vector3& start,
                               const Vector3& direction, float length, float width, TargetList& list) {
    const Vector3 end = start + direction * length;
    // At right angles to a level direction: (0, 0, 1) gives (-1, 0, 0).
    const Vector3 perpendicular(-direction.z, direction.y, direction.x);
    const float halfWidth = width * 0.5f;
    for (const EffectTargetUnit& unit : units) {
        // The approximate test is more than a shortcut: it measures in three dimensions, while the
        // exact one does not see height when the direction is level. With a width of 2 and a body
        // radius of 0.5 the margin is 1.5, so a unit 3 above the axis is dropped by it alone.
        if (Passes(filter, unit) && IsInApproximateRect(unit.Position, start, end, halfWidth + unit.Radius) &&
            CircleIntersectsRect(unit.Position, unit.Radius, start, direction, perpendicular, length, halfWidth)) {
            list.push_back({unit.Entity, DistanceSq(start, unit.Position)});
        }
    }
}

void CollectTargetsInCircle(const TargetFilter& filter, Candidates units, const Vector3& center, float radius,
                            TargetList& list) {
    for (const EffectTargetUnit& unit : units) {
        const float distanceSq = DistanceSq(center, unit.Position);
        // A radius of 3 and a body of 0.5 reach 3.5, compared as 12.25. Height counts here.
        if (Passes(filter, unit) && distanceSq <= Square(unit.Radius + radius)) {
            list.push_back({unit.Entity, distanceSq});
        }
    }
}

void CollectTargetsInCone(const TargetFilter& filter, Candidates units, const Vector3& apex, const Vector3& direction,
                          float radius, float angle, TargetList& list) {
    const float halfAngle = ToRadians(angle * 0.5f);
    for (const EffectTargetUnit& unit : units) {
        if (!Passes(filter, unit)) {
            continue;
        }
        // At the apex these are all NaN, which neither test rejects: such a unit is in every cone.
        const Vector2 offset(unit.Position.x - apex.x, unit.Position.z - apex.z);
        // The point of the body farthest from the apex: a centre at (3, 0) with radius 1 gives (4,
        // 0). It lies in the same direction as the centre, so a wide body gains nothing in the
        // angle test.
        const Vector2 farSide = offset + unit.Radius * offset / Length(offset);
        const float distanceSq = LengthSq(farSide);
        const float cosine = Dot(Vector2(direction.x, direction.z), farSide / std::sqrt(distanceSq));
        // Rounding can push the cosine just past -1, where acos gives NaN. Without the clamp a
        // unit straight behind the apex would then be let in.
        if (Square(radius) < distanceSq || halfAngle < std::acos(ClampKeepingNaN(cosine, -1.0f, 1.0f))) {
            continue;
        }
        list.push_back({unit.Entity, distanceSq});
    }
}

// The tests are written as rejections and negated together. Turned round into acceptances, they
// would be false for NaN and refuse every unit when the length is 0.
bool IsInApproximateRect(const Vector3& point, const Vector3& start, const Vector3& end, float margin) {
    const float length = Distance(start, end);
    const Vector3 axis = (end - start) / length;
    const float along = Dot(point - start, axis);
    // A rectangle without length has no axis; the NaN rejects nothing, and the exact test decides.
    return !(along < -margin || along > length + margin || Distance(point, start + axis * along) > margin);
}

// Clamping gives the nearest point of the rectangle, which matters at corners. With length 5, half
// width 1 and radius 0.5, a centre at (5.4, 1.4) is nearest to (5, 1); 0.32 exceeds 0.25, so it is
// out.
bool CircleIntersectsRect(const Vector3& center, float radius, const Vector3& start, const Vector3& direction,
                          const Vector3& perpendicular, float length, float halfWidth) {
    const Vector2 local(Dot(center - start, direction), Dot(center - start, perpendicular));
    const Vector2 nearest(Clamp(local.x, 0.0f, length), Clamp(local.y, -halfWidth, halfWidth));
    return DistanceSq(local, nearest) <= Square(radius);
}

bool CheckRelation(std::int64_t sourceTeamId, bool sourcePvPMode, std::int64_t targetTeamId, bool targetPvPMode,
                   SkillTarget desiredType) {
    if (desiredType == SkillTarget::Ally) {
        // A source outside PvP mode cannot reach a teammate who is in it; the other way round is
        // allowed.
        return sourceTeamId == targetTeamId && (sourcePvPMode || !targetPvPMode);
    }
    // Other types match no unit, so an area shape that uses one collects nothing.
    if (desiredType != SkillTarget::Enemy && desiredType != SkillTarget::TargetPositionWithoutEnemy) {
        return false;
    }
    const bool isTargetSpared = sourcePvPMode && !targetPvPMode && targetTeamId == TeamParameters::PlayersPve;
    const bool isSourcePeaceful = targetPvPMode && !sourcePvPMode && sourceTeamId == TeamParameters::PlayersPve;
    return sourceTeamId != targetTeamId && !isTargetSpared && !isSourcePeaceful;
}

void RemoveFromList(Ecs::Entity entity, TargetList& list) {
    const auto found = std::ranges::find(list, entity, &EntityWithDistance::Entity);
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace Orvane::Battle::TargetingUtil
