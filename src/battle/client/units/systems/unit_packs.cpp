/*
 * Keeps one entity per unit pack, with a buffer of the members that are still alive. Spawning
 * units add themselves to their pack, which is created on first need, and dying units are taken
 * out. Packs whose members are all kept from spawning are created empty when the rooms are made.
 * UnitPackDeadController watches these buffers for changes and reports the empty ones, so writing
 * to a buffer is itself a signal.
 */
#include "battle/client/units/systems/registration.h"
#include "battle/client/units/unit_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/locations/rooms/location_rooms.h"
#include "core/ids/ids.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Battle {

namespace {

class CreateUnitPackBySpawnedUnitSystem final : public System {
    void OnUpdate() override {
        for (const auto [request, packId] : requests) {
            // Pack 0 stands for no pack. Such units are not tracked.
            if (packId.Value != 0) {
                Write<AliveUnitInPackBufferElement>(PackOf(packId)).Add({request.Entity});
            }
        }
    }

    Entity PackOf(Core::UnitPackPersistentId wanted) {
        for (const auto [pack, packId] : packs) {
            if (packId == wanted) {
                return pack;
            }
        }
        // The new pack is empty for a moment only, as the caller adds the unit at once. The next
        // unit with the same id finds this pack and joins it.
        return CreateEntityWith(wanted, Buffer<AliveUnitInPackBufferElement>());
    }

    Query<SpawnRequest, Core::UnitPackPersistentId> requests{*this};
    Query<Entity, Core::UnitPackPersistentId, With<AliveUnitInPackBufferElement>> packs{*this};
};

// A pack whose members all fell on an earlier visit, and stay dead, is no less killed than one that falls now: it gets
// its pack, empty, so that the location's progress and the quests that wait for the pack hear of it.
class CreateFelledUnitPackSystem final : public System {
    void OnCreate() override { Require<ResetLocationRequest, LocationRooms>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::CreateRooms) {
            return;
        }
        for (const int pack : HeldBackPacks(Singleton<LocationRooms>())) {
            // The state can last for more than one update, and the pack may already exist with
            // living members. A second entity for the same id would report the pack as killed by
            // mistake.
            if (!HasPack(pack)) {
                CreateEntityWith(Core::UnitPackPersistentId{pack}, Buffer<AliveUnitInPackBufferElement>());
            }
        }
    }

    // The packs of which some member is kept from spawning and none may spawn.
    static OrderedSet<int> HeldBackPacks(const LocationRooms& location) {
        const Ref<Model::IUnitSpawnRestriction>& restriction = location.UnitSpawnRestriction;
        OrderedSet<int> heldBack;
        OrderedSet<int> spawning;
        // A pack can end up in both sets: if one spawner of pack 7 is allowed and another is not,
        // 7 is in both and is not felled. If pack 9 has only refused spawners, it is in heldBack
        // alone and is returned.
        const auto add = [&](const Rules::UnitSpawnerConfig& spawner, bool allowed) {
            const int pack = spawner.UnitPackPersistentId.Value;
            if (pack != 0) {
                (allowed ? spawning : heldBack).Add(pack);
            }
        };
        for (const Rules::RoomConfig& room : location.Rooms) {
            for (const Rules::UnitSpawnerConfig& spawner : room.Spawners) {
                // Without a restriction every spawner here is allowed, heldBack stays empty, and
                // so does the result.
                add(spawner, !restriction || restriction->IsUnitSpawnAllowed(spawner.InstanceId));
            }
            // The restriction is not consulted for local spawners, arenas and spawn points. They
            // count as able to spawn, which keeps their packs out of the result.
            for (const Rules::UnitSpawnerConfig& spawner : room.LocalSpawners) {
                add(spawner, true);
            }
            if (room.Arena) {
                for (const Rules::ArenaUnitSpawnerConfig& spawner : room.Arena->Spawners) {
                    add(spawner.Spawner, true);
                }
            }
            for (const Rules::SpawnPointConfig& point : room.SpawnPoints) {
                if (point.UnitPackPersistentId.Value != 0) {
                    spawning.Add(point.UnitPackPersistentId.Value);
                }
            }
        }
        OrderedSet<int> felled;
        // The sets can be compared only after all rooms are read, because a pack may have spawners
        // in more than one of them.
        for (const int pack : heldBack) {
            if (!spawning.Contains(pack)) {
                felled.Add(pack);
            }
        }
        return felled;
    }

    bool HasPack(int wanted) {
        for (const auto [pack, packId] : packs) {
            if (packId.Value == wanted) {
                return true;
            }
        }
        return false;
    }

    Query<Entity, Core::UnitPackPersistentId, With<AliveUnitInPackBufferElement>> packs{*this};
};

// Takes units out of their pack as they die. The change filter may bring up a unit that died
// earlier. It is in no buffer by then, so the search finds nothing and nothing is written.
class UnitPackUnitDeadSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : justDead) {
            RemoveFromItsPack(unit);
        }
    }

    void RemoveFromItsPack(Entity unit) const {
        for (auto alive : packs) {
            const int index = FindIndex(alive->Span(), [unit](const auto& member) { return member.Entity == unit; });
            if (index >= 0) {
                // Write is called only on the pack that holds the unit. Searching through Write
                // would mark the other packs as changed too, and those already empty would be
                // reported again.
                alive.Write().RemoveAt(index);
                return;
            }
        }
    }

    Query<With<Core::UnitId>, Changed<DeadTag>> justDead{*this};
    Query<Writable<AliveUnitInPackBufferElement>> packs{*this};
};

} // namespace

void AddUnitPackSystems(SystemRegistry& systems) {
    // Has to run while the spawn requests still exist, hence its place before FinishSpawnSystem.
    systems.Add<CreateUnitPackBySpawnedUnitSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Before<Systems::FinishSpawnSystem>();
    systems.Add<CreateFelledUnitPackSystem>().In<InitializationGroup>();
    systems.Add<UnitPackUnitDeadSystem>().After<Systems::LifeCycleTagSystem>();
}

} // namespace Orvane::Battle
