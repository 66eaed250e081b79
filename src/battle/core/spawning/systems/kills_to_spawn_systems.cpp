/*
 * Runs a cycle of two phases: ordinary opponents are killed up to a target, then final opponents
 * appear, and when enough of those are dead the count starts again. The Progress singleton holds
 * the counters, and whether its KillsToSpawnTriggerCompleteTag is enabled tells the phase. The
 * phase is switched first in the initialization group, where the systems that spawn and resurrect
 * final opponents react to the switch. Deaths are counted after resurrections are completed, and
 * the result is then sent to the other members, who keep it on a replica.
 */
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/spawning/kills_to_spawn_progress.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/location_parameters.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/battle/location_rank_modifier_registry.h"

namespace Orvane::Battle {
namespace {

using Progress = KillsToSpawnOpponentsProgress;
using FinalPhaseBegan = Query<With<Progress, KillsToSpawnTriggerCompleteTag>, Changed<KillsToSpawnTriggerCompleteTag>>;

constexpr auto ProgressName = "KillsToSpawnOpponentsProgress";

// The singleton must exist, so the systems that call this require Progress.
bool IsFinalPhase(const EntityManager& entities) {
    return entities.IsEnabled<KillsToSpawnTriggerCompleteTag>(entities.SingletonEntity<Progress>());
}

class KillsToSpawnProgressInitializationSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, ResetLocationRequest, LocationParameters>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::Respawn) {
            return;
        }
        const auto* location =
            Singleton<Rules::LocationRankModifierRegistry>().TryGet(Singleton<LocationParameters>().LocationId);
        // A location without an entry, or with a target of 0, gets no Progress here, and the
        // systems that require it stay idle.
        if (!location || location->KillsToSpawnTriggerTarget == 0) {
            return;
        }
        // A later reset finds the entity already there and only renews its value.
        if (!HasSingleton<Progress>()) {
            const Entity entity = CreateEntity(KillsToSpawnProgressUtils::ProgressComponents<Self>());
            SetEnabled<KillsToSpawnTriggerCompleteTag>(entity, false);
            SetName(entity, ProgressName);
        }
        // Assigns a whole new value, so every field but the target returns to its default.
        WriteSingleton<Progress>() = {.OpponentsTarget = location->KillsToSpawnTriggerTarget};
    }
};

// Goes over to the other phase when the kills of this one are made.
class KillToSpawnTriggerUpdateSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, Progress>(); }

    void OnUpdate() override {
        const Entity entity = SingletonEntity<Progress>();
        const Progress& before = Get<Progress>(entity);
        const bool wasFinal = IsFinalPhase(*this);
        // With a target of 20, 19 kills return here and the 20th goes on to the switch. In the
        // final phase a target of 0 is met at once, so a phase for which nothing was spawned ends
        // on the next pass.
        if (wasFinal ? before.FinalOpponentsKilled < before.FinalOpponentsTarget
                     : before.OpponentsKilled < before.OpponentsTarget) {
            return;
        }
        Progress& progress = Write<Progress>(entity);
        // FinalOpponentsTarget is kept, because final opponents of earlier rounds are resurrected
        // and have to be killed again. If three were spawned in the first round and one more in
        // the second, the second needs four kills.
        progress.OpponentsKilled = 0;
        progress.FinalOpponentsKilled = 0;
        progress.IsCompleted = !wasFinal;
        // Enabling the tag is also the signal: FinalPhaseBegan matches on a change of it while it
        // is enabled.
        SetEnabled<KillsToSpawnTriggerCompleteTag>(entity, !wasFinal);
    }
};

// Ordinary deaths during the final phase are noted, but do not count.
class KillsToSpawnProgressChangeSystem final : public System {
    using DeadOpponentsEntitiesStorage = OrderedSet<Entity>;

    void OnCreate() override { Require<IsCalculatingAllowed, Progress>(); }

    void OnUpdate() override {
        const bool isFinal = IsFinalPhase(*this);
        for (const auto [unit, life] : ordinary) {
            // NoteDeath has to come first. Were the phase tested before it, a death in the final
            // phase would go unrecorded and could be counted later, when the dead unit's state is
            // written again.
            if (NoteDeath(unit, life) && !isFinal) {
                ++WriteSingleton<Progress>().OpponentsKilled;
            }
        }
        if (!isFinal) {
            return;
        }
        for (const auto [unit, life] : finalOpponents) {
            if (NoteDeath(unit, life)) {
                ++WriteSingleton<Progress>().FinalOpponentsKilled;
            }
        }
    }

    // True once for each death.
    bool NoteDeath(Entity unit, LifeCycleState life) {
        // Coming back to life makes the next death count. The states Alive, Dead, Dead, Alive,
        // Dead give false, true, false, false, true.
        if (life.Value == LifeCycleType::Alive) {
            dead.Remove(unit);
        }
        return life.Value == LifeCycleType::Dead && dead.Add(unit);
    }

    template <class... Filters>
    using ChangedUnits =
        Query<Entity, LifeCycleState, With<UnitTag, Core::UnitId>, Changed<LifeCycleState>, Filters...>;

    DeadOpponentsEntitiesStorage dead;
    // Players are left out, and final opponents are told apart by the tag that Spawn gives them,
    // so no unit is in both queries.
    ChangedUnits<Without<Player, RespawnOnKillTriggerCompleteTag>> ordinary{*this};
    ChangedUnits<With<RespawnOnKillTriggerCompleteTag>> finalOpponents{*this};
};

