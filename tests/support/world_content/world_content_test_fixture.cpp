/*
 * Puts the systems that fill a location into a combat world and gives tests short ways to drive
 * them. The constructor registers the modules and lays the ground before a test starts a world.
 * The helpers mostly write a request or a component and then step the worlds, since the systems do
 * the work in their updates. A test can therefore look at the result as soon as such a helper
 * returns.
 */
#include "support/world_content/world_content_test_fixture.h"

#include "battle/core/allies/systems/module.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/arenas/systems/module.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/systems/module.h"
#include "battle/core/maze/systems/module.h"
#include "battle/core/mines/mine_utils.h"
#include "battle/core/mines/systems/module.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/network_object_storage.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/spawning/systems/module.h"
#include "battle/core/teams/systems/module.h"
#include "battle/core/traps/systems/module.h"
#include "battle/core/traps/trap_utils.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/location_parameters.h"
#include "platform/navigation/mesh.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"

namespace Orvane::Testing {

using namespace Battle;

namespace {

// What a location brings. It must be there before the first object arrives, or that is never finished.
class FurnishLocationSystem final : public System {
    // Both entities are made on creation and not in the first update, so that they are there
    // before any system updates.
    void OnCreate() override {
        CreateEntityWith(NavMeshOffset{});
        CreateEntityWith(LocationParameters{WorldContentTest::Location, Core::LocationKindId(1)});
    }

    // Nothing is left to do after creation, so the first update is also the last.
    void OnUpdate() override { SwitchOff(); }
};

} // namespace

WorldContentTest::WorldContentTest(std::initializer_list<RegisterFunction> moreFolders)
    : CombatTest({&RegisterUnitTypes, &RegisterSpawningTypes, &RegisterMatchTypes, &RegisterTeamTypes,
                  &RegisterAllyTypes, &RegisterTrapTypes, &RegisterMineTypes, &RegisterArenaTypes,
                  &RegisterMazeBattleTypes}) {
    for (const RegisterFunction folder : moreFolders) {
        // The number of modules grows with each one added, which gives every extra folder a name
        // of its own: with 12 registered, the next two end in 12 and 13.
        TypeRegistry::AddModule(fmt::format("orvane.battle.{}", TypeRegistry::Modules().size()), folder);
    }
    BattleSystems().Add<FurnishLocationSystem>();
    Configure<Rules::LocationRankModifierRegistry>();

    Navigation::Ground ground;
    // The top of the box is at y = 0, so positions with a y of 0 lie on the ground.
    ground.AddBox(Bounds::FromCorners({-20, -1, -20}, {20, 0, 20}));
    Navigation::Mesh::Default().Add(ground);
}

Entity WorldContentTest::AddRoom(Ecs::World& world, bool isLocked) {
    const Entity room = world.CreateEntity(
        Ecs::ArchetypeOf<Rules::UnitSpawnerConfig, UnitsSpawned, Self, ArenaMode, ArenaEntityProvider>());
    // The parts for traps and mines are added type by type to the finished entity, and must be
    // there before their flags are set below.
    for (const Ecs::Archetype& part : {TrapUtils::SpawnerComponents(), MineSpawnerAspect::Components()}) {
        for (const Ecs::ComponentType type : part) {
            world.Add(room, type);
        }
    }
    world.Set(room, IsLocked{isLocked, isLocked});
    // The disabled flags say that units, traps and mines are still to come.
    world.SetEnabled<UnitsSpawned>(room, false);
    world.SetEnabled<TrapsSpawned>(room, false);
    world.SetEnabled<MineSpawned>(room, false);
    return room;
}

void WorldContentTest::ResetLocation(Ecs::World& world) {
    world.CreateEntityWith(ResetLocationRequest{});
    // The number of steps is derived from the request's own last stage, with one more to get past
    // it.
    Step(ResetLocationRequest::Complete + 1);
}

Entity WorldContentTest::Enter(Ecs::World& world, const std::function<void(Entity)>& prepare) {
    const Entity player = world.Instantiate(world.Singleton<UnitBlueprints>().Player);
    world.Add<Self>(player);
    world.Set(player, Rules::ActiveClass{.Id = PlainClass});
    world.Set(player, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}});
    // This runs after the defaults, so `prepare` can replace the class or the weapon, and before
    // the request, so the spawn sees its changes. An empty function is skipped.
    if (prepare) {
        prepare(player);
    }
    // The request is an entity of its own that names the player.
    world.CreateEntityWith(SpawnRequest{player}, Player{}, Self{}, SpawnAtRandomSpawner{});
    Step(4);
    return player;
}

void WorldContentTest::Kill(Ecs::World& world, Entity unit) {
    // The damage is only queued here, and the steps after it let the battle apply it. A unit that
    // is still protected may survive, which is why ClearWave waits before it calls this.
    world.Write<HealthChangeRequestElement>(unit).Add({.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage});
    Step(2);
}

Entity WorldContentTest::InteractableFor(Ecs::World& world, Entity owner) {
    return world.CreateEntityWith(InteractableObjectOwner{owner});
}

// The same object is a different entity in each world, but its network id is shared, so the way
// leads over the id. The object must have reached the other world by then.
Entity WorldContentTest::CopyOf(const Ecs::World& owner, Entity original, const Ecs::World& other) {
    return other.Singleton<NetworkObjectStorage>().EntityOf(ObjectIdOf(owner, original));
}

} // namespace Orvane::Testing
