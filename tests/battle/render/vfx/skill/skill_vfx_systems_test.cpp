/*
 * Runs the skill marker systems in a small world of their own and checks which markers appear for
 * aiming and for preparing a skill, where they stand and in what colour. The fixture registers the
 * effect types and blueprints, fills the two skill registries and creates the player's unit and
 * input entity. Tests then write components, step frames and look at the reference components that
 * the systems put on the input or on the preparing unit. Those references lead to marker entities,
 * and VFXUtility::FindEffect leads from there to the effect itself.
 */
#include <gmock/gmock.h>

#include "battle/client/input/player_input.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/materials/material_animation_proxy.h"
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
// Prepared in view of everyone: a blow at enemies, and a mending of oneself.
constexpr Core::SkillId Slam{9};
constexpr Core::SkillId Mend{10};
// Three colours with no channel in common, so that the one read back from a marker tells which
// relation was chosen.
constexpr Color Foes{1, 0, 0, 1};
constexpr Color Friends{0, 1, 0, 1};
constexpr Color Own{0, 0, 1, 1};

// The local player's unit at the origin facing +z, and the entity that the skill buttons write.
class SkillVFXSystemsTest : public SceneTest {
protected:
    SkillVFXSystemsTest() {
        TypeRegistry::AddModule("vfx", &RegisterVFXTypes);
        // The registry entries name these files without the .blueprint ending, so the two
        // spellings must be changed together.
        Catalog::Get().AddFile("vfx/test_sector.blueprint", R"(<RadialMarkerVFX AnimationStartDuration="0"
            AnimationMainDuration="1" AnimationEndDuration="0" Loop="true"/>)");
        // The child's name Fill is used twice more: in VFXElements here and in ProgressColorOf,
        // which reads the colour from its proxy.
        Catalog::Get().AddFile("vfx/test_progress.blueprint", R"(<RadialMarkerVFX AnimationStartDuration="0"
            AnimationMainDuration="1" AnimationEndDuration="0" VFXElements="Fill">
              <VFXElement name="Fill" OverridableColor1="true" with="MaterialAnimationProxy"/>
            </RadialMarkerVFX>)");
        Ecs::SystemRegistry systems;
        // The registry holds nothing but this group and what AddSkillVFXSystems adds, so the group
        // is placed under the fixed step by hand.
        systems.AddGroup("ActionFixedStepSystemGroup").In("FixedStepGroup");
        AddSkillVFXSystems(systems);
        world->AddSystems(systems);
        // The tests step frames and do not update the world themselves, so it has to take part in
        // the frame loop.
        world->JoinFrameLoop();

        const auto visuals = MakeRef<SkillVisualRegistry>();
        visuals->Add(Volley, {.PreviewAimArea = true, .AimMarkerPath = "vfx/test_sector"});
        // No marker path is given, which is what makes this the skill that shows a ring alone.
        visuals->Add(Whirlwind, {.PreviewAimArea = true});
        // Slam and Mend share one entry on purpose of comparison: what differs in their markers
        // can then come only from the target type in the rules below.
        const SkillVisualEntry prepared{.PreviewAimArea = true,
                                        .AllyPrepareColor = Friends,
                                        .EnemyPrepareColor = Foes,
                                        .SelfPrepareColor = Own,
                                        .PrepareProgressVFXPath = "vfx/test_progress"};
        visuals->Add(Slam, prepared);
        visuals->Add(Mend, prepared);
        world->AddObject(world->CreateEntity(), *visuals);
        const auto skills = MakeRef<Rules::SkillRegistry>();
        // The numbers are chosen to be told apart: the sector must reach 6, the marker must stand
        // 4 away, and the ring must reach 6 + 4 = 10.
        skills->Add(Volley, {.IsAimable = true, .SkillParameters = {.MaxDistance = 6, .MinOffset = 0, .MaxOffset = 4}});
        skills->Add(Whirlwind, {.SkillParameters = {.MaxDistance = 2, .MaxOffset = 1}});
        skills->Add(Slam, {.TargetType = Rules::SkillTarget::Enemy, .SkillParameters = {.MaxDistance = 3}});
        skills->Add(Mend, {.TargetType = Rules::SkillTarget::Self, .SkillParameters = {.MaxDistance = 1}});
        world->AddObject(world->CreateEntity(), *skills);

        range->AddComponent<VFXEffect>()->AnimationStartDuration = 0;
        world->CreateEntityWith(PlayerAimRangeVFXBlueprint{{range}});
        // The unit keeps the default TeamParameters. The tests count on a PlayersPve unit being
        // its friend and a DefaultEnemy unit its foe.
        unit = world->CreateEntityWith(Ecs::LocalTransform{}, PlayerControlTarget{}, TeamParameters{});
        input = world->CreateEntityWith(PlayerSkillAimInput{}, UnitEntityReference{unit});
    }

