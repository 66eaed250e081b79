/*
 * Decides when a unit falls and turns its LifeCycleState into the tags that other systems filter
 * by. The state is the source and the tags follow it: the fixed step writes Knockdown or Dead, and
 * a later system reacts to the change, whether it was made there, by a resurrection or by another
 * member. That delay is used on purpose, since comparing the new state with the old tags tells a
 * first fall from a repeated write and a raised unit from a newly spawned one.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/effects/dispel_all_effect_request.h"
#include "battle/core/life/knockdown_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/world/server_time_provider.h"

namespace Orvane::Battle {
namespace {

// Fells the own units that have no health left. A player is only knocked down if somebody is left to raise them.
class KnockdownSystem final : public System {
    void OnCreate() override { Require<PlayersCounter>(); }

    void OnUpdate() override {
        // The falling player still counts as standing.
        const bool isHelpAround = Singleton<PlayersCounter>().AliveCount > 1;
        for (auto [unit, health, state] : standing) {
            // The state is checked besides the tags of the query because it is set at the end of
            // the fixed step, while the tags follow only at the end of the simulation. A further
            // fixed step in between would otherwise fell the same unit again.
            if (health.Value > 0 || state.Value != LifeCycleType::Alive) {
                continue;
            }
            const bool isKnockedDown = isHelpAround && Has<KnockdownableTag>(unit);
            CommandBuffer& commands = Commands(Sync::EndOfFixedStep);
            commands.Set(unit, LifeCycleState{isKnockedDown ? LifeCycleType::Knockdown : LifeCycleType::Dead});
            commands.SetEnabled<DispelAllEffectRequest>(unit, true);
        }
    }

    // ResurrectedTag keeps out a unit that has just been raised, whose health is still zero until
    // its heal arrives.
    Query<Entity, HealthParameter, LifeCycleState, With<Self>, Disabled<DeathBlocker>,
          Without<KnockdownTag, DeadTag, ResurrectedTag>>
        standing{*this};
};

// Derives the tags from the state, on every member. They change at the end of the simulation, so throughout this
// update they still tell what the unit was before.
class LifeCycleTagSystem final : public System {
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void OnUpdate() override {
        for (auto [unit, state, id] : changed) {
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            switch (state.Value) {
            case LifeCycleType::Alive:
                commands.Remove<DeadTag>(unit);
                commands.Remove<SpawnedDeadTag>(unit);
                commands.Remove<KnockdownTag>(unit);
                break;
            case LifeCycleType::Knockdown:
                KnockDown(commands, unit, id);
                break;
            case LifeCycleType::Dead:
                commands.Add<DeadTag>(unit);
                commands.Remove<KnockdownTag>(unit);
                commands.Set(unit, HealthParameter{.Value = 0});
                break;
            }
        }
        // Works in the same update as the switch above, as the old tags are still in place and
        // show which units had fallen.
        MarkResurrected();
    }

    void KnockDown(CommandBuffer& commands, Entity unit, const BattleObjectId& id) {
        commands.Remove<DeadTag>(unit);
        commands.Remove<SpawnedDeadTag>(unit);
        commands.Add<KnockdownTag>(unit);
        commands.Set(unit, HealthParameter{.Value = 0});
        // Only the owner creates the knockdown entity, and only if the tag is not there yet.
        // Writing Knockdown again to a unit that is already down therefore makes no second one.
        if (Has<Self>(unit) && !Has<KnockdownTag>(unit)) {
            const double now = Singleton<ServerTimeProvider>().Time;
            KnockdownUtils::CreateKnockdownEntity(commands, knockdownArchetype, unit, id.Value, now,
                                                  KnockdownUtils::Parameters(*this).KnockdownTime);
        }
    }

    void MarkResurrected() {
        for (auto [unit, state] : changedFallen) {
            // A unit that spawns alive has neither tag and so never gets here. The first flag asks
            // ResurrectSystem for the heal, the second holds off KnockdownSystem until that heal
            // has come.
            if (state.Value == LifeCycleType::Alive) {
                CommandBuffer& commands = Commands(Sync::EndOfSimulation);
                commands.SetEnabled<ResurrectRestoreParamTag>(unit, true);
                commands.SetEnabled<ResurrectedTag>(unit, true);
            }
        }
    }

    const Ecs::Archetype knockdownArchetype = KnockdownUtils::KnockdownComponentsWith(Ecs::ComponentType::Of<Self>());
    Query<Entity, LifeCycleState, BattleObjectId, Changed<LifeCycleState>> changed{*this};
    Query<Entity, LifeCycleState, Changed<LifeCycleState>, AnyOf<KnockdownTag, DeadTag>> changedFallen{*this};
};

// Whatever held a unit lets go when it dies, so that it comes back free.
class ResetBlockersByDeadSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : justDied) {
            BlockerUtils::ResetBlocker<MoveBlocker, ControlBlocker, SkillBlocker, RotationBlocker, AttackBlocker>(*this,
                                                                                                                  unit);
        }
    }

    Query<With<DeadTag>, Changed<DeadTag>,
          Present<MoveBlocker, ControlBlocker, SkillBlocker, RotationBlocker, AttackBlocker>>
        justDied{*this, RunsOnChanges};
};

} // namespace

void AddLifeCycleSystems(SystemRegistry& systems) {
    // Has to follow the health update to judge the health of this step and not that of the one
    // before.
    systems.Add<KnockdownSystem>().In<Systems::ActionFixedStepSystemGroup>().After<Systems::HealthUpdateSystem>();
    // EndKnockdownSystem may write Dead inside that group; running after it lets the tags follow
    // in the same frame.
    systems.Add<LifeCycleTagSystem>().After<Systems::KnockdownSystemGroup>();
    systems.Add<ResetBlockersByDeadSystem>();
}

} // namespace Orvane::Battle
