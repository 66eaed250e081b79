/*
 * Builds the rooms of a location at a reset, removes them again, and keeps each room's lock in
 * step with its terminal. The state of the reset request drives the first two: CreateRooms makes
 * the rooms with their arenas and terminals from LocationRooms, and Despawn marks the rooms for
 * destruction. Spawner lists are filtered by the optional restrictions, and units of a group are
 * drawn at random on the way. RoomUnlockSystem works only when no reset is under way.
 */
#include "battle/core/arenas/arena_utils.h"
#include "battle/core/effects/effect_emitter.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/match/terminal.h"
#include "battle/core/mines/mine_utils.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/traps/trap_utils.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/locations/rooms/location_rooms.h"
#include "battle/locations/rooms/room.h"
#include "battle/locations/rooms/systems/declarations.h"
#include "battle/locations/rooms/systems/registration.h"
#include "core/random/random_utils.h"
#include "rules/units/unit_spawner_group_registry_utils.h"

namespace Orvane::Battle {
namespace {

// Draws the units of the spawners that name a group. Which of a group's units are in play is drawn once for all rooms.
class UnitDraw {
public:
    explicit UnitDraw(const Rules::UnitSpawnerGroupRegistry& registry)
        : groups(Rules::UnitSpawnerGroupRegistryUtils::GetGroupsWithRandomUnits(registry, random)) {}

    // Draws by weight among the variants chosen for the group when this object was made. The group
    // has to be among those of the registry.
    Core::UnitId From(Core::UnitSpawnerGroupId group) {
        const auto& units = groups.At(group);
        return At(units, Core::RandomUtils::PickWeightedIndex(units, random)).Value;
    }

private:
    // Has to be declared before the groups: members are initialized in this order, and the groups
    // are drawn with this generator.
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    OrderedMap<Core::UnitSpawnerGroupId, Rules::UnitSpawnerGroupRegistryUtils::UnitVariants> groups;
};

// Id 0 means that the spawner names no group and keeps the unit it was configured with.
bool NamesGroup(const Rules::UnitSpawnerConfig& spawner) {
    return spawner.UnitSpawnerGroupId.Value != 0;
}

// The rooms only list their content; the spawning systems fill those that are open.
class CreateRoomsSystem final : public System {
    void OnCreate() override { Require<ResetLocationRequest, LocationRooms>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::CreateRooms) {
            return;
        }
        // One draw serves the whole pass. Making one for each room would choose the variants of a
        // group anew each time, and rooms could then disagree about them.
        UnitDraw draw(Singleton<Rules::UnitSpawnerGroupRegistry>());
        std::uint16_t index = 0;
        for (const Rules::RoomConfig& config : Singleton<LocationRooms>().Rooms) {
            const Entity room = CreateRoom(config);
            AddUnitSpawners(room, config, draw);
            AddMineSpawners(room, config);
            if (config.Arena) {
                // The link from the room to its arena. It is set only for rooms with an arena
                // configuration, whatever the room's IsArena flag says.
                Set(room, ArenaEntityProvider{CreateArena(config, index, draw)});
            }
            if (config.Terminal) {
                CreateTerminal(room, config);
            }
            // Counts every room, with or without an arena, so an arena in the third room gets
            // index 2 even if it is the first one.
            ++index;
        }
    }

    Entity CreateRoom(const Rules::RoomConfig& config) {
        const Entity room = CreateEntity(roomArchetype);
        SetName(room, fmt::format("Room:{}", config.Id));
        Set(room, Room{config.Id});
        // The configured lock is stored twice: as the present state, which a terminal can change,
        // and as the default, which records how the room began.
        Set(room, IsLocked{config.IsLocked, config.IsLocked});
        Set(room, ArenaMode{config.IsArena});
        Write<Rules::TrapSpawnerConfig>(room).AddRange(config.Traps);
        Write<Rules::EffectEmitterSpawnerConfig>(room).AddRange(config.EffectEmitters);
        // The four marks start disabled because nothing has been spawned yet, and the lists
        // written above are only plans.
        SetEnabled<UnitsSpawned>(room, false);
        SetEnabled<TrapsSpawned>(room, false);
        SetEnabled<MineSpawned>(room, false);
        SetEnabled<EffectEmittersSpawned>(room, false);
        return room;
    }

    void AddUnitSpawners(Entity room, const Rules::RoomConfig& config, UnitDraw& draw) {
        const auto& restriction = Singleton<LocationRooms>().UnitSpawnRestriction;
        // Taken by value because the drawn unit is written into it. The configuration in
        // LocationRooms must keep its group for the next reset.
        for (Rules::UnitSpawnerConfig spawner : config.Spawners) {
            // A missing restriction allows everything. Refused spawners are skipped before the
            // draw, so they use up no random numbers.
            if (restriction && !restriction->IsUnitSpawnAllowed(spawner.InstanceId)) {
                continue;
            }
            if (NamesGroup(spawner)) {
                spawner.UnitId = draw.From(spawner.UnitSpawnerGroupId);
            }
            Write<Rules::UnitSpawnerConfig>(room).Add(spawner);
        }
    }