    void Aim(Core::SkillId skill, Vector2 direction, bool pressed = true) {
        // Replaces the whole component, so nothing of an earlier aim remains. IsAiming stays true
        // even for a release, which is told by IsPressed alone.
        world->Set(input, PlayerSkillAimInput{
                              .SkillId = skill, .IsPressed = pressed, .IsAiming = true, .Direction = direction});
    }

    // A unit of the team that starts to prepare the skill.
    Ecs::Entity Preparing(Core::SkillId skill, int team, Ecs::Entity unit = {}) {
        // The parameter hides the fixture's member of the same name. When a unit is passed in, the
        // team argument is not used and the unit keeps the team it has.
        if (unit.IsNull()) {
            unit = world->CreateEntityWith(Ecs::LocalTransform{}, TeamParameters{.TeamId = team});
        }
        world->Add(unit, LifeCycleState{});
        world->Add(unit, UnitVisualReference{world->CreateEntity()});
        world->Add(unit, SkillActionParameters{skill});
        world->Add(unit, ActionTarget{.UseDirection = true, .Direction = {0, 0, 1}});
        // A preparation is ended later by disabling this component, not by removing it.
        world->Add(unit, ActionPrepareState{});
        return unit;
    }

    // The colour of the progress marker around the unit, or none when it has none.
    std::optional<Color> ProgressColorOf(Ecs::Entity unit) const {
        const auto* progress = world->Find<SkillPrepareCastProgressMarkerReference>(unit);
        // Two cases end in no colour: the unit has no reference, or it has one whose entity holds
        // no effect at the moment.
        const VFXEffect* marker = progress ? VFXUtility::FindEffect(*world, progress->Entity) : nullptr;
        if (!marker) {
            return std::nullopt;
        }
        return marker->Owner().FindChild("Fill")->GetComponent<MaterialAnimationProxy>()->Color1;
    }

    Ecs::Entity MarkerOf() const {
        // Gives a null entity when there is no marker, so a caller has to check what it finds with
        // it.
        const auto* marker = world->Find<SkillAimMarkerReference>(input);
        return marker ? marker->Entity : Ecs::Entity{};
    }

    // Members are destroyed in reverse order, so the world's reference is released before that of
    // the range blueprint, which one of its entities was given.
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
    // The stick's (1, 0) times the greatest offset of 4 gives (4, 0, 0), measured from the unit at
    // the origin.
    EXPECT_NEAR(glm::distance(world->Get<Ecs::LocalTransform>(marker).Position, Vector3{4, 0, 0}), 0, 1e-4f);
    const VFXEffect* ring = VFXUtility::FindEffect(*world, world->Get<SkillAimRangeReference>(input).Entity);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->MaxDistance(), 10);

    Aim(Volley, {0, -1});
    StepFrame();
    // The stick's y becomes the world's z, so (0, -1) leads to (0, 0, -4). The same entity is read
    // as before: the marker is moved, not made anew.
    EXPECT_NEAR(glm::distance(world->Get<Ecs::LocalTransform>(marker).Position, Vector3{0, 0, -4}), 0, 1e-4f);
}

