/*
 * Turns the hatred that a unit holds into walks towards its enemies. The planner puts target,
 * settings and a reference to the aggression entity on a new action, and the other systems find
 * the action by its ChaseSettings alone. Before scoring, the action's point is moved to where its
 * target stands. Two axes are then added, one for the leader and one for the distance. They are
 * multiplied into the total, so a zero on either leaves the chase with a score of zero.
 */
#include <limits>

#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/ai/systems/declarations.h"
#include "platform/base/bytes.h"

// A unit runs after its most hated enemy, seen or not, until its weapon reaches.
namespace Orvane::Battle {
namespace {

class AIChasePlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        for (auto [planner, aggression, settings, actions] : planners) {
            const auto& enemies = Get<AggressionBufferElement>(aggression.Entity);
            // Has to come before IsPlannedOn and DropAt, which read its tables by place. Plan
            // changes nothing in the list before the end of the simulation, so the places still
            // hold when the dropping starts.
            Survey(*actions, enemies);
            for (int place = 0; place < enemies.Count(); ++place) {
                if (enemies[place].Points > 0 && !IsPlannedOn(place)) {
                    Plan(planner, chase, AIActionTarget{enemies[place].Entity}, settings, aggression);
                }
            }
            DropAt(actions, [&](int place, Entity /*action*/) {
                const AggressionBufferElement* enemy = SurveyedEnemy(place);
                // The exact opposite of the condition for planning, so no action is planned and
                // dropped in turn. An enemy whose points fall to 0 loses its action here and gets
                // a new one once they rise again.
                return !enemy || enemy->Points <= 0;
            });
        }
    }

    Query<Entity, AIAggressionReference, ChaseSettings, Writable<AIActionReference>, With<AIChasePlannerTag>> planners{
        *this};
    AIActionKind chase{"AIChaseAction", AISpawnUtils::ChaseAIActionArchetype(), AIBehaviourPriority::Chase,
                       AIBehaviourScoreModifier::Chase};
};

class AIChaseUpdatePointSystem final : public AIUpdater {
    static constexpr float StoppingDistance = 0.1f;

    void OnUpdate() override {
        PlaceMemo targetPlaces;
        for (auto [target, point] : actions) {
            const Vector3* there = targetPlaces.Of(*this, target.Entity);
            // Anywhere counts as having arrived.
            const AIMovePoint aim = there ? AIMovePoint{*there, StoppingDistance}
                                          : AIMovePoint{point->Value, std::numeric_limits<float>::max()};
            // Where the target stands still, so does the point, and its line of memory is left as it is.
            if (!IsSame(*point, aim)) {
                point.Write() = aim;
            }
        }
    }

    // Other behaviours also have actions with a target and a move point; ChaseSettings keeps this
    // system off them.
    Query<AIActionTarget, Writable<AIMovePoint>, With<ChaseSettings>> actions{*this};
};

// Gives 1 to the chase of the aggression's current leader and 0 to the others, so a change of
// leader moves the unit's interest without any replanning.
class AIChaseAggressionScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<Entity> leader;
        for (auto [axes, target, aggression] : actions) {
            Allow(axes, AIAxisSource::AIChaseAggressionScoreSystem,
                  target.Entity ==
                      leader.Of(aggression.Entity, [&](Entity of) { return Get<AIAggressionLimits>(of).Leader; }));
        }
    }

    Query<Axes, AIActionTarget, AIAggressionReference, With<ChaseSettings>> actions{*this};
};

// Highest just outside the weapon's reach. An enemy behind a wall is followed all the way.
class AIChaseDistanceScoreSystem final : public AIScorer {
    static constexpr float UnseenStopDistanceSq = 0.1f;

    void OnUpdate() override {
        EntityMemo<const Buffer<AggressionBufferElement>*> enemiesOf;
        for (auto [axes, target, aggression, settings, distance] : actions) {
            const auto& enemies =
                *enemiesOf.Of(aggression.Entity, [&](Entity of) { return &Get<AggressionBufferElement>(of); });
            const bool isVisible = AggroUtils::IsTargetVisible(enemies, target.Entity);
            // With a squared stop distance of 9, an enemy at a squared distance of 4 is near
            // enough when visible, but is still to be approached when it is not.
            const float lower = isVisible ? settings.StopChaseDistanceSquared : UnseenStopDistanceSq;
            const float upper = settings.MaxChaseDistanceSquared;
            Rate(axes, AIAxisSource::AIChaseDistanceScoreSystem,
                 AICurveUtils::Square(distance.DistanceSq, lower, upper) *
                     AICurveUtils::LinearInverse(distance.DistanceSq, lower, upper));
        }
    }

    // AIDistanceToTargetSystem fills the distance, and leaves the last one standing when the
    // target has no place.
    Query<Axes, AIActionTarget, AIAggressionReference, ChaseSettings, DistanceToTarget> actions{*this};
};

} // namespace

// The points are set ahead of the move monitor, so that it finds those of this update. The two
// scorers need no order between them, as their axes are only multiplied.
void AddAIChaseSystems(SystemRegistry& systems) {
    systems.Add<AIChasePlannerSystem>();
    systems.Add<AIChaseUpdatePointSystem>().Before<Systems::AIMoveExecutionMonitorSystem>();
    systems.Add<AIChaseAggressionScoreSystem>();
    systems.Add<AIChaseDistanceScoreSystem>();
}

} // namespace Orvane::Battle
