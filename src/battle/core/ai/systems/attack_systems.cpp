/*
 * Gives a unit one attack action for each valid enemy and strikes with the one that is selected.
 * The planner adds and drops actions as the enemy list changes, and the scorers weigh them,
 * allowing just the one aimed at the leader in AIAggressionLimits. AIAttackSystem turns a selected
 * action that has not started into an attack request, and the monitor finishes it once the unit is
 * done attacking. Finishing does not remove an action, so it can be chosen again while its enemy
 * stays valid.
 */
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/systems/behaviour_systems.h"
#include "battle/core/attacks/combat_action_utils.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/weapons/attack_series.h"
#include "platform/base/clock.h"
#include "platform/base/random/xorshift_random.h"
#include "rules/battle/weapon_preset.h"

// A unit strikes its most hated enemy whenever that one is in sight and in reach.
namespace Orvane::Battle {
namespace {

class AIAttackPlannerSystem final : public AIPlanner {
    void OnUpdate() override {
        for (auto [planner, aggression, weapons, actions] : planners) {
            const auto& enemies = Get<AggressionBufferElement>(aggression.Entity);
            // Matches actions with enemies once for both steps below. The result is kept in the
            // planner and replaced at each call, so it must be taken anew for every unit before
            // its places are used. Actions planned in the loop are appended through a command
            // buffer, so the places that DropAt visits are still the surveyed ones.
            Survey(*actions, enemies);
            for (int place = 0; place < enemies.Count(); ++place) {
                if (AggroUtils::IsValidTarget(enemies[place]) && !IsPlannedOn(place)) {
                    const AIDistanceParameter reach{weapons[Rules::WeaponPresetIndex::Main.Value].DistanceSq};
                    Plan(planner, attack, AIActionTarget{enemies[place].Entity}, reach, aggression);
                }
            }
            DropAt(actions, [&](int place, Entity /*action*/) {
                const AggressionBufferElement* enemy = SurveyedEnemy(place);
                return !enemy || !AggroUtils::IsValidTarget(*enemy);
            });
        }
    }

    Query<Entity, AIAggressionReference, WeaponParameters, Writable<AIActionReference>, With<AIAttackPlannerTag>>
        planners{*this};
    AIActionKind attack{"AIAttackAction", AISpawnUtils::AttackAIActionArchetype(), AIBehaviourPriority::Attack,
                        AIBehaviourScoreModifier::Attack};
};

class AIAttackAggressionScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<Entity> leader;
        for (auto [axes, target, aggression] : actions) {
            // While the leader stays in the list, another enemy needs more than 1.5 times its
            // points to replace it, so the unit keeps to its target through small changes.
            Allow(axes, AIAxisSource::AIAttackAggressionScoreSystem,
                  target.Entity ==
                      leader.Of(aggression.Entity, [&](Entity of) { return Get<AIAggressionLimits>(of).Leader; }));
        }
    }

    Query<Axes, AIActionTarget, AIAggressionReference, With<AttackAIActionTag>> actions{*this};
};

class AIAttackCooldownScoreSystem final : public AIScorer {
    void OnUpdate() override {
        EntityMemo<bool> isCooling;
        for (auto [axes, owner] : actions) {
            // A cooldown halves the rating and does not forbid the action, so the unit can stay on
            // its enemy between strikes. The strike itself is held back in AIAttackSystem.
            const bool cooling = isCooling.Of(owner.Unit, [&](Entity unit) { return IsEnabled<AttackCooldown>(unit); });
            Rate(axes, AIAxisSource::AIAttackCooldownScoreSystem, cooling ? 0.5f : 1);
        }
    }

    Query<Axes, AIUnitReference, With<AttackAIActionTag>> actions{*this};
};

class AIAttackDistanceScoreSystem final : public AIScorer {
    void OnUpdate() override {
        for (auto [axes, distance, reach] : actions) {
            Rate(axes, AIAxisSource::AIAttackDistanceScoreSystem,
                 AICurveUtils::Square(distance.DistanceSq, 0, reach.DistanceSq));
        }
    }

    Query<Axes, DistanceToTarget, AIDistanceParameter, With<AttackAIActionTag>> actions{*this};
};

class AIAttackSystem final : public AIExecutor {
    void OnUpdate() override {
        // One generator serves all strikes of the frame and is passed on by reference, so each
        // draws the next number. Made anew for each unit from the same frame count, it would give
        // them all the same gap.
        auto random = XorshiftRandom::FromIndex(static_cast<std::uint32_t>(Clock::FrameCount()));
        for (const auto [owner, target] : starting) {
            if (Has<AttackSpeedParameter>(target.Entity) && !IsEnabled<AttackCooldown>(owner.Unit) &&
                !IsEnabled<AttackBlocker>(owner.Unit)) {
                Attack(owner.Unit, target.Entity, random);
            }
        }
    }

    void Attack(Entity unit, Entity target, XorshiftRandom& random) {
        const AttackSettings& settings = Get<AttackSettings>(unit);
        // A copy, so the random gap lengthens this attack alone and does not pile up in the unit's
        // component. A GapTime of 1 with bounds of 0.2 and 0.5 comes to between 1.2 and 1.5.
        WeaponAttackTimeParameters times = Get<WeaponAttackTimeParameters>(unit);
        times.GapTime += random.NextFloat(settings.MinRandomGapTime, settings.MaxRandomGapTime);
        const AttackOrder order{.StartTime = ElapsedTime(),
                                .HasTarget = true,
                                .Target = target,
                                .SeriesAttackType = Get<AttackSeries>(unit).AttackSeriesType};

        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        CombatActionUtils::CreateAttackRequest(commands, unit, times, Get<AttackSpeedParameter>(unit), order);
        commands.Set(unit, TargetIntent{});
        if (Has<AttackAdditionalEffectRequestTag>(unit)) {
            commands.SetEnabled<AttackAdditionalEffectRequestTag>(unit, true);
        }
    }

    Query<AIUnitReference, AIActionTarget, With<AttackAIActionTag>, IsSelected, IsNotStarted> starting{*this};
};

class AIAttackExecutionMonitorSystem final : public AIUpdater {
    void OnUpdate() override {
        for (const auto [action, owner] : running) {
            // Either sign keeps the action running, the enabled parameters or the attack under
            // way. It is finished only when both are gone.
            if (!IsEnabled<AttackActionParameters>(owner.Unit) && !IsDoing(owner.Unit, PlayerActions::Attack)) {
                Finish(action);
            }
        }
    }

    Query<Entity, AIUnitReference, With<AttackAIActionTag, AIExecutingActionTag>> running{*this};
};

} // namespace

void AddAIAttackSystems(SystemRegistry& systems) {
    systems.Add<AIAttackPlannerSystem>();
    systems.Add<AIAttackAggressionScoreSystem>();
    systems.Add<AIAttackCooldownScoreSystem>();
    systems.Add<AIAttackDistanceScoreSystem>();
    systems.Add<AIAttackSystem>();
    systems.Add<AIAttackExecutionMonitorSystem>();
}

} // namespace Orvane::Battle
