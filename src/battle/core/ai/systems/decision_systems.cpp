#include <cstddef>
#include <utility>
#include <vector>

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/bytes.h"

// What is the same for all behaviours: the facts that they go by, the total score, the choice and the start.
namespace Orvane::Battle {
namespace {

class AttackCounterSystem final : public System {
    void OnUpdate() override {
        for (auto counter : attackers) {
            ++counter.Write().Count;
        }
    }

    Query<Writable<AttackCounter>, With<ActionRequest>, AnyOf<AttackActionParameters, SkillActionParameters>,
          Changed<ActionRequest>>
        attackers{*this};
};

class AIDelaySystem final : public System {
    void OnUpdate() override {
        for (auto [action, delay] : delays) {
            delay.Write().TimeLeft -= DeltaTime();
            if (delay->TimeLeft <= 0) {
                SetEnabled<AIDelay>(action, false);
            }
        }
    }

    Query<Entity, Writable<AIDelay>> delays{*this, Required};
};

class AIDistanceToTargetSystem final : public System {
    void OnUpdate() override {
        // Units and their targets are the same few hundred: one memo serves both ends.
        PlaceMemo places;
        for (auto [target, owner, distance] : actions) {
            if (const Vector3* there = places.Of(*this, target.Entity)) {
                const Vector3* here = places.Of(*this, owner.Unit);
                // A unit has a place; Get says so when it has not.
                const float gap = DistanceSq(here ? *here : Get<LocalTransform>(owner.Unit).Position, *there);
                // Written only when it moved, as most of a fight stands and strikes.
                if (!IsSame(gap, distance->DistanceSq)) {
                    distance.Write().DistanceSq = gap;
                }
            }
        }
    }

    Query<AIActionTarget, AIUnitReference, Writable<DistanceToTarget>> actions{*this};
};

class ClearAIActionScoreSystem final : public System {
    void OnUpdate() override {
        for (auto axes : actions) {
            axes.Write().Clear();
        }
    }

    Query<Writable<AIAxisScore>> actions{*this};
};

class EvaluateAIActionScoreSystem final : public System {
    void OnUpdate() override {
        for (auto [axes, modifier, score] : actions) {
            float product = 1;
            for (const AIAxisScore& axis : axes.Span()) {
                product *= axis.Score;
            }
            score.Write().Score = modifier.Value * product;
        }
    }

    Query<AIAxisScore, AIActionScoreModifier, Writable<AIActionScore>> actions{*this};
};

// The score says which action is wanted; the priority, whether it may cut a running one short.
class AIActionChooseSystem final : public System {
    void OnUpdate() override {
        // Each unit that may choose is entered by its index with its best so far, so that an action finds its unit's
        // without looking the unit up, and one whose unit has no entry is passed over.
        for (auto [unit, found, current] : units) {
            EntryOf(unit) = {unit, &found.Write()};
        }
        for (const auto [action, owner, score, priority] : actions) {
            if (const Entry* entry = FindEntry(owner.Unit); entry && !(entry->Best->Score > score.Score)) {
                *entry->Best = {action, score.Score, priority.Value};
            }
        }
        for (auto [unit, found, current] : units) {
            EntryOf(unit) = {};
            const MaxAIAction best = std::exchange(found.Write(), {});
            if (best.Entity.IsNull() || HoldsOut(current->Entity, best.Priority)) {
                continue;
            }
            if (Has<AISelectedActionTag>(current->Entity)) {
                SetEnabled<AISelectedActionTag>(current->Entity, false);
            }
            current.Write().Entity = best.Entity;
            SetEnabled<AISelectedActionTag>(best.Entity, true);
        }
    }

    struct Entry {
        Entity Unit;
        MaxAIAction* Best = nullptr;
    };

    Entry& EntryOf(Entity unit) {
        const auto index = static_cast<std::size_t>(unit.Index);
        if (index >= entries.size()) {
            entries.resize(index + 1);
        }
        return entries[index];
    }

    const Entry* FindEntry(Entity unit) const {
        const auto index = static_cast<std::size_t>(unit.Index);
        return index < entries.size() && entries[index].Unit == unit ? &entries[index] : nullptr;
    }

    bool HoldsOut(Entity action, int rivalPriority) const {
        return IsEnabled<AIExecutingActionTag>(action) && Get<AIActionPriority>(action).Value >= rivalPriority;
    }

    Query<Entity, AIUnitReference, AIActionScore, AIActionPriority> actions{*this};
    Query<Entity, Writable<MaxAIAction>, Writable<AICurrentAction>, With<AIModule, AIEnable>> units{*this};
    // By the units' indexes, and empty between updates; kept, so that a choice allocates nothing once the units are
    // known.
    std::vector<Entry> entries;
};

// The executors have had their turn: what was selected counts as started, whether or not they could act.
class AIActionFinishSystem final : public System {
    void OnUpdate() override {
        for (auto [action, executions] : starting) {
            SetEnabled<AIExecutingActionTag>(action, true);
            ++executions.Write().Start;
        }
    }

    Query<Entity, Writable<AIActionExecuteCount>, With<AISelectedActionTag>, Without<AIExecutingActionTag>> starting{
        *this, Required};
};

} // namespace

void AddAIDecisionSystems(SystemRegistry& systems) {
    systems.Add<AttackCounterSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::InterruptActionSystem>()
        .Before<Systems::ActionPrepareSystem>();
    systems.Add<AIDelaySystem>().In<Systems::AIUpdateParametersSystemGroup>();
    systems.Add<AIDistanceToTargetSystem>().In<Systems::AIUpdateParametersSystemGroup>();
    systems.Add<ClearAIActionScoreSystem>().In<Systems::AIScoreSystemGroup>().First();
    systems.Add<EvaluateAIActionScoreSystem>().In<Systems::AIScoreSystemGroup>().Last();
    systems.Add<AIActionChooseSystem>().In<Systems::AIActionFinishSystemGroup>().First();
    systems.Add<AIActionFinishSystem>().In<Systems::AIActionFinishSystemGroup>().Last();
}

} // namespace Orvane::Battle
