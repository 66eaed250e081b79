/*
 * Builds maze arenas by hand from a config and plays their waves to the end. The constructor
 * configures the registries, and EnterStage reads the maze one back from the group. AddArena makes
 * two entities, the arena with its waves and the room that points to it.
 */
#include "support/world_content/arena_test_fixture.h"

#include "battle/core/arenas/arena_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/spawning/room_components.h"
#include "rules/battle/arena_registry.h"
#include "rules/battle/maze_battle_registry.h"
#include "rules/maze/maze_registry.h"

namespace Orvane::Testing {

using namespace Battle;

ArenaTest::ArenaTest(std::initializer_list<RegisterFunction> moreFolders) : WorldContentTest(moreFolders) {
    ConfigureSingleton<Rules::ArenaRegistry>(
        R"({"WaveSpawnDelayTime": 1, "ActivateUnitsDelayTime": 0.3, "StartSpawnEffectDelayTime": 0.2})");
    ConfigureSingleton<Rules::MazeBattleRegistry>(R"({"ArenaAdditionalLevel": [0, 10]})");
    ConfigureSingleton<Rules::MazeRegistry>(R"({"TimerParameters": {"DefaultValue": {
        "InitialResurrectionCostSeconds": 30, "AdditionalResurrectionCostSeconds": 15,
        "EntrancePauseTimeout": 5, "TransitionTimeout": 3, "AbilitiesRollTimeout": 10}}})");
}

// The index is changed first, because the battle is then set up from the same floor state.
void ArenaTest::EnterStage(Ecs::World& world, const Ref<Rules::MazeFloorState>& floor, int stageIndex) {
    floor->ChangeCurrentStageIndex(stageIndex);
    MazeBattleControllerUtils::InitMazeFloorBattle(world, floor, *group->Cast<Rules::MazeRegistry>());
}

Entity ArenaTest::AddArena(Ecs::World& world, const Rules::ArenaConfig& config, bool isLocked) {
    // The count is taken before AddRoom below, which would add one to it. Rooms made by AddRoom
    // alone carry ArenaMode too: with two rooms there, the next arena gets index 2.
    const auto roomIndex = static_cast<std::uint16_t>(Count<ArenaMode>(world));
    const Entity arena = world.CreateEntity(ArenaUtils::ArenaComponents());
    world.Set(arena, ArenaState{.ActivateByRequest = config.ArenaActiveByRequest});
    world.Set(arena, ArenaInfo{roomIndex, config.ArenaId, config.WavesCount, config.WavesVariantsCount,
                               config.FirstWaveSpawnInstant});
    world.Write<Rules::ArenaWaveConfig>(arena).AddRange(config.Waves);
    world.Write<Rules::ArenaUnitSpawnerConfig>(arena).AddRange(config.Spawners);

    const Entity room = AddRoom(world, isLocked);
    world.Set(room, ArenaMode{true});
    world.Set(room, ArenaEntityProvider{arena});
    return arena;
}

// The position lies well inside the 20 m of ground, so the unit has a mesh to stand on.
Rules::ArenaConfig ArenaTest::Skirmish() {
    return {.WavesCount = 1,
            .WavesVariantsCount = 1,
            .FirstWaveSpawnInstant = true,
            .Spawners = {{0, {.UnitId = Dummy, .Position = {5, 0, 5}}}}};
}

std::vector<Entity> ArenaTest::LivingArenaUnits(Ecs::World& world) {
    return Query<With<ArenaUnitTag>, Without<DeadTag>>(world).Entities();
}

void ArenaTest::ClearWave(Ecs::World& world) {
    StepUntil([&] {
        // Before the first request both counts are 0 as well, so a living unit is also asked for.
        // Otherwise the wait could end before the wave has begun.
        const int coming = Count<ArenaSpawnUnitRequest>(world) + Count<ArenaUnitActivationDelay>(world);
        return coming == 0 && !LivingArenaUnits(world).empty();
    });
    // The list is taken before the first kill, so units that die or appear during the steps in
    // Kill do not disturb the loop.
    for (const Entity unit : LivingArenaUnits(world)) {
        Kill(world, unit);
    }
    Step(3);
}

} // namespace Orvane::Testing
