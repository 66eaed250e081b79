/*
 * Plans flights from enemies that a unit sees or holds something against, and lets one win only
 * when the enemy is near and enough attacks have been made since the last. The flight's point is
 * drawn between its choice and its start. In the next update the attack count is noted on the
 * planner entity. All flights of a planner share that note, so fleeing from one enemy also puts
 * off fleeing from the others.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "platform/base/clock.h"

// A unit backs away from an enemy that comes too close, at most once every few attacks.
namespace Orvane::Battle {
namespace {

class AIFleePlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        // Goes up by one with each flight planned, so that those of one update draw different
        // numbers: at frame 100, three flights take 100, 101 and 102.
        auto seed = static_cast<std::uint32_t>(Clock::FrameCount());
        for (auto [planner, aggression, settings, actions] : planners) {
            const auto& visible = Get<VisibleTargetBufferElement>(aggression.Entity);
            const auto& enemies = Get<AggressionBufferElement>(aggression.Entity);
            const auto planFor = [&](const auto& threats) {
                for (const auto& threat : threats.Span()) {
                    if (!IsPlanned(*actions, threat.Entity)) {
                        Plan(planner, flight, AIActionTarget{threat.Entity}, settings, AIPlannerReference{planner},
                             IndividualRandomData{XorshiftRandom::FromIndex(seed++)});
                    }
                }
            };
            planFor(visible);
            planFor(enemies);
            // Being in either list is enough, so a flight outlasts its threat's going out of
            // sight. Points are not asked for, unlike in a chase. Drop calls this only for actions
            // that still exist, which lets TargetOf read them.
            Drop(actions, [&](Entity action) {
                const Entity threat = TargetOf(action);
                return !Exists(threat) ||
                       (AggroUtils::FindIndex(visible, threat) < 0 && AggroUtils::FindIndex(enemies, threat) < 0);
            });
        }
    }

    Query<Entity, AIAggressionReference, FleeSettings, Writable<AIActionReference>, With<AIFleePlannerTag>> planners{
        *this};
    AIActionKind flight{"AIFleeAction", AISpawnUtils::FleeAIActionArchetype(), AIBehaviourPriority::Flee,
                        AIBehaviourScoreModifier::Flee};
};

// Notes the attack count when a flight starts. Without the Changed filter it would be noted anew
// for as long as the flight runs, and the delay would count from its end.
class AIFleeUpdateDelaySystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [owner, planner] : started) {
            Set(planner.Entity, AIFleeDelay{Get<AttackCounter>(owner.Unit).Count});
        }
    }

    Query<AIUnitReference, AIPlannerReference, With<FleeSettings, AIExecutingActionTag>, Changed<AIExecutingActionTag>>
        started{*this};
};

class AIFleeDelayScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, owner, planner, settings] : actions) {
            // With a last count of 4 and a delay of 3, flight is barred at 6 attacks and allowed
            // from 7 on.
            const int due = Get<AIFleeDelay>(planner.Entity).LastAttacksCount + settings.DelayAttacksCount;
            Allow(axes, AIAxisSource::AIFleeDelayScoreSystem, Get<AttackCounter>(owner.Unit).Count >= due);
        }
    }

    Query<Axes, AIUnitReference, AIPlannerReference, FleeSettings> actions{*this, Required};
};

class AIFleeDistanceScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, settings, distance] : actions) {
            // The fall is linear in the squared distance, not in the distance: with a start
            // distance of 10, half the score is left at about 7.
            Rate(axes, AIAxisSource::AIFleeDistanceScoreSystem,
                 AICurveUtils::LinearInverse(distance.DistanceSq, 0, settings.StartFleeDistanceSq));
        }
    }

    Query<Axes, FleeSettings, DistanceToTarget> actions{*this, Required};
};

// The point is chosen once, when the flight starts.
class AIFleeUpdatePointSystem final : public AIExecutor {
    static constexpr float StoppingDistance = 0.1f;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [owner, target, settings, point, random] : starting) {
            const auto* threat = Find<LocalTransform>(target.Entity);
            // A threat without a place gives no direction, so the point keeps the value it had.
            if (!threat) {
                continue;
            }
            const LocalTransform& unit = Get<LocalTransform>(owner.Unit);
            // When both stand on the same spot the difference has no direction, and the unit backs
            // off from where it faces.
            const Vector3 away = Normalize(unit.Position - threat->Position, -unit.Forward());
            // Spreads the flight evenly to both sides of the straight line away: for a sector of
            // 2, a draw of 0.75 turns it by 0.5.
            const float angle = settings.FleeSector * (random.Write().Value.NextFloat() - 0.5f);
            const Vector3 direction = RotationAround(Axis::Up, angle) * away;
            // The distance counts from the threat, not from the unit: with a flee distance of 10
            // and the threat 3 away, a straight flight covers about 7. If the threat is off the
            // navigation mesh, the unit's own position is the point.
            point.Write() = {WalkEndOr(*this, threat->Position, direction, settings.FleeDistance, unit.Position),
                             StoppingDistance};
        }
    }

    // Matches only after AIActionChooseSystem has selected the flight and before
    // AIActionFinishSystem marks it as executing, which is what limits the draw to one per start.
    Query<AIUnitReference, AIActionTarget, FleeSettings, Writable<AIMovePoint>, Writable<IndividualRandomData>,
          IsSelected, IsNotStarted>
        starting{*this};
};

} // namespace

// The point has to be set before AIMoveSystem runs, so that the move finds the one drawn for this
// flight.
void AddAIFleeSystems(SystemRegistry& systems) {
    systems.Add<AIFleePlannerSystem>();
    systems.Add<AIFleeUpdateDelaySystem>().Before<Systems::AIMoveExecutionMonitorSystem>();
    systems.Add<AIFleeDelayScoreSystem>();
    systems.Add<AIFleeDistanceScoreSystem>();
    systems.Add<AIFleeUpdatePointSystem>().Before<Systems::AIMoveSystem>();
}

} // namespace Orvane::Battle