TEST_F(SkillVFXSystemsTest, ReleasingOrSwitchingTheSkillTakesTheMarkersAway) {
    Aim(Volley, {1, 0});
    StepFrames(3);
    // The pointer is taken before the switch because the reference to this marker is gone
    // afterwards. It can still be asked IsDestroyed then, since a destroyed effect goes back to
    // its pool.
    VFXEffect* sector = VFXUtility::FindEffect(*world, MarkerOf());
    ASSERT_NE(sector, nullptr);

    Aim(Whirlwind, {0, 1});
    StepFrame();
    // The old marker must be gone after a single frame, while the new skill's ring is given two
    // more to appear.
    EXPECT_TRUE(sector->IsDestroyed());
    StepFrames(2);
    // The other skill has a ring and no marker of its own.
    EXPECT_TRUE(world->Has<SkillAimRangeReference>(input));
    EXPECT_FALSE(world->Has<SkillAimMarkerReference>(input));

    Aim(Whirlwind, {0, 1}, false);
    StepFrame();
    EXPECT_FALSE(world->Has<SkillAimRangeReference>(input));
}

TEST_F(SkillVFXSystemsTest, APreparedSkillShowsItsMarkersToThoseItConcernsInTheColourOfTheirRelation) {
    const Ecs::Entity foe = Preparing(Slam, TeamParameters::DefaultEnemy);
    const Ecs::Entity friendlySlam = Preparing(Slam, TeamParameters::PlayersPve);
    const Ecs::Entity friendlyMend = Preparing(Mend, TeamParameters::PlayersPve);
    const Ecs::Entity dead = Preparing(Slam, TeamParameters::DefaultEnemy);
    // Set before the first frame is stepped, so the systems do not get to see this unit alive and
    // preparing.
    world->Set(dead, LifeCycleState{LifeCycleType::Dead});
    Preparing(Slam, TeamParameters::PlayersPve, unit);
    // The first to ask waits for the copies that the pool makes of the blueprint.
    StepFrames(6);

    EXPECT_EQ(ProgressColorOf(foe), Foes);
    EXPECT_TRUE(world->Has<SkillPrepareRangeReference>(foe));
    EXPECT_EQ(ProgressColorOf(friendlySlam), std::nullopt) << "a blow at enemies is not the player's concern";
    EXPECT_FALSE(world->Has<SkillPrepareRangeReference>(friendlySlam));
    EXPECT_EQ(ProgressColorOf(friendlyMend), Friends) << "what one does for oneself is shown to all";
    // The player's own Slam is shown although it is aimed at enemies, unlike the same skill of a
    // friend above.
    EXPECT_TRUE(world->Has<SkillPrepareRangeReference>(unit));
    EXPECT_TRUE(world->Has<SkillPrepareCastProgressMarkerReference>(unit));
    EXPECT_EQ(ProgressColorOf(unit), Own);
    EXPECT_FALSE(world->Has<SkillPrepareRangeReference>(dead));

    // The foe's preparation ends: both of its markers go at once.
    VFXEffect* progress =
        VFXUtility::FindEffect(*world, world->Get<SkillPrepareCastProgressMarkerReference>(foe).Entity);
    // Both markers are looked up before the preparation ends, since the references that lead to
    // them are removed along with them.
    const Ecs::Entity ring = world->Get<SkillPrepareRangeReference>(foe).Entity;
    world->SetEnabled<ActionPrepareState>(foe, false);
    StepFrames(2);
    EXPECT_TRUE(progress->IsDestroyed());
    EXPECT_FALSE(world->Exists(ring));
    EXPECT_FALSE(world->Has<SkillPrepareRangeReference>(foe));
    EXPECT_FALSE(world->Has<SkillPrepareCastProgressMarkerReference>(foe));
    EXPECT_TRUE(world->Has<SkillPrepareCastProgressMarkerReference>(friendlyMend)) << "the others prepare on";
}

TEST_F(SkillVFXSystemsTest, WithoutALocalPlayerNoPreparationIsShown) {
    // The input entity still refers to the destroyed unit, so the systems also have to cope with a
    // reference that leads nowhere.
    world->DestroyEntity(unit);
    const Ecs::Entity foe = Preparing(Slam, TeamParameters::DefaultEnemy);
    StepFrames(3);
    EXPECT_FALSE(world->Has<SkillPrepareRangeReference>(foe));
    EXPECT_EQ(ProgressColorOf(foe), std::nullopt);
}

} // namespace
} // namespace Orvane::Battle