// Each spawner spawns once in a battle; in later rounds its unit is resurrected instead.
class SpawnUnitsOnKillsToSpawnTriggerCompleteSystem final : public System {
    using SpawnedInstanceIdsStorage = OrderedSet<Core::InstanceId>;

    void OnCreate() override { Require<UnitBlueprints, IsCalculatingAllowed, Progress>(); }

    void OnUpdate() override {
        // Nothing is spawned while a reset of the location is under way.
        if (began.IsEmpty() || HasSingleton<ResetLocationRequest>()) {
            return;
        }
        for (const auto [lock, spawners] : rooms) {
            for (const Rules::UnitSpawnerConfig& spawner : spawners) {
                // Adding to the set must stay last, since it marks the spawner as used. Done
                // before the test of the lock, it would keep the units of a locked room from
                // appearing in a later round, after the room is opened.
                if (!lock.Value && spawner.IsRespawnOnKillTriggerTarget && spawned.Add(spawner.InstanceId)) {
                    Spawn(spawner);
                }
            }
        }
    }

    void Spawn(const Rules::UnitSpawnerConfig& spawner) {
        CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
        const Entity unit =
            SpawnUtils::SpawnUnit(commands, Singleton<UnitBlueprints>().SelfUnit,
                                  SpawnUtils::SelfSpawnUnitRequestComponents(), SpawnUtils::SpawnParameters(spawner));
        // Puts the unit among the final opponents, both for counting its death and for
        // resurrecting it in later rounds.
        commands.Add<RespawnOnKillTriggerCompleteTag>(unit);
        // Raised directly, not through the buffer, so that the target is in place when the phase
        // is next checked; at 0 the phase would end before its opponents were fought.
        ++WriteSingleton<Progress>().FinalOpponentsTarget;
    }

    SpawnedInstanceIdsStorage spawned;
    FinalPhaseBegan began{*this};
    Query<IsLocked, Rules::UnitSpawnerConfig> rooms{*this};
};

// Does not require IsCalculatingAllowed: its query takes units with Self, and so each member
// raises its own.
class RespawnUnitOnTriggerSystem final : public System {
    void OnCreate() override { Require<Progress>(); }

    void OnUpdate() override {
        if (began.IsEmpty()) {
            return;
        }
        for (const Entity unit : fallen) {
            SetAndEnable(unit, ResurrectRequest{.Target = unit, .IsPaid = true});
        }
    }

    FinalPhaseBegan began{*this};
    // A unit whose request is already enabled is not matched, so a pending resurrection is not
    // overwritten.
    Query<With<Self, RespawnParameters, RespawnOnKillTriggerCompleteTag, DeadTag>, Disabled<ResurrectRequest>> fallen{
        *this};
};

// Gives the singleton its network object, with the first value in it. Later changes go out through
// the SendStructureSystem registered below for the same field.
class SendKillsToSpawnProgressSystem final : public SendObjectSystem<Progress> {
public:
    SendKillsToSpawnProgressSystem() : SendObjectSystem(KillsToSpawnProgressTemplate::Id, Sync::BeginOfSimulation) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity entity) override {
        object.SetStructure(KillsToSpawnProgressTemplate::OpponentProgress, Get<Progress>(entity));
    }
};

class ReceiveKillsToSpawnProgressSystem final : public ReceiveObjectSystem {
public:
    ReceiveKillsToSpawnProgressSystem() : ReceiveObjectSystem(KillsToSpawnProgressTemplate::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject&) override {
        const Entity entity = commands.CreateEntity(KillsToSpawnProgressUtils::ProgressComponents<Replica>());
        commands.SetName(entity, ProgressName);
        return entity;
    }

    void UpdateObject(CommandBuffer& commands, Entity entity, const ReceivedObject& object) override {
        const auto progress = object.Constructor.Get<Progress>(KillsToSpawnProgressTemplate::OpponentProgress);
        // A deferred entity exists only in the buffer and cannot be read, so that test comes
        // first. An equal value is not written, which avoids reporting a change where there is
        // none.
        if (entity.IsDeferred() || Get<Progress>(entity) != progress) {
            commands.Set(entity, progress);
        }
    }
};

} // namespace

void AddKillsToSpawnSystems(SystemRegistry& systems) {
    using Initialization = InitializationGroup;
    // First, so that the systems that react to a new phase see it in the pass in which it begins.
    systems.Add<KillToSpawnTriggerUpdateSystem>().In<Initialization>().First();
    systems.Add<KillsToSpawnProgressInitializationSystem>().In<Initialization>();
    systems.Add<SpawnUnitsOnKillsToSpawnTriggerCompleteSystem>().In<Initialization>();
    systems.Add<RespawnUnitOnTriggerSystem>().In<Initialization>();
    // Resurrections are completed before this, so a unit that came back is seen alive and leaves
    // the set of the dead.
    systems.Add<KillsToSpawnProgressChangeSystem>().After<Systems::CompleteResurrectSystem>();

    constexpr auto field = KillsToSpawnProgressTemplate::OpponentProgress;
    // Sending after counting lets the kills of this pass go out with it.
    systems.Add<SendKillsToSpawnProgressSystem>().After<KillsToSpawnProgressChangeSystem>();
    systems.Add<SendStructureSystem<Progress>>(field)
        .Named("SendKillsToSpawnOpponentsProgressSystem")
        .In<SimulationGroup>()
        .After<KillsToSpawnProgressChangeSystem>();
    systems.Add<ReceiveKillsToSpawnProgressSystem>();
    systems.Add<ReceiveComponentSystem<Progress>>(field).Named("ReceiveKillsToSpawnOpponentsProgressSystem");
}

} // namespace Orvane::Battle
