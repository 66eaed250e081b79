#include <array>
#include <cmath>
#include <optional>

#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/ground_index.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/math/scalar.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {
namespace {

struct Candidate {
    Entity Unit;
    Vector3 Position;
    // Multipliers of the squared ranges at which it is heard and seen.
    float Hearing = 0;
    float Visibility = 0;
};

// Whether a direction lies within an observer's cone of vision, as `AngleBetween(forward, direction) < VisionAngle / 2`
// says. The cosine of the angle decides but within a hair of the cone's edge, where the angle itself is taken: the
// answer is always that of the angle, and an arc cosine per candidate is saved.
class Cone {
public:
    Cone(const Vector3& forward, float visionAngle)
        : forward(forward),
          halfAngle(visionAngle / 2),
          hasCosine(halfAngle > 0 && halfAngle < 180),
          cosine(hasCosine ? std::cos(ToRadians(halfAngle)) : 0),
          excludesBehind(hasCosine && cosine > BehindMargin && LengthSq(forward) >= ShortestForwardSq) {}

    // Whether a way (not normalised) lies at a right angle or more from the forward direction, where a cone narrower
    // than half of all around never holds. Only a dot product: half of the candidates in reach stand behind, and
    // those need no root. Where it says yes, `Holds` says no: the cosine that it would take is within rounding of 0,
    // far below the cone's less the hair.
    bool IsBehind(const Vector3& way) const {
        return excludesBehind && LengthSq(way) >= ShortestWaySq && Dot(forward, way) <= 0;
    }

    bool Holds(const Vector3& direction) const {
        // As AngleBetween takes them.
        const float lengths = std::sqrt(LengthSq(forward) * LengthSq(direction));
        if (hasCosine && lengths >= 1e-15f) {
            const float cosineOfAngle = Dot(forward, direction) / lengths;
            if (cosineOfAngle > cosine + Hair) {
                return true;
            }
            if (cosineOfAngle < cosine - Hair) {
                return false;
            }
        }
        return AngleBetween(forward, direction) < halfAngle;
    }

private:
    // Far above the rounding of either way, and seldom reached.
    static constexpr float Hair = 1e-4f;

    // Long enough that the cosine of a way behind is taken by its fast path and rounds to near 0.
    static constexpr float BehindMargin = 0.01f;
    static constexpr float ShortestForwardSq = 0.25f;
    static constexpr float ShortestWaySq = 1e-4f;

    Vector3 forward;
    float halfAngle;
    bool hasCosine;
    float cosine;
    bool excludesBehind;
};

bool Notices(const LocalTransform& observer, const PerceptionSettings& senses, const Cone& cone,
             const Candidate& candidate) {
    const Vector3 way = candidate.Position - observer.Position;
    const float distanceSq = LengthSq(way);
    return distanceSq < senses.DetectionRangeSq || distanceSq < candidate.Hearing * senses.HearingRangeSq ||
           (distanceSq < candidate.Visibility * senses.VisionRangeSq && !cone.IsBehind(way) &&
            cone.Holds(Normalize(way)));
}

// The units of one side, as the other side's senses search them.
class Side {
public:
    void Clear() {
        candidates.clear();
        index.Clear();
        loudest = plainest = 0;
    }

    void Add(const Candidate& candidate) {
        index.Add(static_cast<int>(candidates.size()), candidate.Position);
        candidates.push_back(candidate);
        loudest = Max(loudest, candidate.Hearing);
        plainest = Max(plainest, candidate.Visibility);
    }

    void Sort() { index.Sort(); }

