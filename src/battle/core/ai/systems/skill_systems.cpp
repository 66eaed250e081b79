/*
 * Plans, scores and runs the skill casts of AI units. The planner creates cast actions against
 * entries of the aggression buffer, the scorers rate those actions, and AISkillSystem turns a
 * selected action that has not started into a skill request. The start of a cast then raises an
 * attack threshold, and its end may set a rest timer. Both values live on the planner entity
 * rather than on the action, so they outlast a single cast, and two of the scorers read them back
 * to hold off the next one.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/ai/model/ai_behaviour_utils.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/units/blockers.h"

// Each skill of a unit has a planner of its own, which also keeps how long the skill must rest.
namespace Orvane::Battle {
namespace {

// Works in two passes over one planner: first it adds the casts that are still lacking, then it
// drops those that have lost their reason. The rules of the second pass are not the mirror of the
// first, since a cast under way may stay where a new one would not be planned.
class AISkillPlannerSystem final : public AIPlanner {
    static constexpr int HighestPriority = 5;

    void OnUpdate() override {
        for (auto [planner, owner, aggression, skill, actions] : planners) {
            const auto& enemies = Get<AggressionBufferElement>(aggression.Entity);
            // The survey has to come first, because IsPlannedOn, SurveyedEnemy and SurveyedTarget
            // are asked by place and not by entity. In this loop a place counts enemies, while in
            // the lambda below it counts actions.
            Survey(*actions, enemies);
            for (int place = 0; place < enemies.Count(); ++place) {
                const bool isEligible =
                    AggroUtils::IsValidTarget(enemies[place]) || skill.TargetType == Rules::SkillTarget::Self;
                if (isEligible && !IsPlannedOn(place)) {
                    PlanCast(planner, skill, enemies[place].Entity);
                }
            }
            // The fallback needs an empty action list, so a unit that already has a cast planned
            // on an enemy gets no extra one on itself.
            if (skill.CanCastOutOfCombat && actions->IsEmpty()) {
                PlanCast(planner, skill, owner.Unit);
            }
            // Any one of the reasons keeps an action; the one that needs no look at the action comes first.
            DropAt(actions, [&](int place, Entity action) {
                // A null enemy means that the action's target has no entry to judge, so the
                // decision falls through to the reasons below.
                if (const AggressionBufferElement* enemy = SurveyedEnemy(place);
                    enemy && AggroUtils::IsValidTarget(*enemy)) {
                    return false;
                }
                if (SurveyedTarget(place) == owner.Unit && skill.CanCastOutOfCombat) {
                    return false;
                }
                const bool isUnderWay =
                    IsEnabled<AISelectedActionTag>(action) || IsEnabled<AIExecutingActionTag>(action);
                // The last reason protects a selected or executing cast whose target is no longer
                // valid, but only if the skill can do without one. Under way with IsTargetRequired
                // false gives false, and the action stays; under way with it true, or not under
                // way at all, gives true, and the action goes.
                return !isUnderWay || skill.IsTargetRequired;
            });
        }
    }

    void PlanCast(Entity planner, const SkillSettings& skill, Entity target) {
        // The priority is limited to 0 to 5 before it is added to the common score modifier: 3
        // adds 3, 9 adds 5 and -2 adds nothing. A badly set priority thus cannot lift a cast by
        // more than HighestPriority.
        const int bonus = Clamp(Get<AISkillPriority>(planner).Value, 0, HighestPriority);
        Plan(planner, cast, AIActionTarget{target}, skill, AIPlannerReference{planner},
             AIActionScoreModifier{cast.ScoreModifier + static_cast<float>(bonus)});
    }

    Query<Entity, AIUnitReference, AIAggressionReference, SkillSettings, Writable<AIActionReference>,
          With<AISkillPlannerTag>>
        planners{*this};
    AIActionKind cast{"AISkillAction", AISpawnUtils::SkillAIActionArchetype(), AIBehaviourPriority::Skill,
                      AIBehaviourScoreModifier::Skill};
};

class AISkillAvailabilityScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<const Buffer<ActiveSkill>*> skillsOf;
        for (auto [axes, owner, skill] : actions) {
            // The memo holds pointers into the units' skill buffers. It is local to the update, so
            // none of them is kept until a later one, when a buffer may have moved.
            const auto& skills = *skillsOf.Of(owner.Unit, [&](Entity unit) { return &Get<ActiveSkill>(unit); });
            const ActiveSkill active = SkillUtils::FindActiveSkill(skills, skill.SkillId);
            Allow(axes, AIAxisSource::AISkillAvailabilityScoreSystem, !SkillUtils::IsBlocked(active));
        }
    }

    Query<Axes, AIUnitReference, SkillSettings, With<SkillAIActionTag>> actions{*this, Required};
};

class AISkillAttacksDelayScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<int> attacks;
        EntityMemo<int> awaited;
        for (auto [axes, owner, planner] : actions) {
            const int count = attacks.Of(owner.Unit, [&](Entity unit) { return Get<AttackCounter>(unit).Count; });
            const int tick =
                awaited.Of(planner.Entity, [&](Entity of) { return Get<AISkillAttacksDelay>(of).ActiveTick; });
            // With an ActiveTick of 6, a unit that has counted 5 attacks is refused and one with 6
            // or more is allowed. The count belongs to the unit and the tick to the planner, so
            // skills of one unit share the count but wait for different ticks.
            Allow(axes, AIAxisSource::AISkillAttacksDelayScoreSystem, count >= tick);
        }
    }

    Query<Axes, AIUnitReference, AIPlannerReference, With<SkillAIActionTag>> actions{*this, Required};
};

class AISkillDistanceScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, skill, distance] : actions) {
            Rate(axes, AIAxisSource::AISkillDistanceScoreSystem, ScoreOf(skill, distance.DistanceSq));
        }
    }

    // The distance and both limits are squares, which spares a root; a limit of 5 must therefore
    // be held as 25. A curve without a case of its own scores 1 at any distance.
    static float ScoreOf(const SkillSettings& skill, float distanceSq) {
        switch (skill.DistanceCurve) {
        case Rules::DistanceCurve::InMinMaxRange:
            return AICurveUtils::Square(distanceSq, skill.MinDistanceSq, skill.MaxDistanceSq);
        case Rules::DistanceCurve::TargetFar:
            return AICurveUtils::Linear(distanceSq, skill.MinDistanceSq, skill.MaxDistanceSq);
        case Rules::DistanceCurve::TargetCloser:
            return AICurveUtils::LinearInverse(distanceSq, skill.MinDistanceSq, skill.MaxDistanceSq);
        default:
            return 1;
        }
    }

    Query<Axes, SkillSettings, DistanceToTarget, With<SkillAIActionTag>> actions{*this, Required};
};

class AISkillHealthThresholdScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, owner, skill] : actions) {
            // A threshold at or above the default leaves the axis untouched. Below it the
            // threshold is a fraction of the maximum health: 0.3 of 200 gives a limit of 60, so
            // the cast is allowed at 60 and refused at 61.
            if (skill.HealthThreshold < AIBehaviourUtils::DEFAULT_HAELTH_THRESHOLD) {
                const float limit = Get<MaxHealthParameter>(owner.Unit).Value * skill.HealthThreshold;
                Allow(axes, AIAxisSource::AISkillHealthThresholdScoreSystem,
                      Get<HealthParameter>(owner.Unit).Value <= limit);
            }
        }
    }

    Query<Axes, AIUnitReference, SkillSettings, With<SkillAIActionTag>> actions{*this, Required};
};

// No cast is wanted while the caster has the component enabled.
template <class Obstacle, AIAxisSource Source>
class SkillVetoSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<bool> isObstructed;
        for (auto [axes, owner] : actions) {
            Allow(axes, Source, !isObstructed.Of(owner.Unit, [&](Entity unit) { return IsEnabled<Obstacle>(unit); }));
        }
    }

    Query<Axes, AIUnitReference, With<SkillAIActionTag>> actions{*this, Required};
};

class AISkillTimeDelayScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<bool> isRested;
        for (auto [axes, planner] : actions) {
            // The comparison has to include values below zero, because the countdown usually steps
            // past zero and then stops there.
            Allow(axes, AIAxisSource::AISkillTimeDelayScoreSystem,
                  isRested.Of(planner.Entity, [&](Entity of) { return Get<AISkillTimeDelay>(of).Timer <= 0; }));
        }
    }

    Query<Axes, AIPlannerReference, With<SkillAIActionTag>> actions{*this, Required};
};

class AISkillSystem final : public AIExecutor {
    void OnUpdate() override {
        for (const auto [owner, target, skill] : starting) {
            // The target's transform must exist before it is read below. The test also covers a
            // skill on Self, whose action may still name an enemy as its target.
            if (!Has<LocalTransform>(target.Entity) || IsEnabled<SkillBlocker>(owner.Unit)) {
                continue;
            }
            // A Self skill is planned on enemies like the others, and only here is its aim moved
            // to the caster.
            const Entity aimedAt = skill.TargetType == Rules::SkillTarget::Self ? owner.Unit : target.Entity;
            const LocalTransform& caster = Get<LocalTransform>(owner.Unit);
            const Vector3& there = Get<LocalTransform>(aimedAt).Position;
            // A target on the caster's own spot, the caster included, lies straight ahead.
            const SkillOrder order{.Id = skill.SkillId,
                                   .Target = aimedAt,
                                   .TargetPosition = there,
                                   .Direction = Normalize(there - caster.Position, caster.Forward()),
                                   .StartTime = ElapsedTime()};

            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            SkillUtils::CreateSkillRequest(commands, owner.Unit, Singleton<Rules::SkillRegistry>().Get(skill.SkillId),
                                           order);
            // Queued in the same buffer as the skill request, so the unit keeps its present
            // TargetIntent until that buffer is played back.
            commands.Set(owner.Unit, TargetIntent{});
        }
    }

    Query<AIUnitReference, AIActionTarget, SkillSettings, With<SkillAIActionTag>, IsSelected, IsNotStarted> starting{
        *this, Required};
};

// The start of a cast moves on the count of attacks that the skill waits for.
class AISkillUpdateDelaySystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [owner, planner, skill] : started) {
            int& activeTick = Write<AISkillAttacksDelay>(planner.Entity).ActiveTick;
            if (Get<AttackCounter>(owner.Unit).Count >= activeTick) {
                // The step is added to the old threshold, not to the count: with a threshold of 6,
                // a count of 7 and a draw of 3, the next cast waits for attack 9. Until then the
                // test above fails, so seeing the same start again cannot move the threshold
                // twice.
                activeTick += Write<IndividualRandomData>(planner.Entity).GetNextRange(skill.TickRange);
            }
        }
    }

    Query<AIUnitReference, AIPlannerReference, SkillSettings, With<SkillAIActionTag, AIExecutingActionTag>,
          Changed<AIExecutingActionTag>>
        started{*this};
};

// The end of a cast starts the time that the skill waits for.
class AISkillExecutionMonitorSystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [action, owner, planner, skill] : running) {
            // Either sign that the unit is still casting keeps the action running, so the rest
            // below is counted from the end of the cast and not from its start.
            if (IsEnabled<SkillActionParameters>(owner.Unit) || IsDoing(owner.Unit, PlayerActions::Skill)) {
                continue;
            }
            Finish(action);
            // A zero range means a skill without rest: the timer is left alone and no random
            // number is spent on it.
            if (skill.TimeRange != Vector2(0)) {
                Set(planner.Entity,
                    AISkillTimeDelay{Write<IndividualRandomData>(planner.Entity).GetNextRange(skill.TimeRange)});
            }
        }
    }

    Query<Entity, AIUnitReference, AIPlannerReference, SkillSettings, With<SkillAIActionTag, AIExecutingActionTag>>
        running{*this, Required};
};

class AISkillUpdateTimeDelaySystem final : public System {
    void OnUpdate() override {
        for (auto delay : delays) {
            // Only a running timer is written. One at 0.05 with a step of 0.1 ends at -0.05 and
            // stays there until the next cast sets it.
            if (delay->Timer > 0) {
                delay.Write().Timer -= DeltaTime();
            }
        }
    }

    Query<Writable<AISkillTimeDelay>> delays{*this, Required};
};

} // namespace

void AddAISkillSystems(SystemRegistry& systems) {
    systems.Add<AISkillUpdateTimeDelaySystem>()
        .In<Systems::RareUpdateAISystemGroup>()
        .Before<Systems::AIUpdateParametersSystemGroup>();
    systems.Add<AISkillPlannerSystem>();
    // The threshold moves on actions that carry AIExecutingActionTag, and the monitor finishes
    // such actions, so a cast that ends at once must be seen here first.
    systems.Add<AISkillUpdateDelaySystem>().Before<AISkillExecutionMonitorSystem>();
    systems.Add<AISkillExecutionMonitorSystem>();

    systems.Add<AISkillAvailabilityScoreSystem>();
    systems.Add<AISkillAttacksDelayScoreSystem>();
    systems.Add<AISkillDistanceScoreSystem>();
    systems.Add<AISkillHealthThresholdScoreSystem>();
    // This and the blocker scorer below are the same template with another component and axis; the
    // given names tell the two apart.
    systems.Add<SkillVetoSystem<ActionData, AIAxisSource::AISkillActionDataScoreSystem>>().Named(
        "AISkillActionDataScoreSystem");
    systems.Add<AISkillTimeDelayScoreSystem>();
    systems.Add<SkillVetoSystem<SkillBlocker, AIAxisSource::AISkillBlockerScoreSystem>>().Named(
        "AISkillBlockerScoreSystem");

    systems.Add<AISkillSystem>();
}

} // namespace Orvane::Battle
