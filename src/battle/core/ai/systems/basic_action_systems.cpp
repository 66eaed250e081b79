/*
 * Carries idle, move and interact actions from selection to their end. Idle actions are planned
 * here, while the others arrive with their point or target already set. Scorers fill the axes,
 * executors write the unit's TargetIntent or its action components, and monitors call Finish,
 * which switches the executing tag off and counts the run. ControlBlocker has two uses: on an idle
 * action it is a mark that tells the control block from plain idling, and on a unit it counts when
 * enabled.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ai_behaviour_utils.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/blockers.h"

// Standing still, which every unit falls back on, and the walks and interactions that other behaviours plan.
namespace Orvane::Battle {
namespace {

// Beside the idle action there is one that shuts out all others while the unit is not in control of itself.
class AIIdlePlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        for (const auto [planner, actions] : planners) {
            // Both actions are planned together and only for an empty list, so a unit that has
            // them is passed over from then on.
            if (actions.IsEmpty()) {
                Plan(planner, idle);
                // The new action was created through GroupCommands and exists only there as yet,
                // so the mark has to go through the same buffer.
                GroupCommands().Add<ControlBlocker>(Plan(planner, controlBlock));
            }
        }
    }

    Query<Entity, AIActionReference, With<AIIdlePlannerTag>> planners{*this};
    AIActionKind idle{"AIIdleAction", AISpawnUtils::IdleAIActionArchetype(), AIBehaviourPriority::Idle,
                      AIBehaviourScoreModifier::Idle};
    // Made of the same components as idling, so only its priority, its score modifier and the mark
    // added above set it apart.
    AIActionKind controlBlock{"AIControlBlock", AISpawnUtils::IdleAIActionArchetype(),
                              AIBehaviourPriority::ControlBlock, AIBehaviourScoreModifier::ControlBlock};
};

class AIIdleControlBlockScoreSystem final : public AIScorer {
    void OnUpdate() override {
        LastRead<bool> isBlocked;
        for (auto [axes, owner] : actions) {
            // The query takes the marked action alone. Plain idling gets no axis from here, and so
            // stays open to a unit in control of itself.
            Allow(axes, AIAxisSource::AIIdleControlBlockScoreSystem,
                  isBlocked.Of(owner.Unit, [&](Entity unit) { return IsEnabled<ControlBlocker>(unit); }));
        }
    }

    Query<Axes, AIUnitReference, With<IdleAIActionTag>, Present<ControlBlocker>> actions{*this};
};

class AIIdleSystem final : public AIExecutor {
    void OnUpdate() override {
        for (const AIUnitReference& owner : starting) {
            // Clears the intent, so a unit that turns idle does not walk on. The control block is
            // left out by the query, and choosing it changes no intent here.
            Set(owner.Unit, TargetIntent{});
        }
    }

    Query<AIUnitReference, With<IdleAIActionTag>, Absent<ControlBlocker>, IsSelected, IsNotStarted> starting{*this,
                                                                                                             Required};
};

class AIIdleExecutionMonitorSystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [action, owner, score] : running) {
            // Idling has no end of its own. It finishes when another action has become the current
            // one, or when its score is 0 even though it is still current.
            if (Get<AICurrentAction>(owner.Unit).Entity != action || score.Score == 0) {
                Finish(action);
            }
        }
    }

    Query<Entity, AIUnitReference, AIActionScore, With<IdleAIActionTag, AIExecutingActionTag>> running{*this};
};

// Acts in every update, so the unit follows a point that moves.
class AIMoveSystem final : public AIExecutor {
    void OnUpdate() override {
        for (const auto [owner, point] : selected) {
            // A unit whose AI is switched off keeps the intent it has, even with a move selected.
            if (IsEnabled<AIEnable>(owner.Unit)) {
                Set(owner.Unit, TargetIntent{point.Value, 1, point.StoppingDistance});
            }
        }
    }

    Query<AIUnitReference, AIMovePoint, With<MoveAIActionTag>, IsSelected> selected{*this};
};

// A move ends when the unit has arrived, or is stuck.
class AIMoveExecutionMonitorSystem final : public AIUpdater {
    void OnUpdate() override {
        // Actions that are not executing lose their samples, so a new run is not judged by the
        // places of an earlier one.
        for (auto samples : waiting) {
            // Most are empty already, and are left without a write.
            if (!samples->IsEmpty()) {
                samples.Write().Clear();
            }
        }
        for (auto [action, owner, point, samples] : running) {
            const Vector3& position = Get<LocalTransform>(owner.Unit).Position;
            // Squares on both sides: with a StoppingDistance of 2, the unit has arrived at a
            // squared distance of 4 or less. On arrival IsStuck is not called, and no sample is
            // added.
            if (DistanceSq(position, point.Value) <= Square(point.StoppingDistance) ||
                IsStuck(samples.Write(), position)) {
                // A move that is chosen again in this very update must not be judged by the samples of this one.
                samples.Write().Clear();
                Finish(action);
            }
        }
    }

    // Adds one position per update and keeps the latest, as many as the buffer holds: with room
    // for four, the fifth pushes out the first. IsMoving is asked from the first sample on, so it
    // must not take a buffer that is still filling for a unit standing still, or moves would end
    // as soon as they began.
    static bool IsStuck(Buffer<AIMoveData>& samples, const Vector3& position) {
        if (samples.Count() == samples.Capacity()) {
            samples.RemoveAt(0);
        }
        samples.Add({position});
        return !AIBehaviourUtils::IsMoving(samples);
    }

    Query<Writable<AIMoveData>, Without<AIExecutingActionTag>> waiting{*this};
    // Chosen by components and not by MoveAIActionTag, so any executing action with a move point
    // and samples is finished here on arrival.
    Query<Entity, AIUnitReference, AIMovePoint, Writable<AIMoveData>, With<AIExecutingActionTag>> running{*this};
};

class AIInteractCountScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, executions] : actions) {
            // Finish raises the count read here, which is how completed runs come to shut the
            // action out.
            Allow(axes, AIAxisSource::AIInteractCountScoreSystem, !AIBehaviourUtils::IsFinished(executions));
        }
    }

    Query<Axes, AIActionExecuteCount, With<InteractAIActionTag>> actions{*this, Required};
};

class AIInteractDistanceScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, distance, reach] : actions) {
            // Rated over the square of the distance: 2 away with a reach of 4 is 4 out of 16, a
            // quarter of the way and not half.
            Rate(axes, AIAxisSource::AIInteractDistanceScoreSystem,
                 AICurveUtils::LinearInverse(distance.DistanceSq, 0, reach.DistanceSq));
        }
    }

    Query<Axes, DistanceToTarget, InteractionDistance, With<InteractAIActionTag>> actions{*this, Required};
};

class AIInteractSystem final : public AIExecutor {
    void OnUpdate() override {
        for (const auto [action, owner, target, interactionId, times] : starting) {
            SetAndEnable(owner.Unit, ActionRequest{
                                         .Action = PlayerActions::Interact,
                                         .InterruptMask = InterruptUtils::CreateInterruptMaskByAll(),
                                         .StartTime = ElapsedTime(),
                                         .PrepareDuration = times.PrepareTime,
                                         .CastDuration = times.CastTime,
                                         .EndDuration = times.EndTime,
                                         .GapDuration = times.GapTime,
                                     });
            SetAndEnable(owner.Unit, InteractActionParameters{.Id = interactionId, .TickCount = 1});
            SetAndEnable(owner.Unit, ActionTarget{.HasTarget = true, .Target = target.Entity});
            // The walk that led here may be under way still, and moving interrupts an interaction.
            Set(owner.Unit, TargetIntent{});
            // Holds the action open. The monitor finishes executing interactions whose AIDelay is
            // off, and without this line would do so at its next pass.
            SetEnabled<AIDelay>(action, true);
        }
    }

    Query<Entity, AIUnitReference, AIActionTarget, Core::InteractionId, AIActionTimeParameters,
          With<InteractAIActionTag>, IsSelected, IsNotStarted>
        starting{*this, Required};
};

class AIInteractExecutionMonitorSystem final : public AIUpdater {
    void OnUpdate() override {
        // Goes by the delay alone and not by how the interaction went, so one that was cut short
        // counts as finished too.
        for (const Entity action : waitedOut) {
            Finish(action);
        }
    }

    Query<With<InteractAIActionTag, AIExecutingActionTag>, Without<AIDelay>> waitedOut{*this, Required};
};

} // namespace

void AddAIBasicActionSystems(SystemRegistry& systems) {
    systems.Add<AIIdlePlannerSystem>();
    systems.Add<AIIdleControlBlockScoreSystem>();
    systems.Add<AIIdleSystem>();
    systems.Add<AIIdleExecutionMonitorSystem>();

    systems.Add<AIMoveSystem>();
    systems.Add<AIMoveExecutionMonitorSystem>();

    systems.Add<AIInteractCountScoreSystem>();
    systems.Add<AIInteractDistanceScoreSystem>();
    systems.Add<AIInteractSystem>();
    systems.Add<AIInteractExecutionMonitorSystem>();
}

} // namespace Orvane::Battle
