#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "rules/battle/weapon_preset.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

// A unit's walk as its animator reads it from the visual entity: eased, and turned into the unit's own frame while its
// weapon tracks a target, so that a unit facing its foe steps sideways and backwards.
struct VisualMotion : Testing::BattleTest {
    VisualMotion() : BattleTest({&RegisterUnitVisualTypes}) {}

    Entity AddUnit(Ecs::World& world, bool tracksTarget, float facing) {
        visual = world.CreateEntityWith(CurrentMoveData{});
        const Entity unit =
            world.CreateEntityWith(UnitVisualReference{visual}, MovePresent{},
                                   RotationPresent{RotationAround(Axis::Up, facing)}, Rules::WeaponPresetIndex::Main);
        world.AddBuffer<WeaponParameters>(unit).Add({.TrackTarget = tracksTarget});
        return unit;
    }

    CurrentMoveData Motion(const Ecs::World& world) const { return world.Get<CurrentMoveData>(visual); }

    Entity visual;
};

TEST_F(VisualMotion, TurnsTheWalkIntoTheUnitsFrameAndEasesIt) {
    Ecs::World& world = StartSolo();
    // Facing +x, walking along +z: the unit steps to its left.
    const Entity unit = AddUnit(world, true, 90);
    world.Set(unit, MovePresent{.Direction = {0, 1}, .Force = 1});
    Step();
    EXPECT_NEAR(Motion(world).Force, 5 * FixedStepSeconds, 1e-4f) << "the strength rises at 5 a second";
    StepFor(0.3);
    EXPECT_FLOAT_EQ(Motion(world).Force, 1);
    EXPECT_NEAR(Motion(world).Direction.x, -1, 1e-4f);
    EXPECT_NEAR(Motion(world).Direction.y, 0, 1e-4f);

    world.Set(unit, MovePresent{.Direction = {1, 0}, .Force = 1});
    Step();
    EXPECT_NEAR(Motion(world).Direction.y, 1, 1e-4f) << "along its facing, straight ahead";

    world.Set(unit, MovePresent{});
    StepFor(0.1);
    EXPECT_NEAR(Motion(world).Force, 0.5f, 1e-3f);
    EXPECT_NEAR(Motion(world).Direction.x, 0, 1e-4f) << "standing, the last direction stays and fades";
    EXPECT_GT(Motion(world).Direction.y, 0);
    EXPECT_LT(Motion(world).Direction.y, Motion(world).Force);
}

TEST_F(VisualMotion, GoesStraightAheadWithAWeaponThatTracksNothing) {
    Ecs::World& world = StartSolo();
    const Entity unit = AddUnit(world, false, 90);
    world.Set(unit, MovePresent{.Direction = {0, -1}, .Force = 0.4f});
    StepFor(0.5);
    EXPECT_NEAR(Motion(world).Direction.x, 0, 1e-4f);
    EXPECT_NEAR(Motion(world).Direction.y, 0.4f, 1e-4f);
}

} // namespace
} // namespace Orvane::Battle
