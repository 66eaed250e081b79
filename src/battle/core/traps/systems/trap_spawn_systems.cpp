/*
 * Creates the traps of a room and prepares every new trap for battle. SpawnRoomTrapsSystem records
 * a unit, a root and a spawn request, and a trap received from the relay leaves a request as well.
 * The other systems work from these requests, whoever made them: they set the team, tier,
 * parameters and blockers, ask for a navigation obstacle, and copy the battle id to the root. They
 * reach the root through the unit's RootEntityReference, which must therefore be set before they
 * run.
 */
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/spawn_initializer.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/room_spawner_system.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/spawning/systems/declarations.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/systems/registration.h"
#include "battle/core/traps/trap_utils.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/spawner_configs.h"
#include "rules/battle/trap_registry.h"

namespace Orvane::Battle {
namespace {

using TrapRequests = Query<SpawnRequest, Core::TrapId>;

// Builds the traps that this member computes: the blueprint, the request and the root are all
// taken in the form with Self.
class SpawnRoomTrapsSystem final : public RoomSpawnerSystem<Rules::TrapSpawnerConfig, TrapsSpawned> {
public:
    using RoomSpawnerSystem::RoomSpawnerSystem;

private:
    void OnCreate() override { Require<UnitBlueprints>(); }

    void Spawn(CommandBuffer& commands, const Rules::TrapSpawnerConfig& spawner) override {
        // The trap starts at full health, since InitTrapUnitSystem takes the maximum from the same
        // registry value.
        const float health = Singleton<Rules::TrapRegistry>().Get(spawner.TrapId).BattleParameters.Health;
        const Entity unit =
            TrapUtils::SpawnTrap(commands, Singleton<UnitBlueprints>().SelfTrap, requestArchetype, spawner.TrapId);
        const Entity root = TrapUtils::SpawnTrapRoot(commands, unit, TrapUtils::SelfRootComponents());
        TrapUtils::SetTrapParameters(
            commands, {spawner.TrapId, spawner.Position, RotationAround(Axis::Up, spawner.EulerY)}, health, unit, root);
    }

    const Ecs::Archetype requestArchetype = Ecs::ArchetypeOf<SpawnRequest, Self, Core::TrapId>();
};

// Each trap is a team of its own, so it hurts everybody.
class InitTrapUnitSystem final : public SpawnInitializer {
    void OnUpdate() override {
        for (const auto [request, trapId] : requests) {
            const Entity unit = request.Entity;
            const Rules::TrapEntry& entry = Singleton<Rules::TrapRegistry>().Get(trapId);
            // The team id is the root's entity index, which no other living entity shares.
            Set(unit, TeamParameters{.TeamId = Get<RootEntityReference>(unit).Value.Index, .IsTrap = true});
            Write<TierParameter>(unit).Add({entry.Tier});

            StartCommonParameters(unit, entry.BattleParameters);
            StartAt<MaxHealthParameter>(unit, entry.BattleParameters.Health);
            // A bonus for each percent of health lost: at 1 a broken trap would strike a hundred times harder.
            StartAt<DamageFromMissingHealthMultiplierParameter>(
                unit, Rules::BattleParameters::DamageFromMissingHealthMultiplier);

            // InitTrap is bit 28, above bits 0 to 24 that effects may take. An effect that blocks
            // the same thing and then ends clears its own bits and leaves this block in place.
            if (!entry.CanDamage) {
                BlockerUtils::AddBlocker<DamageBlocker>(*this, unit, BlockerSource::InitTrap);
            }
            if (!entry.CanTarget) {
                BlockerUtils::AddBlocker<TargetBlocker>(*this, unit, BlockerSource::InitTrap);
            }
        }
    }

    TrapRequests requests{*this};
};

// Until the obstacle exists the root refers to the request for it, so a trap that arrives spent never gets one.
class CreateTrapObstacleSystem final : public System {
    void OnUpdate() override {
        for (const auto [request, trapId] : requests) {
            const Entity root = Get<RootEntityReference>(request.Entity).Value;
            const Entity obstacle = GroupCommands().CreateEntityWith(NavObstacleSpawnRequest{
                .LinkedEntity = root,
                .Size = Singleton<Rules::TrapRegistry>().Get(trapId).ObstacleRadius,
                .Position = Get<LocalTransform>(request.Entity).Position,
            });
            // RemoveTrapObstacleSystem finds the obstacle through this reference once the trap has
            // gone off.
            GroupCommands().Add(root, ObstacleReference{obstacle});
        }
    }

    TrapRequests requests{*this};
};

// Gives the root the same battle id as its unit. Without this the root would keep the default
// value from its archetype.
class SetTrapObjectIdSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            Set(Get<RootEntityReference>(request.Entity).Value, Get<BattleObjectId>(request.Entity));
        }
    }

    Query<SpawnRequest, With<Core::TrapId>> requests{*this};
};

} // namespace

void AddTrapSpawnSystems(SystemRegistry& systems) {
    // One system type is added twice, for two occasions, and the names tell the two instances
    // apart.
    systems.Add<SpawnRoomTrapsSystem>(SpawnOccasion::LocationReset).Named("SpawnTrapsBySpawnersSystem");
    systems.Add<SpawnRoomTrapsSystem>(SpawnOccasion::RoomUnlock).Named("SpawnTrapsOnRoomUnlockSystem");
    // The starting values, maximum health among them, have to be in place before the upper bounds
    // are initialised.
    systems.Add<InitTrapUnitSystem>().Before<Systems::InitUpperBoundParameterSystem>();
    systems.Add<CreateTrapObstacleSystem>().In<Systems::SpawnSystemGroup>();
    // The copy must wait until SetBattleObjectIdSystem has run, or the root would get the value
    // the unit had before.
    systems.Add<SetTrapObjectIdSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Last()
        .After<Systems::SetBattleObjectIdSystem>();
}

} // namespace Orvane::Battle