    void AddMineSpawners(Entity room, const Rules::RoomConfig& config) {
        const auto& restriction = Singleton<LocationRooms>().MineSpawnRestriction;
        for (const Rules::MineSpawnerConfig& mine : config.Mines) {
            if (!restriction || restriction->IsMineSpawnAllowed(mine.InstanceId)) {
                Write<Rules::MineSpawnerConfig>(room).Add(mine);
            }
        }
    }

    Entity CreateArena(const Rules::RoomConfig& room, std::uint16_t roomIndex, UnitDraw& draw) {
        const Rules::ArenaConfig& config = *room.Arena;
        const Entity arena = CreateEntity(ArenaUtils::ArenaComponents());
        // An arena is active from the start only if it needs no request and its room is open. With
        // a locked room, or with activation by request, it begins inactive.
        Set(arena, ArenaState{.ActivateByRequest = config.ArenaActiveByRequest,
                              .IsActive = !config.ArenaActiveByRequest && !room.IsLocked});
        Set(arena, ArenaInfo{.ArenaIndex = roomIndex,
                             .ArenaId = config.ArenaId,
                             .WavesCount = config.WavesCount,
                             .WavesTotalCount = config.WavesVariantsCount,
                             .FirstWaveSpawnInstant = config.FirstWaveSpawnInstant});
        Write<Rules::ArenaWaveConfig>(arena).AddRange(config.Waves);

        // A run of spawners of one group in one wave shares its unit.
        Rules::ArenaUnitSpawnerConfig drawn;
        for (Rules::ArenaUnitSpawnerConfig next : config.Spawners) {
            if (NamesGroup(next.Spawner)) {
                const Core::UnitSpawnerGroupId group = next.Spawner.UnitSpawnerGroupId;
                // Compares with the last spawner that named a group. Group 5 twice in wave 0 and
                // once in wave 1 makes two draws: the second spawner takes the unit of the first,
                // and the third draws afresh.
                const bool isSameRun = group == drawn.Spawner.UnitSpawnerGroupId && next.WaveIndex == drawn.WaveIndex;
                next.Spawner.UnitId = isSameRun ? drawn.Spawner.UnitId : draw.From(group);
                // Kept only for spawners with a group, so one without a group in between does not
                // end the run.
                drawn = next;
            }
            Write<Rules::ArenaUnitSpawnerConfig>(arena).Add(next);
        }
        return arena;
    }

    void CreateTerminal(Entity room, const Rules::RoomConfig& config) {
        const Entity terminal = CreateEntity(TerminalAspect::Components<Self>());
        SetName(terminal, fmt::format("Terminal:{}", config.Id));
        // RoomUnlockSystem follows this link from the terminal to the room it opens.
        Set(terminal, Target{room});
        // Read from the room, so CreateRoom must have set the lock by then. Both start equal, and
        // RoomUnlockSystem has nothing to do until the terminal changes.
        Set(terminal, Get<IsLocked>(room));
        Set(terminal, LocalTransform{config.Terminal->Position, RotationAround(Axis::Up, config.Terminal->EulerY)});
        Set(terminal, config.Terminal->TerminalId);
        Set(terminal, InteractionObjectState{.IsActive = config.IsLocked});
    }

    const Ecs::Archetype roomArchetype =
        RoomAspect::Components<Self, ArenaEntityProvider, Rules::UnitSpawnerConfig, UnitsSpawned,
                               Rules::TrapSpawnerConfig, TrapsSpawned, Rules::MineSpawnerConfig, MineSpawned,
                               Rules::EffectEmitterSpawnerConfig, EffectEmittersSpawned>();
};

// Marks the rooms made here for destruction when a reset reaches its Despawn state. The query
// covers rooms only, so arenas and terminals are not marked by it.
class DestroyRoomsSystem final : public System {
    void OnCreate() override { Require<ResetLocationRequest>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State == ResetLocationRequest::Despawn) {
            Commands(Sync::EndOfInitialization).Add<DestroyTombstone>(ownRooms);
        }
    }

    Query<With<Room, Self>> ownRooms{*this};
};

// A room is as locked as its terminal.
class RoomUnlockSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        // During a reset rooms and terminals are being removed and made anew, so locks are left
        // alone until the request is gone.
        if (HasSingleton<ResetLocationRequest>()) {
            return;
        }
        for (const auto [target, lock] : terminals) {
            // The room may be missing or have no lock, in which case the terminal is skipped.
            // Equal locks are not written again, so nothing is sent for them.
            if (const auto* roomLock = Find<IsLocked>(target.Value); roomLock && roomLock->Value != lock.Value) {
                // Copies the whole component, including IsLockedByDefault. This is why the
                // activation event keeps that field when it opens a terminal.
                Set(target.Value, lock);
            }
        }
    }

    Query<Target, IsLocked> terminals{*this};
};

} // namespace

void AddRoomSystems(SystemRegistry& systems) {
    systems.Add<CreateRoomsSystem>().In<InitializationGroup>();
    systems.Add<DestroyRoomsSystem>().In<InitializationGroup>();
    systems.AddGroup<Systems::RoomSystemGroup>();
    // Goes first because the sending systems of AddRoomReplicationSystems are in the same group:
    // they then see a room's new lock in the pass in which its terminal changed it.
    systems.Add<RoomUnlockSystem>().In<Systems::RoomSystemGroup>().First();
}

} // namespace Orvane::Battle