    // Of those that the observer notices, the ones that were added first.
    void FillNoticed(const LocalTransform& observer, const PerceptionSettings& senses,
                     Buffer<PerceptedTargetBufferElement>& noticed) const {
        constexpr int Nobody = std::numeric_limits<int>::max();
        std::array<int, PerceptedTargetBufferElement::Traits.BufferCapacity> firsts;
        firsts.fill(Nobody);
        const float reachSq =
            Max(senses.DetectionRangeSq, Max(loudest * senses.HearingRangeSq, plainest * senses.VisionRangeSq));
        const Cone cone(observer.Forward(), senses.VisionAngle);
        index.ForEachNear(observer.Position, std::sqrt(reachSq), [&](int candidate) {
            if (candidate < firsts.back() && Notices(observer, senses, cone, candidates[candidate])) {
                firsts.back() = candidate;
                std::ranges::sort(firsts);
            }
        });

        noticed.Clear();
        for (const int candidate : firsts) {
            if (candidate != Nobody) {
                noticed.Add({candidates[candidate].Unit});
            }
        }
    }

private:
    std::vector<Candidate> candidates;
    GroundIndex index;
    float loudest = 0;
    float plainest = 0;
};

// Players and allies notice the other units, and those notice them.
class AIPerceptionSystem final : public System {
    void OnUpdate() override {
        players.Clear();
        opponents.Clear();
        for (const auto [unit, transform, hearing, visibility] : units) {
            (Has<Player>(unit) ? players : opponents).Add({unit, transform.Position, hearing.Value, visibility.Value});
        }
        players.Sort();
        opponents.Sort();

        for (auto [owner, senses, noticed] : observers) {
            const Side& enemies = Has<Player>(owner.Unit) ? opponents : players;
            enemies.FillNoticed(Get<LocalTransform>(owner.Unit), senses, noticed.Write());
        }
    }

    Query<AIUnitReference, PerceptionSettings, Writable<PerceptedTargetBufferElement>> observers{*this, Required};
    Query<Entity, LocalTransform, HearingMultiplierParameter, VisibilityMultiplierParameter, With<UnitTag>,
          Without<KnockdownTag, DeadTag, TrapTag>>
        units{*this};
    Side players;
    Side opponents;
};

// Keeps those of the noticed enemies that can be targeted and are not behind a wall.
class AIVisionSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        meshOffset = Singleton<NavMeshOffset>().Value;
        margin = Singleton<Rules::BattleConfigRegistry>().GetSingleton().VisibilityOffset;
        const Navigation::MeshQuery query;
        for (auto [owner, senses, noticed, visible] : observers) {
            visible.Write().Clear();
            if (Has<DeadTag>(owner.Unit) || Has<KnockdownTag>(owner.Unit)) {
                continue;
            }
            Eye eye{owner.Unit};
            for (const auto [target] : noticed) {
                if (!IsEnabled<TargetBlocker>(target) && (senses.IgnoreObstacles || IsInSight(query, eye, target))) {
                    visible.Write().Add({target, senses.AggressionOnVision});
                }
            }
        }
    }

    // An observer's rays all start where it stands, so where that is, its size and its place on the mesh are looked
    // up once, by the first ray that needs them: the search of the mesh cost as much as the ray itself.
    struct Eye {
        Entity Unit;
        std::optional<Vector3> Position;
        float Radius = 0;
        std::optional<Navigation::RayOrigin> Start;
    };

    bool IsInSight(const Navigation::MeshQuery& query, Eye& eye, Entity target) const {
        if (!eye.Position) {
            eye.Position = Get<LocalTransform>(eye.Unit).Position;
            eye.Radius = Get<UnitRadius>(eye.Unit).Radius;
        }
        const Vector3& from = *eye.Position;
        const Vector3& to = Get<LocalTransform>(target).Position;
        const float touch = eye.Radius + Get<UnitRadius>(target).Radius + margin;
        if (touch > 0 && DistanceSq(from, to) <= Square(touch)) {
            return true;
        }
        if (!eye.Start) {
            eye.Start = NavigationUtils::RayStart(query, from, meshOffset);
        }
        return NavigationUtils::IsClear(query, *eye.Start, to, meshOffset);
    }

    Query<AIUnitReference, PerceptionSettings, PerceptedTargetBufferElement, Writable<VisibleTargetBufferElement>>
        observers{*this, Required};
    Vector3 meshOffset;
    float margin = 0;
};

} // namespace

void AddAIPerceptionSystems(SystemRegistry& systems) {
    systems.Add<AIPerceptionSystem>().In("RareUpdateAISystemGroup");
    systems.Add<AIVisionSystem>()
        .In("RareUpdateAISystemGroup")
        .After("AIPerceptionSystem")
        .Before("AIPlannerSystemGroup");
}

} // namespace Orvane::Battle
