/*
 * Keeps each companion supplied with a short queue of points to walk to and with one action that
 * walks them. AIFollowPointsUpdateSystem adds and removes points as the player and the companion
 * move, and the planner turns a trail that is not empty into an action. From then on
 * AIFollowActionUpdateSystem copies the head of the trail into that action, so a new point needs
 * no new plan. Two scorers rate the action by aggression and by distance. The trail buffer is the
 * state that the systems share.
 */
#include <algorithm>

#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/unit_tags.h"

// A companion does not walk straight at its player, but along a trail of points scattered about the player's path.
namespace Orvane::Battle {
namespace {

class AIFollowPlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        for (auto [planner, followed, trail, settings, aggression, actions] : planners) {
            // While the followed entity is gone, nothing is planned or dropped;
            // AIFollowTargetUpdateSystem has to name another one first.
            if (!Exists(followed.Value)) {
                continue;
            }
            if (trail.IsEmpty()) {
                // The predicate accepts every entity, so no action of this planner is spared once
                // the trail has run out.
                Drop(actions, [](Entity) { return true; });
            } else if (actions->IsEmpty()) {
                // Reached only without a current action, which keeps the planner at one follow
                // action at a time. The first point is just a starting value, since
                // AIFollowActionUpdateSystem rewrites it as the trail advances.
                Plan(planner, follow, AIMovePoint{trail[0].Target, settings.StoppingDistance}, settings, aggression,
                     AIActionTarget{followed.Value});
            }
        }
    }

    Query<Entity, FollowTarget, FollowPointBufferElement, FollowSettings, AIAggressionReference,
          Writable<AIActionReference>, With<AIFollowPlannerTag>>
        planners{*this, Required};
    AIActionKind follow{"AIFollowAction", AISpawnUtils::FollowAIActionArchetype(), AIBehaviourPriority::Follow,
                        AIBehaviourScoreModifier::Follow};
};

// Hands a companion over to a player when the entity it follows no longer has a position. The
// players query leaves out units with an AllyId, so another companion is not picked as the leader.
class AIFollowTargetUpdateSystem final : public AIUpdater {
    void OnUpdate() override {
        for (auto followed : planners) {
            if (!Has<LocalTransform>(followed->Value)) {
                followed.Write().Value = players.FirstEntity();
            }
        }
    }

    Query<Writable<FollowTarget>> planners{*this};
    Query<With<UnitTag, Player>, Without<Core::AllyId>> players{*this, Required};
};

// Does one thing per companion and update: it either removes a reached point or considers adding a
// new one. Only the head of the trail is tested, so points are used up in the order in which they
// were laid.
class AIFollowPointsUpdateSystem final : public AIUpdater {
    // Added to the squared distance at which a point counts as reached.
    static constexpr float Correction = 0.2f;
    static constexpr float ScatterRange = 5;
    static constexpr float NearestShare = 0.2f;
    static constexpr float FurthestShare = 0.8f;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [owner, followed, settings, trail, random] : planners) {
            const auto* leader = Find<LocalTransform>(followed.Value);
            if (!leader) {
                continue;
            }
            const Vector3& position = Get<LocalTransform>(owner.Unit).Position;
            // With a StoppingDistanceSq of 1, the point is reached at a squared distance of 1.2,
            // which is about 1.1 away. Without the extra, a companion that halts just outside its
            // stopping distance could keep the point forever.
            if (!trail->IsEmpty() &&
                DistanceSq(position, (*trail)[0].Target) <= settings.StoppingDistanceSq + Correction) {
                trail.Write().RemoveAt(0);
                continue;
            }
            // Measured from the player's position behind the last point, not from its scattered
            // target, so that the scatter does not count as movement of the player. With an empty
            // trail the companion's own position is used: it stays put until the player is far
            // enough from it. For an UpdateDistanceSq of 9, a player 2 away (4) adds nothing and
            // one 4 away (16) adds a point.
            const Vector3 reference = trail->IsEmpty() ? position : trail->Last().Origin;
            if (DistanceSq(leader->Position, reference) > settings.UpdateDistanceSq) {
                Extend(trail.Write(), leader->Position, random.Write().Value);
            }
        }
    }

    // Appends a point near `origin`. The origin is stored beside the target because the next
    // update measures the player's movement from it.
    void Extend(Buffer<FollowPointBufferElement>& trail, const Vector3& origin, XorshiftRandom& random) const {
        // A full trail gives up its oldest point, so a companion that lags behind skips ahead
        // instead of missing the newest positions.
        if (trail.Count() == trail.Capacity()) {
            trail.RemoveAt(0);
        }
        // Where the walk yields the fallback, `edge - origin` is zero and the target is the origin
        // itself. Where it ends 5 away, the shares of 0.2 to 0.8 put the target 1 to 4 from the
        // origin.
        const Vector3 edge = WalkEndOr(*this, origin, RandomHeading(random), ScatterRange, origin);
        trail.Add({origin, origin + (edge - origin) * random.NextFloat(NearestShare, FurthestShare)});
    }

    Query<AIUnitReference, FollowTarget, FollowSettings, Writable<FollowPointBufferElement>,
          Writable<IndividualRandomData>>
        planners{*this};
};

class AIFollowActionUpdateSystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [followed, trail, actions] : planners) {
            if (!trail.IsEmpty() && !actions.IsEmpty()) {
                // Only the position is replaced; the stopping distance given by the planner stays.
                Write<AIMovePoint>(actions[0].Entity).Value = trail[0].Target;
                // The player may have been replaced since the action was planned.
                Set(actions[0].Entity, AIActionTarget{followed.Value});
            }
        }
    }

    Query<FollowTarget, FollowPointBufferElement, AIActionReference> planners{*this, Required};
};

class AIFollowAggressionScoreSystem final : public AIScorer {
    static constexpr float WhileFighting = 0.3f;

    void OnUpdate() override {
        for (auto [axes, aggression] : actions) {
            // An enemy without points does not count as a fight, and neither does an empty buffer.
            // Following is then rated 1, otherwise 0.3, which lowers it against other actions
            // without ruling it out.
            const bool isFighting = std::ranges::any_of(Get<AggressionBufferElement>(aggression.Entity).Span(),
                                                        [](const auto& enemy) { return enemy.Points > 0; });
            Rate(axes, AIAxisSource::AIFollowAggressionScoreSystem, isFighting ? WhileFighting : 1);
        }
    }

    Query<Axes, AIAggressionReference, With<FollowSettings>> actions{*this, Required};
};

class AIFollowDistanceScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, settings, distance] : actions) {
            // Both values are squared, so the rating does not grow evenly with distance: with a
            // leash of 10, a companion 5 away is at 25 of 100, a quarter of the range and not
            // half.
            Rate(axes, AIAxisSource::AIFollowDistanceScoreSystem,
                 AICurveUtils::Linear(distance.DistanceSq, 0, settings.LeashDistanceSq));
        }
    }

    Query<Axes, FollowSettings, DistanceToTarget> actions{*this, Required};
};

} // namespace

void AddAIFollowSystems(SystemRegistry& systems) {
    systems.Add<AIFollowPlannerSystem>();
    systems.Add<AIFollowTargetUpdateSystem>();
    systems.Add<AIFollowPointsUpdateSystem>();
    systems.Add<AIFollowActionUpdateSystem>();
    systems.Add<AIFollowAggressionScoreSystem>();
    systems.Add<AIFollowDistanceScoreSystem>();
}

} // namespace Orvane::Battle
