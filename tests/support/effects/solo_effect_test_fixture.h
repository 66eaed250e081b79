#pragma once

#include "battle/core/effects/effect_source.h"
#include "support/effects/effect_test_fixture.h"

namespace Orvane::Testing {

// Local play with a hero at (1, 0, 1), who walks 4 m a second, and a foe 6 m ahead. Both face +z.
struct SoloEffectTest : EffectTest {
    SoloEffectTest() {
        SetParameter<Battle::MoveSpeedParameter>(world, hero, 4);
        SetParameter<Battle::RotationSpeedParameter>(world, hero, 720);
    }

    // Effects, chains and the husks of both.
    int CountLeftovers() const { return Ecs::Query<Ecs::With<Battle::EffectTarget>>(world).Count(); }

    Ecs::World& world = Solo();
    const Ecs::Entity hero = SpawnPlayer(world, {1, 0, 1});
    const Ecs::Entity foe = SpawnEnemy(world, {1, 0, 7});
};

} // namespace Orvane::Testing
