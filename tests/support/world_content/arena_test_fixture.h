#pragma once

#include "battle/core/arenas/arena_components.h"
#include "rules/battle/arena_config.h"
#include "rules/maze/maze_floor_state.h"
#include "support/world_content/world_content_test_fixture.h"

namespace Orvane::Testing {

// The same on a maze floor. A wave follows 1 s after the last, and its units are protected for 0.5 s. Each completed
// arena adds ten levels. Resurrections cost 30 s and 15 s more each time; the pauses last 5 s at an entrance, 3 s for a
// transition and 10 s for the choice of an ability.
class ArenaTest : public WorldContentTest {
protected:
    explicit ArenaTest(std::initializer_list<RegisterFunction> moreFolders = {});

    void EnterStage(Ecs::World& world, const Ref<Rules::MazeFloorState>& floor, int stageIndex);

    // In a room of its own, as a location builds it. Rooms are numbered from 0.
    static Ecs::Entity AddArena(Ecs::World& world, const Rules::ArenaConfig& config, bool isLocked = false);

    // One instant wave of one unit.
    static Rules::ArenaConfig Skirmish();

    static std::vector<Ecs::Entity> LivingArenaUnits(Ecs::World& world);

    // Waits until the current wave is out and can be hurt, and kills it.
    static void ClearWave(Ecs::World& world);
};

} // namespace Orvane::Testing
