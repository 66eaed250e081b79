/*
 * Plans a stroll for each roaming unit that has no action and lets its rating grow while the unit
 * rests. When the stroll is selected, a point about the unit's home is drawn just before it
 * starts. Once it executes, the rest counter returns to zero, and the cycle begins again.
 */
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "platform/base/clock.h"

// A unit without an enemy strolls about its home, and rests between strolls.
namespace Orvane::Battle {
namespace {

class AIRoamingPlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        // Seeded from the frame count once per update and handed to the actions planned in it.
        // AIRoamingUpdatePointSystem advances the action's generator with each draw.
        const IndividualRandomData random{XorshiftRandom::FromIndex(static_cast<std::uint32_t>(Clock::FrameCount()))};
        for (const auto [planner, settings, home, aggression, actions] : planners) {
            if (actions.IsEmpty()) {
                Plan(planner, stroll, settings, home, aggression, random);
            }
        }
    }

    Query<Entity, RoamingSettings, InitialPosition, AIAggressionReference, AIActionReference, With<AIRoamingPlannerTag>>
        planners{*this};
    AIActionKind stroll{"AIRoamAction", AISpawnUtils::RoamingAIActionArchetype(), AIBehaviourPriority::Roam,
                        AIBehaviourScoreModifier::Default};
};

class AIRoamingUpdateDelaySystem final : public AIUpdater {
    void OnUpdate() override {
        for (auto [action, delay] : actions) {
            // Counts only the time since the stroll last executed: a stroll of any length holds it
            // at 0, and the rest is measured from its end.
            delay.Write().TimePassed = IsEnabled<AIExecutingActionTag>(action) ? 0 : delay->TimePassed + DeltaTime();
        }
    }

    Query<Entity, Writable<AIRoamingDelay>> actions{*this, Required};
};

class AIRoamingAggressionScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, aggression] : actions) {
            // Without limits on the aggression entity this axis is not written at all. With them,
            // an existing leader forbids the stroll.
            if (const auto* limits = Find<AIAggressionLimits>(aggression.Entity)) {
                Allow(axes, AIAxisSource::AIRoamingAggressionScoreSystem, !Exists(limits->Leader));
            }
        }
    }

    Query<Axes, AIAggressionReference, With<AIRoamingDelay>> actions{*this, Required};
};

class AIRoamingScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, settings, delay] : actions) {
            // With idle times of 2 and 6 seconds, a rest of 4 seconds is halfway along the range.
            // The gap between the two times makes the urge to stroll rise gradually.
            Rate(axes, AIAxisSource::AIRoamingScoreSystem,
                 AICurveUtils::Linear(delay.TimePassed, settings.MinIdleTimeSec, settings.MaxIdleTimeSec));
        }
    }

    Query<Axes, RoamingSettings, AIRoamingDelay> actions{*this, Required};
};

// Picks the destination in the interval between selection and start, so it does not change during
// a stroll.
class AIRoamingUpdatePointSystem final : public AIExecutor {
    static constexpr float ShortestStroll = 1;
    static constexpr float StoppingDistance = 0.1f;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [settings, home, point, random] : starting) {
            const Vector3 direction = RandomHeading(random.Write().Value);
            const float length = random.Write().GetNext(ShortestStroll, settings.Range);
            // The walk starts at home and not where the unit stands, so successive strolls do not
            // drift away. Home is also the fallback, and the whole component is written, stopping
            // distance included.
            point.Write() = {WalkEndOr(*this, home.Value, direction, length, home.Value), StoppingDistance};
        }
    }

    Query<RoamingSettings, InitialPosition, Writable<AIMovePoint>, Writable<IndividualRandomData>, IsSelected,
          IsNotStarted>
        starting{*this};
};

} // namespace

void AddAIRoamingSystems(SystemRegistry& systems) {
    systems.Add<AIRoamingPlannerSystem>();
    // The delay is counted from the executing tag as it stands before the monitor runs.
    systems.Add<AIRoamingUpdateDelaySystem>().Before<Systems::AIMoveExecutionMonitorSystem>();
    systems.Add<AIRoamingAggressionScoreSystem>();
    systems.Add<AIRoamingScoreSystem>();
    // A newly selected stroll must have its new point by the time AIMoveSystem runs.
    systems.Add<AIRoamingUpdatePointSystem>().Before<Systems::AIMoveSystem>();
}

} // namespace Orvane::Battle
