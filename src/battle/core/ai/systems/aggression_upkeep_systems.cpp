/*
 * Brings the units' enemy lists up to date in every rare AI update, in steps that share one buffer
 * of enemies. Sight is refreshed first, then enemies that are gone, down, untargetable or too far
 * are removed, and a leader is picked from those left. Both of these come before the planners,
 * which so work on the pruned list. Last of all, the unit is told whether it has enemies.
 */
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/units/blockers.h"
#include "battle/core/world/battle_systems.h"

// What an AI update makes of a unit's list of enemies.
namespace Orvane::Battle {
namespace {

// Goes by what the previous update saw.
class AIAggressionUpdateVisibilitySystem final : public System {
    void OnUpdate() override {
        for (auto [visible, enemies] : lists) {
            for (AggressionBufferElement& enemy : enemies.Write().Span()) {
                enemy.Visible = AggroUtils::FindIndex(visible, enemy.Entity) >= 0;
            }
        }
    }

    Query<VisibleTargetBufferElement, Writable<AggressionBufferElement>> lists{*this};
};

class AIAggressionClearSystem final : public System {
    // What makes an enemy be forgotten, whoever holds it: most enemies are in the lists of many units.
    struct Standing {
        // Null for an enemy without a LocalTransform, which is forgotten like one that is down. It
        // points into the component itself, so it must not outlive the update.
        const Vector3* Position = nullptr;
        // Down or untargetable.
        bool IsOut = false;
    };

    void OnUpdate() override {
        EntityMemo<Standing> standings;
        for (auto [owner, evade, enemies] : lists) {
            if (enemies->IsEmpty()) {
                continue;
            }
            if (IsDown(owner.Unit)) {
                enemies.Write().Clear();
                continue;
            }
            const Vector3& position = Get<LocalTransform>(owner.Unit).Position;
            // Measured in squares: with a DistanceSq of 100, an enemy 10 away stays and one 11
            // away goes, as 121 > 100. The null test has to come first, for the last test reads
            // through Position.
            enemies.Write().RemoveAll([&](const AggressionBufferElement& enemy) {
                const Standing& standing = standings.Of(enemy.Entity, [&](Entity of) { return StandingOf(of); });
                return !standing.Position || standing.IsOut ||
                       DistanceSq(position, *standing.Position) > evade.DistanceSq;
            });
        }
    }

    Standing StandingOf(Entity enemy) const {
        const auto* there = Find<LocalTransform>(enemy);
        if (!there) {
            return {};
        }
        return {&there->Position, IsDown(enemy) || IsEnabled<TargetBlocker>(enemy)};
    }

    bool IsDown(Entity unit) const { return Has<DeadTag>(unit) || Has<KnockdownTag>(unit); }

    Query<AIUnitReference, AIEvadeDistance, Writable<AggressionBufferElement>> lists{*this};
};

class AIAggressionLimitsSystem final : public System {
    // An enemy takes the lead with more than this many times the leader's points.
    static constexpr float TargetSwitchLimit = 1.5f;

    void OnUpdate() override {
        for (auto [enemies, limits] : lists) {
            limits.Write() = enemies.IsEmpty() ? AIAggressionLimits{} : LimitsOf(enemies, limits->Leader);
        }
    }

    // Keeps the lead from passing back and forth between enemies of similar points. Against a
    // former leader at 10 points, an enemy at 15 changes nothing and one at 16 takes over. A
    // former leader missing from the list is compared with the default points of a new element,
    // and one that no longer exists gives way to the highest.
    AIAggressionLimits LimitsOf(const Buffer<AggressionBufferElement>& enemies, Entity formerLeader) const {
        AggressionBufferElement leader{.Entity = formerLeader};
        AggressionBufferElement highest;
        for (const AggressionBufferElement& enemy : enemies.Span()) {
            if (enemy.Entity == formerLeader) {
                leader = enemy;
            }
            if (enemy.Points > highest.Points) {
                highest = enemy;
            }
        }
        if (Exists(highest.Entity) && (highest.Points > leader.Points * TargetSwitchLimit || !Exists(formerLeader))) {
            leader = highest;
        }
        // A leader at 10 points gives 9 and 14, one at 16 gives 15 and 23.
        return {leader.Entity, leader.Points - 1, leader.Points * TargetSwitchLimit - 1};
    }

    Query<AggressionBufferElement, Writable<AIAggressionLimits>> lists{*this};
};

class UpdateUnitAggroStateByAiAggressionSystem final : public System {
    void OnUpdate() override {
        for (const auto [owner, enemies] : lists) {
            // Compared first, so the state is set when the list turns from empty to filled or
            // back, not at each change of points.
            if (const UnitAggroState state{!enemies.IsEmpty()}; state != Get<UnitAggroState>(owner.Unit)) {
                Set(owner.Unit, state);
            }
        }
    }

    Query<AIUnitReference, AggressionBufferElement, Changed<AggressionBufferElement>> lists{*this};
};

} // namespace

void AddAIAggressionUpkeepSystems(SystemRegistry& systems) {
    systems.Add<AIAggressionUpdateVisibilitySystem>().In<Systems::RareUpdateAISystemGroup>().First();
    systems.Add<AIAggressionClearSystem>()
        .In<Systems::RareUpdateAISystemGroup>()
        .Before<Systems::AIPlannerSystemGroup>();
    // Has to follow the clearing, or an enemy about to be forgotten could still be made leader.
    systems.Add<AIAggressionLimitsSystem>()
        .In<Systems::RareUpdateAISystemGroup>()
        .After<AIAggressionClearSystem>()
        .Before<Systems::AIPlannerSystemGroup>();
    systems.Add<UpdateUnitAggroStateByAiAggressionSystem>().In<Systems::RareUpdateAISystemGroup>().Last();
}

} // namespace Orvane::Battle
