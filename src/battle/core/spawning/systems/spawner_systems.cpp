/*
 * Clears a location of the local member's units and fills it again, in steps spread over updates.
 * A ResetLocationRequest carries the step number, which one system raises until the request is
 * destroyed. At the Despawn step the own units, players excepted, are marked with
 * DestroyTombstone. New units come from the spawner configs, through one class that serves both a
 * location reset and the unlocking of a room.
 */
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/room_spawner_system.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"

namespace Orvane::Battle {
namespace {

// The step changes at the end of the initialization, so the simulation of a frame is one step ahead of it.
class ResetLocationSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        for (const auto [entity, request] : requests) {
            const auto next = static_cast<std::uint16_t>(request.State + 1);
            // No request is ever set to Complete: one that stands at Complete - 1 is destroyed
            // instead of moving on.
            if (next >= ResetLocationRequest::Complete) {
                commands.DestroyEntity(entity);
            } else {
                commands.Set(entity, ResetLocationRequest{next});
            }
        }
    }

    Query<Entity, ResetLocationRequest> requests{*this, Required};
};

class DespawnUnitsSystem final : public System {
    void OnCreate() override { Require<ResetLocationRequest>(); }

    void OnUpdate() override {
        // The step is raised only at the end of the initialization, so this sees the same value
        // whether it runs before or after ResetLocationSystem.
        if (Singleton<ResetLocationRequest>().State == ResetLocationRequest::Despawn) {
            Commands(Sync::EndOfInitialization).Add<DestroyTombstone>(ownUnits);
        }
    }

    Query<With<UnitTag, Replica, Self>, Without<Player>> ownUnits{*this};
};

// The targets of the kill trigger are left to that.
class SpawnRoomUnitsSystem final : public RoomSpawnerSystem<Rules::UnitSpawnerConfig, UnitsSpawned> {
public:
    using RoomSpawnerSystem::RoomSpawnerSystem;

private:
    void OnCreate() override { Require<UnitBlueprints>(); }

    void Spawn(CommandBuffer& commands, const Rules::UnitSpawnerConfig& spawner) override {
        if (!spawner.IsRespawnOnKillTriggerTarget) {
            SpawnUtils::SpawnUnit(commands, Singleton<UnitBlueprints>().SelfUnit,
                                  SpawnUtils::SelfSpawnUnitRequestComponents(), SpawnUtils::SpawnParameters(spawner));
        }
    }
};

} // namespace

void AddSpawnerSystems(SystemRegistry& systems) {
    systems.Add<ResetLocationSystem>().In<InitializationGroup>().First();
    systems.Add<DespawnUnitsSystem>().In<InitializationGroup>();
    // One type is registered twice: the occasion tells the instances when to spawn, and the names
    // tell them apart.
    systems.Add<SpawnRoomUnitsSystem>(SpawnOccasion::LocationReset).Named("SpawnUnitsBySpawnersSystem");
    systems.Add<SpawnRoomUnitsSystem>(SpawnOccasion::RoomUnlock).Named("SpawnUnitsOnRoomUnlockSystem");
}

} // namespace Orvane::Battle
