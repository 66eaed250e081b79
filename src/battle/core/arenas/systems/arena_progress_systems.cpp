/*
 * Drives an arena from activation to completion. A room's unlocking or a request sets IsActive,
 * deaths then advance the counters in ArenaInfo, and the last cleared wave marks the arena
 * Completed, raises the completion event and asks for the next room. Opening that room lets its
 * own arena be activated in turn, which closes the loop. The wave systems share the counters: they
 * raise the spawned ones, and the code here raises the killed and completed ones.
 */
#include "battle/core/arenas/arena_utils.h"
#include "battle/core/arenas/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "rules/battle/arena_registry.h"

// From the activation of an arena to the opening of the next.
namespace Orvane::Battle {
namespace {

using UnfinishedArenas = Query<Writable<ArenaState>, ArenaInfo, Without<Completed>>;

class ArenaActivateOnRoomUnlockSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [mode, lock, provider] : rooms) {
            const Entity arena = provider.ArenaEntity;
            // Matches also rejects arenas that are already Completed; without that, a cleared
            // arena in a room that is still unlocked would be activated again.
            if (!mode.Value || lock.Value || !arenas.Matches(arena)) {
                continue;
            }
            if (const ArenaState& state = Get<ArenaState>(arena); !state.ActivateByRequest && !state.IsActive) {
                Write<ArenaState>(arena).IsActive = true;
            }
        }
    }

    UnfinishedArenas arenas{*this, Required};
    Query<ArenaMode, IsLocked, ArenaEntityProvider, With<Self>> rooms{*this};
};

class ArenaActivateByRequestSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            for (auto [state, info] : arenas) {
                if (info.ArenaId == request.ArenaId && state->ActivateByRequest) {
                    state.Write().IsActive = true;
                }
            }
            // The request is used up whether or not an arena answered to its id, and only after
            // all arenas were compared with it.
            Commands(Sync::EndOfSimulation).DestroyEntity(entity);
        }
    }

    UnfinishedArenas arenas{*this, Required};
    Query<Entity, ArenaActivationRequest> requests{*this, Required};
};

// Units are not matched to arenas: a death counts for the first arena that has a wave running.
class ArenaUpdateProgressSystem final : public System {
    using KilledEntitiesStorage = OrderedSet<Entity>;

    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        if (fallen.IsEmpty()) {
            return;
        }
        for (auto [arena, state, info] : arenas) {
            if (state.IsActive && info->WavesCompleted < info->WavesSpawned) {
                CountKills(arena, info.Write());
            }
        }
    }

    void CountKills(Entity arena, ArenaInfo& info) {
        for (const Entity unit : fallen) {
            // A unit can turn up in the query again when its DeadTag is written again, so the set
            // lets each one count once. It is also shared by all arenas, which is why a second
            // arena with a running wave gets nothing from the same deaths.
            if (killed.Add(unit)) {
                ++info.UnitsKilled;
            }
        }
        // UnitsSpawned was fixed when the wave was requested, so killing the first unit while
        // others still wait for their time does not clear the wave.
        if (info.UnitsKilled < info.UnitsSpawned) {
            return;
        }
        // With WavesCount 2, clearing the first wave makes WavesCompleted 1 and sets a pause;
        // clearing the second makes it 2, which is no longer below the count, and completes the
        // arena.
        if (++info.WavesCompleted < info.WavesCount) {
            const float pause = Singleton<Rules::ArenaRegistry>().GetSingleton().WaveSpawnDelayTime;
            Set(arena, ArenaWaveSpawnDelay{ElapsedTime() + pause});
        } else {
            Complete(arena, info);
        }
    }

    void Complete(Entity arena, const ArenaInfo& info) {
        // Written at once and not through the buffer: WavesSpawned and WavesCompleted are equal
        // now, so the counters alone would allow another wave to start.
        Write<ArenaState>(arena).IsActive = false;
        CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
        commands.Add<Completed>(arena);
        ArenaUtils::CreateArenaCompletedEvent(commands, info.ArenaIndex);
        commands.CreateEntityWith(ArenaOpenNextRoomRequest{});
    }

    KilledEntitiesStorage killed;
    Query<With<DeadTag, ArenaUnitTag, RespawnParameters>, Changed<DeadTag>> fallen{*this};
    Query<Entity, ArenaState, Writable<ArenaInfo>, With<ArenaWaveSpawnDelay>> arenas{*this};
};

// However many requests a frame has, they open one room.
class ArenaOpenNextRoomSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (auto [mode, lock] : rooms) {
            // Rooms that are no arenas are passed over even when locked.
            if (mode.Value && lock->Value) {
                lock.Write().Value = false;
                break;
            }
        }
        DestroyEntities(requests);
    }

    // OnUpdate does not test for requests itself; being Required, this query is what stops a room
    // from opening without one.
    Query<With<ArenaOpenNextRoomRequest>> requests{*this, Required};
    Query<ArenaMode, Writable<IsLocked>> rooms{*this, Required};
};

// Home for systems that react to a cleared arena; it has work on whichever member holds the event
// entity, be it created by Complete or received over the network.
class ArenaCompletionSystemGroup final : public CommandBufferGroup {
public:
    ArenaCompletionSystemGroup() : CommandBufferGroup(Sync::EndOfSimulation) {
        Require<ArenaCompletedEventComponent>();
    }
};

class RemoveArenaCompletedEventSystem final : public System {
    void OnUpdate() override { GroupCommands().DestroyEntities(events); }

    Query<With<ArenaCompletedEventComponent>> events{*this};
};

} // namespace

void AddArenaProgressSystems(SystemRegistry& systems) {
    systems.Add<ArenaOpenNextRoomSystem>().In<InitializationGroup>();
    systems.Add<ArenaActivateOnRoomUnlockSystem>().In<InitializationGroup>();
    systems.Add<ArenaActivateByRequestSystem>().In<InitializationGroup>();
    systems.Add<ArenaUpdateProgressSystem>();
    systems.Add<ArenaCompletionSystemGroup>();
    // Last, so that the other systems of the group have seen the event before its removal is
    // recorded.
    systems.Add<RemoveArenaCompletedEventSystem>().In<ArenaCompletionSystemGroup>().Last();
}

} // namespace Orvane::Battle
