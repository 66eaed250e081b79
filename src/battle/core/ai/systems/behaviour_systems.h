#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/actions/action_components.h"
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/ai_curve_utils.h"
#include "battle/core/ai/model/ai_spawn_utils.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/ai/model/last_read.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/module.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/random/xorshift_random.h"

// The four roles that the systems of a behaviour play, in the order in which an AI update runs them.
namespace Orvane::Battle {

// Query terms: an action that has been chosen and is about to start.
using IsSelected = With<AISelectedActionTag>;
using IsNotStarted = Without<AIExecutingActionTag>;

// What all actions of one kind have in common.
struct AIActionKind {
    std::string_view Name;
    Ecs::Archetype Components;
    int Priority = 0;
    float ScoreModifier = 0;
};

// Keeps the actions that its behaviour could take. A new one enters the planner's list at the end of the simulation,
// and is scored from the next update on.
class AIPlanner : public System {
public:
    using DefaultGroup = Systems::AIPlannerSystemGroup;

protected:
    template <class... Components>
    Entity Plan(Entity planner, const AIActionKind& kind, const Components&... components) {
        const Entity action = CreateAction(planner, kind);
        (GroupCommands().Set(action, components), ...);
        return action;
    }

    // Destroys the actions that the predicate names, and takes them off the list at once.
    void Drop(const Writable<AIActionReference>& actions, auto isUnwanted) {
        DropAt(actions, [&](int /*place*/, Entity action) { return isUnwanted(action); });
    }
    // The same, for a predicate that also takes the action's place in the list as it was before.
    void DropAt(const Writable<AIActionReference>& actions, auto isUnwanted) {
        for (int index = actions->Count() - 1; index >= 0; --index) {
            if (const Entity action = (*actions)[index].Entity; !Exists(action) || isUnwanted(index, action)) {
                GroupCommands().DestroyEntity(action);
                actions.Write().RemoveAt(index);
            }
        }
    }

    Entity TargetOf(Entity action) const { return Get<AIActionTarget>(action).Entity; }
    bool IsPlanned(const Buffer<AIActionReference>& actions, Entity target) const;

    // For a planner that keeps an action on some of its unit's enemies: reads the target of each action once, and
    // where that stands in the list of enemies, so that neither planning nor dropping looks anything up again. The
    // lists change only at the end of the simulation. Valid until the next call.
    void Survey(const Buffer<AIActionReference>& actions, const Buffer<AggressionBufferElement>& enemies);
    // Whether an action is aimed at the enemy at this place of the surveyed list.
    bool IsPlannedOn(int enemy) const { return aimedAt[enemy] != 0; }
    // The target of the action at this place of the surveyed list; null for an action that has none.
    Entity SurveyedTarget(int place) const { return targets[place]; }
    // The entry of the enemy that it is aimed at; null when the unit holds nothing against its target.
    const AggressionBufferElement* SurveyedEnemy(int place) const {
        return enemyAt[place] >= 0 ? &(*surveyedEnemies)[enemyAt[place]] : nullptr;
    }

private:
    Entity CreateAction(Entity planner, const AIActionKind& kind);

    const Buffer<AggressionBufferElement>* surveyedEnemies = nullptr;
    std::vector<Entity> targets;
    std::vector<int> enemyAt;
    std::vector<std::uint8_t> aimedAt;
};

// Brings the data of actions up to date, or decides that a running one is over.
class AIUpdater : public System {
public:
    using DefaultGroup = Systems::AIUpdateParametersSystemGroup;

protected:
    void Finish(Entity action);

    bool IsDoing(Entity unit, PlayerActions deed) const {
        return IsEnabled<ActionData>(unit) && Get<ActionData>(unit).Action == deed;
    }
};

// Adds one axis to each action that it rates.
class AIScorer : public System {
public:
    using DefaultGroup = Systems::AIScoreSystemGroup;

protected:
    using Axes = Writable<AIAxisScore>;

    static void Rate(const Axes& axes, AIAxisSource source, float score) { axes.Write().Add({source, score}); }
    static void Allow(const Axes& axes, AIAxisSource source, bool isAllowed) { Rate(axes, source, isAllowed ? 1 : 0); }
};

// Turns the chosen action into requests on its unit.
class AIExecutor : public System {
public:
    using DefaultGroup = Systems::AIActionFinishSystemGroup;
};

// A direction along the ground, from one draw.
Vector3 RandomHeading(XorshiftRandom& random);

// Where a straight walk from a point ends, or the fallback when the point is off the navigation mesh.
Vector3 WalkEndOr(const EntityManager& entities, const Vector3& from, const Vector3& direction, float range,
                  const Vector3& fallback);

} // namespace Orvane::Battle
