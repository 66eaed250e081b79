/*
 * Takes a mine through its life: it is spawned from a room's settings, gets an owner when a unit
 * starts on it, becomes inactive when the interaction is cast, and returns after its cooldown. The
 * systems meet in two components of the mine: InteractionObjectState says whether it stands, and
 * ExecuteParameters says who works it and whether that was interrupted. Ownership and collection
 * run in fixed steps among the action systems, where their order decides the outcome; spawning,
 * obstacles and respawning run outside them. The obstacle in the navigation follows the state,
 * except for boxes.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/mines/mine_utils.h"
#include "battle/core/mines/systems/registration.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {
namespace {

// Serves both the reset and the unlocking of a room. A locked room is left without MineSpawned,
// which is how SpawnMineOnRoomUnlockSystem finds it once it opens.
void SpawnMinesIfOpen(CommandBuffer& commands, const MineSpawnerAspect& room) {
    if (room.IsLocked()) {
        return;
    }
    for (const Rules::MineSpawnerConfig& spawner : room.SpawnerBufferRef) {
        MineUtils::SpawnMine(MineUtils::SelfMineArchetypeComponents(), commands, MineUtils::SpawnParameters(spawner));
    }
    // Goes into the same buffer as the mines, so tag and mines appear together. A room with no
    // spawner entries gets the tag as well and is not visited again by the unlock system.
    commands.SetEnabled<MineSpawned>(room.Entity, true);
}

// Unlike units and traps, mines are spawned by every reset, also in rooms that have had them.
class SpawnMineBySpawnersSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, ResetLocationRequest>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::Respawn) {
            return;
        }
        for (const Entity room : rooms) {
            SpawnMinesIfOpen(Commands(Sync::EndOfInitialization), {*this, room});
        }
    }

    Query<With<Rules::MineSpawnerConfig, IsLocked>> rooms{*this};
};

class SpawnMineOnRoomUnlockSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        // While a reset is under way, the rooms are left to SpawnMineBySpawnersSystem. Otherwise
        // an open room without the tag could be filled here in an early step of the reset and
        // again in its Respawn step.
        if (HasSingleton<ResetLocationRequest>()) {
            return;
        }
        for (const Entity room : unfilled) {
            SpawnMinesIfOpen(Commands(Sync::EndOfSimulation), {*this, room});
        }
    }

    Query<With<Rules::MineSpawnerConfig, IsLocked>, Disabled<MineSpawned>> unfilled{*this, Required};
};

class CreateMineObstacleSystem final : public System {
    void OnUpdate() override {
        for (const auto [mine, mineId, state, transform] : mines) {
            const Rules::MineEntry* entry = Singleton<Rules::MineRegistry>().TryGet(mineId);
            // A mine that the registry does not know, or one with a radius of 0, gets no obstacle
            // and stays in the query.
            if (state.IsActive && entry && entry->Radius > 0) {
                CommandBuffer& commands = Commands(Sync::EndOfInitialization);
                // Added still empty, together with the request, to take the mine out of this
                // query. Without it the next frame would ask for a second obstacle.
                commands.Add<ObstacleReference>(mine);
                commands.CreateEntityWith(NavObstacleSpawnRequest{mine, entry->Radius, transform.Position});
            }
        }
    }

    Query<Entity, Core::MineId, InteractionObjectState, LocalTransform, Without<ObstacleReference>> mines{*this,
                                                                                                          Required};
};

// An emptied box is still in the way.
class RemoveMineObstacleSystem final : public System {
    void OnUpdate() override {
        for (const auto [mine, mineId, state, obstacle] : mines) {
            // A reference whose entity does not exist may belong to an obstacle that is still to
            // be made. It is kept, and the mine is looked at again in a later frame.
            if (state.IsActive || !Exists(obstacle.Entity)) {
                continue;
            }
            const Rules::MineEntry* entry = Singleton<Rules::MineRegistry>().TryGet(mineId);
            // A box also keeps its ObstacleReference, so CreateMineObstacleSystem asks for no
            // second obstacle when the box comes back. For other mines the reference is removed,
            // which lets a returning mine get a new one.
            if (entry && entry->ContainerType != Rules::LootContainers::ContainerType::Box) {
                Commands(Sync::EndOfSimulation).DestroyEntity(obstacle.Entity);
                Commands(Sync::EndOfSimulation).Remove<ObstacleReference>(mine);
            }
        }
    }

    Query<Entity, Core::MineId, InteractionObjectState, ObstacleReference> mines{*this};
};

// Runs where mines are computed: with the rest of the shared world, or by every member in a hub.
class MineCalculationSystem : public System {
    // Final, so that a derived system cannot lose the condition by overriding OnCreate. One of the
    // two queries having a match is enough.
    void OnCreate() final { RequireAny(sharedWorld, hub); }

    Query<With<IsCalculatingAllowed>> sharedWorld{*this};
    Query<With<IsMineCalculationAllowed>> hub{*this};
};

// The first to start on a free object works it. This and the next serve terminals too.
class SetMineOwnerSystem final : public MineCalculationSystem {
    void OnUpdate() override {
        for (const auto [unit, interaction] : interacting) {
            const auto* work = Find<ExecuteParameters>(interaction.ObjectOwner);
            if (work && !work->IsPrivate && !Exists(work->Owner)) {
                // Written at once, so a second unit in the same loop already finds an owner and is
                // passed over. An owner that no longer exists does not block the object. The fresh
                // value also clears IsInterrupted, which lets MineCollectedSystem act again after
                // an interruption.
                Set(interaction.ObjectOwner, ExecuteParameters{.Owner = unit, .ActionId = interaction.ActionId});
            }
        }
    }

    Query<Entity, InteractActionParameters> interacting{*this};
};

class ResetOwnerByInterruptSystem final : public MineCalculationSystem {
    void OnUpdate() override {
        for (const auto [unit, interaction] : interrupted) {
            // An interrupted unit releases the object only if it is the owner; a bystander's
            // interruption changes nothing.
            if (const auto* work = Find<ExecuteParameters>(interaction.ObjectOwner); work && work->Owner == unit) {
                ExecuteParameters& released = Write<ExecuteParameters>(interaction.ObjectOwner);
                released.Owner = {};
                // Holds off MineCollectedSystem until SetMineOwnerSystem gives the object a new
                // owner or the mine respawns.
                released.IsInterrupted = true;
            }
        }
    }

    Query<Entity, InteractActionParameters, With<InterruptActionRequest>> interrupted{*this};
};

// Whoever gets to the cast uses the object up, its owner or not.
class MineCollectedSystem final : public MineCalculationSystem {
    void OnUpdate() override {
        for (const InteractActionParameters& interaction : casting) {
            const auto* work = Find<ExecuteParameters>(interaction.ObjectOwner);
            const auto* state = Find<InteractionObjectState>(interaction.ObjectOwner);
            if (work && state && state->IsActive && !work->IsInterrupted) {
                // The change waits for the end of the step, so two units that cast in the same
                // step both pass the check. Setting the state twice gives the same result.
                Commands(Sync::EndOfFixedStep).Set(interaction.ObjectOwner, InteractionObjectState{.IsActive = false});
            }
        }
    }

    Query<InteractActionParameters, With<ActionCastState, InteractCastRequest>, Without<InterruptActionRequest>>
        casting{*this};
};

class StartRespawnMineSystem final : public MineCalculationSystem {
    void OnUpdate() override {
        for (auto [mine, state, cooldown] : mines) {
            if (!state.IsActive && cooldown->Cooldown > 0) {
                // Used up at 50 with a cooldown of 30, a mine is due at 80. The tag then takes it
                // out of this query; if it stayed in, the time would be pushed back with each
                // update.
                cooldown.Write().RespawnTime = ElapsedTime() + cooldown->Cooldown;
                Commands(Sync::EndOfSimulation).SetEnabled<MineRespawningTag>(mine, true);
            }
        }
    }

    Query<Entity, InteractionObjectState, Writable<MineCooldown>, Disabled<MineRespawningTag>> mines{*this};
};

class RespawnMineSystem final : public MineCalculationSystem {
    void OnUpdate() override {
        for (const auto [mine, cooldown, work] : waiting) {
            if (cooldown.RespawnTime > ElapsedTime()) {
                continue;
            }
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.Set(mine, InteractionObjectState{.IsActive = true});
            // Drops the owner and the interruption but carries over IsPrivate, which comes from
            // the spawner's settings and has to outlast the respawn.
            commands.Set(mine, ExecuteParameters{.IsPrivate = work.IsPrivate});
            commands.SetEnabled<MineRespawningTag>(mine, false);
            // Setting the buffer without adding to it leaves it empty, so the miners of the last
            // round have to open the mine anew.
            commands.SetBuffer<MinerBufferElement>(mine);
        }
    }

    Query<Entity, MineCooldown, ExecuteParameters, With<MineRespawningTag>> waiting{*this};
};

} // namespace

void AddMineSystems(SystemRegistry& systems) {
    systems.Add<SpawnMineBySpawnersSystem>().In<InitializationGroup>();
    systems.Add<SpawnMineOnRoomUnlockSystem>();
    systems.Add<CreateMineObstacleSystem>().In<InitializationGroup>();
    systems.Add<RemoveMineObstacleSystem>();
    systems.Add<StartRespawnMineSystem>();
    systems.Add<RespawnMineSystem>();

    using Actions = Systems::ActionFixedStepSystemGroup;
    systems.Add<SetMineOwnerSystem>().In<Actions>().After<Systems::ActionPrepareSystem>();
    // Must read the interrupt requests after the systems named here that come before it, and
    // before InterruptActionSystem deals with them.
    systems.Add<ResetOwnerByInterruptSystem>()
        .In<Actions>()
        .After<Systems::ResurrectInterruptSystem>()
        .After<Systems::InterruptInteractActionByDamageSystem>()
        .Before<Systems::InterruptActionSystem>();
    // Follows ResetOwnerByInterruptSystem so that an interruption in this very step is already
    // marked and the object is not used up by it.
    systems.Add<MineCollectedSystem>()
        .In<Actions>()
        .After<Systems::InterruptActionSystem>()
        .After<Systems::ActionPrepareTimerSystem>()
        .After<ResetOwnerByInterruptSystem>()
        .Before<Systems::ActionCastTimerSystem>();
}

} // namespace Orvane::Battle
