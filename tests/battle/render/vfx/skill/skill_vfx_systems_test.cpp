#include <gmock/gmock.h>

#include "battle/client/input/player_input.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/skill/skill_vfx_components.h"
#include "battle/render/vfx/skill/systems/module.h"
#include "battle/render/vfx/vfx_element.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/system_registry.h"
#include "platform/ecs/world.h"
#include "platform/scene/transform.h"
#include "rules/battle/skill_registry.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

constexpr Core::SkillId Volley{7};
constexpr Core::SkillId Whirlwind{8};

// The local player's unit at the origin facing +z, and the entity that the skill buttons write.
class SkillVFXSystemsTest : public SceneTest {
protected:
    SkillVFXSystemsTest() {
        TypeRegistry::AddModule("vfx", &RegisterVFXTypes);
        Catalog::Get().AddFile("vfx/test_sector.blueprint", R"(<RadialMarkerVFX AnimationStartDuration="0"
            AnimationMainDuration="1" AnimationEndDuration="0" Loop="true"/>)");
        Ecs::SystemRegistry systems;
        systems.AddGroup("ActionFixedStepSystemGroup").In("FixedStepGroup");
        AddSkillVFXSystems(systems);
        world->AddSystems(systems);
        world->JoinFrameLoop();

        const auto visuals = MakeRef<SkillVisualRegistry>();
        visuals->Add(Volley, {.PreviewAimArea = true, .AimMarkerPath = "vfx/test_sector"});
        visuals->Add(Whirlwind, {.PreviewAimArea = true});
        world->AddObject(world->CreateEntity(), *visuals);
        const auto skills = MakeRef<Rules::SkillRegistry>();
        skills->Add(Volley, {.IsAimable = true, .SkillParameters = {.MaxDistance = 6, .MinOffset = 0, .MaxOffset = 4}});
        skills->Add(Whirlwind, {.SkillParameters = {.MaxDistance = 2, .MaxOffset = 1}});
        world->AddObject(world->CreateEntity(), *skills);

        range->AddComponent<VFXEffect>()->AnimationStartDuration = 0;
        world->CreateEntityWith(PlayerAimRangeVFXBlueprint{{range}});
        unit = world->CreateEntityWith(Ecs::LocalTransform{}, PlayerControlTarget{});
        input = world->CreateEntityWith(PlayerSkillAimInput{}, UnitEntityReference{unit});
    }

    void Aim(Core::SkillId skill, Vector2 direction, bool pressed = true) {
        world->Set(input, PlayerSkillAimInput{
                              .SkillId = skill, .IsPressed = pressed, .IsAiming = true, .Direction = direction});
    }

    Ecs::Entity MarkerOf() const {
        const auto* marker = world->Find<SkillAimMarkerReference>(input);
        return marker ? marker->Entity : Ecs::Entity{};
    }

    Ref<SceneObject> range = SceneObject::CreateDetached("Range");
    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    Ecs::Entity unit;
    Ecs::Entity input;
};

TEST_F(SkillVFXSystemsTest, AimingShowsTheRangeAndAMarkerThatFollowsTheStick) {
    Aim(Volley, {1, 0});
    StepFrames(3);
    ASSERT_TRUE(world->Has<SkillAimRangeReference>(input));
    const Ecs::Entity marker = MarkerOf();
    VFXEffect* sector = VFXUtility::FindEffect(*world, marker);
    ASSERT_NE(sector, nullptr);
    EXPECT_FLOAT_EQ(sector->MaxDistance(), 6);
    StepFrame();
    EXPECT_NEAR(glm::distance(world->Get<Ecs::LocalTransform>(marker).Position, Vector3{4, 0, 0}), 0, 1e-4f);
    const VFXEffect* ring = VFXUtility::FindEffect(*world, world->Get<SkillAimRangeReference>(input).Entity);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->MaxDistance(), 10);

    Aim(Volley, {0, -1});
    StepFrame();
    EXPECT_NEAR(glm::distance(world->Get<Ecs::LocalTransform>(marker).Position, Vector3{0, 0, -4}), 0, 1e-4f);
}

TEST_F(SkillVFXSystemsTest, ReleasingOrSwitchingTheSkillTakesTheMarkersAway) {
    Aim(Volley, {1, 0});
    StepFrames(3);
    VFXEffect* sector = VFXUtility::FindEffect(*world, MarkerOf());
    ASSERT_NE(sector, nullptr);

    Aim(Whirlwind, {0, 1});
    StepFrame();
    EXPECT_TRUE(sector->IsDestroyed());
    StepFrames(2);
    // The other skill has a ring and no marker of its own.
    EXPECT_TRUE(world->Has<SkillAimRangeReference>(input));
    EXPECT_FALSE(world->Has<SkillAimMarkerReference>(input));

    Aim(Whirlwind, {0, 1}, false);
    StepFrame();
    EXPECT_FALSE(world->Has<SkillAimRangeReference>(input));
}

} // namespace
} // namespace Orvane::Battle
