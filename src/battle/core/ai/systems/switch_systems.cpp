#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/entity_memo.h"
#include "battle/core/ai/model/ground_index.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/is_calculating_allowed.h"

// Switching an AI on and off, and taking away the actions of one that is off or gone.
namespace Orvane::Battle {
namespace {

// A unit thinks only while a player or an ally is near.
class AIOptimizationSystem final : public System {
    static constexpr float SearchRange = 15;

    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        positions.clear();
        index.Clear();
        for (const LocalTransform& player : players) {
            index.Add(static_cast<int>(positions.size()), player.Position);
            positions.push_back(player.Position);
        }
        index.Sort();

        for (const auto [unit, transform] : units) {
            if (const bool isWatched = IsAnyoneNear(transform.Position); isWatched != IsEnabled<AIEnable>(unit)) {
                SetEnabled<AIEnable>(unit, isWatched);
            }
        }
    }

    bool IsAnyoneNear(const Vector3& place) const {
        return index.IsAnyNear(place, SearchRange, [&](int player) {
            const Vector3 gap = positions[player] - place;
            return std::abs(gap.x) <= SearchRange && std::abs(gap.y) <= SearchRange && std::abs(gap.z) <= SearchRange;
        });
    }

    Query<LocalTransform, With<Player, UnitTag>> players{*this};
    Query<Entity, LocalTransform, Present<AIEnable>, With<Core::UnitId>, Without<DeadTag, Player, ArenaUnitTag>> units{
        *this};
    std::vector<Vector3> positions;
    GroundIndex index;
};

class AIDisableOnDeathSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : dead) {
            SetEnabled<AIEnable>(unit, false);
        }
    }

    Query<With<DeadTag, AIEnable>> dead{*this, Required};
};

class AIEnableSwitchSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, modules] : switched) {
            for (const AIModule& module : modules) {
                Commands(Sync::EndOfSimulation).SetEntityEnabled(module.Entity, IsEnabled<AIEnable>(unit));
            }
        }
    }

    Query<Entity, AIModule, With<Self>, Present<AIEnable>, Changed<AIEnable, AIModule>> switched{*this};
};

// A planner that is switched off loses its actions, and makes new ones when it comes back.
class AIClearActionsSystem final : public System {
    void OnUpdate() override {
        for (auto [planner, actions] : planners) {
            if (actions->IsEmpty()) {
                continue;
            }
            for (const AIActionReference& action : *actions) {
                Commands(Sync::EndOfSimulation).DestroyEntity(action.Entity);
            }
            actions.Write().Clear();
        }
    }

    Query<Entity, Writable<AIActionReference>, With<Ecs::DisabledTag>, Ecs::IncludeDisabledEntities> planners{*this};
};

// Acts at once and before all else, so that the rest of the update can rely on an action's unit and its modules. Units
// are rarely gone: the actions are first only looked at, and walked again to destroy when one of them has lost its
// unit.
class AIClearActionWithMissingUnitSystem final : public System {
    void OnUpdate() override {
        EntityMemo<bool> isThinking;
        const auto thinks = [&](Entity unit) {
            return isThinking.Of(unit, [&](Entity of) { return Has<AIModule>(of); });
        };
        bool isAnyGone = false;
        for (const AIUnitReference& owner : owners) {
            if (!thinks(owner.Unit)) {
                isAnyGone = true;
                break;
            }
        }
        if (!isAnyGone) {
            return;
        }
        for (const auto [action, owner] : actions) {
            if (!thinks(owner.Unit)) {
                DestroyEntity(action);
            }
        }
    }

    Query<AIUnitReference, With<AIActionScore>> owners{*this};
    Query<Entity, AIUnitReference, With<AIActionScore>> actions{*this};
};

// What is left of a destroyed planner is its list of actions.
class AICleanUpActionsSystem final : public System {
    void OnUpdate() override {
        for (const auto [planner, actions] : husks) {
            CommandBuffer& commands = Commands(Sync::EndOfInitialization);
            for (const AIActionReference& action : actions) {
                commands.DestroyEntity(action.Entity);
            }
            commands.Remove<AIActionReference>(planner);
        }
    }

    Query<Entity, AIActionReference, Absent<AIUnitReference>> husks{*this, Required};
};

} // namespace

void AddAISwitchSystems(SystemRegistry& systems) {
    systems.Add<AICleanUpActionsSystem>().In<InitializationGroup>();
    systems.Add<AIClearActionWithMissingUnitSystem>().In<Systems::RareUpdateAISystemGroup>().First();
    systems.Add<AIOptimizationSystem>().In<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIEnableSwitchSystem>().In<Systems::RareUpdateAISystemGroup>().After<AIOptimizationSystem>();
    systems.Add<AIClearActionsSystem>().In<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIDisableOnDeathSystem>().In<Systems::AISystemGroup>().Last();
}

} // namespace Orvane::Battle
