/*
 * Runs the effect visual systems in a small world with one unit and checks which visuals they
 * create, share and end. Apply creates an effect entity, the systems give it a visual over the
 * next frames, and destroying the entity or marking the unit makes them end it. Shared visuals are
 * counted in a buffer on the unit, while an effect's own visual is reached through the component
 * the systems put on the effect. Tick effects keep no visual but fire short sparks into the pool,
 * where the tests look for them by name.
 */
#include <gmock/gmock.h>

#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/effects/systems/module.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_pool.h"
#include "battle/render/vfx/vfx_utility.h"
#include "core/ids/ids.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/system_registry.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

constexpr Core::EffectId Aura{1};
constexpr Core::EffectId Burn{2};
// Sparks on every tick: on the unit, turned from where the source stands, or on the ground where it is aimed.
constexpr Core::EffectId Ignite{3};
constexpr Core::EffectId Scatter{4};

// A unit with a visual object, and effects of two kinds on it: an aura whose visual all auras share, and a burn with
// one of its own.
class EffectVFXSystemsTest : public SceneTest {
protected:
    EffectVFXSystemsTest() {
        TypeRegistry::AddModule("vfx", &RegisterVFXTypes);
        // The main phase of 100 s outlasts every test, so a glow ends only when the systems end
        // it. The custom phase is the short flash and the end phase a fade of 0.5 s.
        Catalog::Get().AddFile("vfx/test_glow.blueprint", R"(<VFXEffect AnimationStartDuration="0"
            AnimationMainDuration="100" AnimationEndDuration="0.5" AnimationCustomDuration="0.2"/>)");
        // Lives 0.3 s in all and goes without help. The name is what Sparks looks for.
        Catalog::Get().AddFile("vfx/test_spark.blueprint", R"(<VFXEffect name="Spark" AnimationStartDuration="0"
            AnimationMainDuration="0.3" AnimationEndDuration="0"/>)");

        // The groups are set up by hand, before the systems that are to run in them are added.
        Ecs::SystemRegistry systems;
        systems.AddGroup("EffectGroup");
        systems.AddGroup("EffectTickGroup").In("EffectGroup");
        systems.AddGroup("DestroySystemGroup");
        AddEffectVFXSystems(systems);
        world->AddSystems(systems);
        // From here each StepFrame of a test also updates this world.
        world->JoinFrameLoop();

        const auto registry = MakeRef<EffectVisualConfigRegistry>();
        registry->Add(Aura, {.SingleInstanceVFX = true, .StartVFX = {"vfx/test_glow", "vfx/test_glow"}});
        registry->Add(Burn, {.StartVFX = {"vfx/test_glow", "vfx/test_glow"}});
        const VFXParameter spark{.VFXPack = {"vfx/test_spark", "vfx/test_spark"},
                                 .Rotation = VFXRotationParameter::AttackerRotation};
        // The sparks start at the source and are turned along the line from the attacker, so a
        // source away from the unit is needed to see the direction.
        registry->Add(Ignite, {.VFXTickParameters = EffectVisualTickParameters{.TickVFXPaths = {spark}},
                               .SpawnPosition = SpawnPosition::SourcePosition});
        // A random pick with no paths to pick from, which must do nothing.
        registry->Add(Scatter, {.VFXTickParameters = EffectVisualTickParameters{.PlayMode = VFXPlayMode::PlayRandom}});
        world->AddObject(world->CreateEntity(), *registry);

        const Ecs::Entity visual = world->CreateEntity();
        world->Add(visual, Ref<Transform>(&SceneObject::Create("UnitVisual")->GetTransform()));
        // The unit only refers to its visual, which is an entity of its own that holds the
        // transform of a scene object. The buffer added next starts empty and gets one entry for
        // each shared visual.
        unit = world->CreateEntityWith(Ecs::LocalTransform{}, UnitVisualReference{visual});
        world->AddBuffer<EffectVFXReference>(unit);
    }

    Ecs::Entity Apply(Core::EffectId id, float duration, Ecs::Entity source) {
        const double now = world->Time().Elapsed;
        return world->CreateEntityWith(
            EffectLifeTime{.Duration = duration, .TimeLeft = duration, .EndEffect = now + duration},
            EffectTarget{.Entity = unit}, EffectSource{.Entity = source}, EffectAim{}, id, ParentEffectChain{});
    }

    // The unit is its own source here, for tests in which the source doesn't matter.
    Ecs::Entity Apply(Core::EffectId id, float duration = 10) { return Apply(id, duration, unit); }

    // One tick of the effect: its tag is on for one frame.
    void Tick(Ecs::Entity effect) {
        // The tag is added on the first tick and after that only switched on and off, so one
        // effect can tick many times.
        if (world->Has<EffectTickTag>(effect)) {
            world->SetEnabled<EffectTickTag>(effect, true);
        } else {
            world->Add(effect, EffectTickTag{});
        }
        StepFrame();
        world->SetEnabled<EffectTickTag>(effect, false);
        // With the tag off nothing more is fired, and the two frames let the spark's blueprint
        // load and appear.
        StepFrames(2);
    }

    static std::vector<Handle<VFXEffect>> Sparks() {
        std::vector<Handle<VFXEffect>> found;
        for (const Ref<SceneObject>& child : VFXPool::Instance().ActivePool().Owner().Children()) {
            const Handle<VFXEffect> effect = child->GetComponent<VFXEffect>();
            // An effect that is already destroyed may still be listed under the pool and is not
            // counted.
            if (effect && !effect->IsDestroyed() && child->Name().starts_with("Spark")) {
                found.push_back(effect);
            }
        }
        return found;
    }

    const Ecs::Buffer<EffectVFXReference>& Shared() const { return world->Get<EffectVFXReference>(unit); }

    VFXEffect* VisualOf(Ecs::Entity effect) const {
        // The effect must have been through the systems first, as they add the component that is
        // read here.
        return VFXUtility::FindEffect(*world, world->Get<EffectVFXInited>(effect).Entity);
    }

    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    Ecs::Entity unit;
};

TEST_F(EffectVFXSystemsTest, AuraVisualIsSharedAndCountedAndFlashesWhenEndedEarly) {
    const Ecs::Entity first = Apply(Aura);
    // The visual's blueprint has to load before its phase can be checked.
    StepFrames(3);
    ASSERT_EQ(Shared().Count(), 1);
    VFXEffect* visual = VFXUtility::FindEffect(*world, Shared()[0].Entity);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->EffectPhase(), VFXEffectPhase::Main);

    const Ecs::Entity second = Apply(Aura, 0.5f);
    // One frame is enough, since the second aura joins a visual that is already there.
    StepFrame();
    EXPECT_EQ(Shared()[0].ConnectedEffectsCount, 2);

    std::vector<VFXEffectPhase> phases;
    // Subscribed only now, so the list leaves out the phases the visual went through while it
    // appeared.
    visual->OnPhaseChanged.Subscribe([&](VFXEffectPhase phase) { phases.push_back(phase); });
    // The first aura has almost all of its 10 s left, so it ends early. The visual flashes but
    // stays, because the second aura still uses it.
    world->DestroyEntity(first);
    StepFrame();
    EXPECT_EQ(Shared()[0].ConnectedEffectsCount, 1);
    EXPECT_THAT(phases, testing::ElementsAre(VFXEffectPhase::Custom));

    // The second ends on time: no flash, and the visual goes.
    StepSeconds(0.6);
    // By now 0.6 s have passed since the second aura began, more than its 0.5 s. It was the last
    // user, so the entry goes and the visual ends.
    world->DestroyEntity(second);
    StepFrame();
    EXPECT_EQ(Shared().Count(), 0);
    EXPECT_THAT(phases, testing::ElementsAre(VFXEffectPhase::Custom, VFXEffectPhase::End));
}

TEST_F(EffectVFXSystemsTest, AnEffectThatGotNoVisualLeavesTheSharedOneAlone) {
    const Ecs::Entity shown = Apply(Aura);
    StepFrames(3);
    ASSERT_EQ(Shared().Count(), 1);

    // Its source died before it could be shown, so it was never counted.
    const Ecs::Entity gone = world->CreateEntity();
    // Leaves an id of an entity that no longer exists, to serve as a dead source.
    world->DestroyEntity(gone);
    const Ecs::Entity unseen = Apply(Aura, 10, gone);
    StepFrame();
    // The effect is marked as handled, so it is not tried again, but the mark says it holds no
    // share.
    EXPECT_EQ(world->Get<EffectVFXInited>(unseen).CountsSharedVisual, false);
    // Taking off a share that was never added would bring the count from 1 to 0 and end the visual
    // of the first aura.
    world->DestroyEntity(unseen);
    StepFrame();

    ASSERT_EQ(Shared().Count(), 1);
    EXPECT_EQ(Shared()[0].ConnectedEffectsCount, 1);
    VFXEffect* visual = VFXUtility::FindEffect(*world, Shared()[0].Entity);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->EffectPhase(), VFXEffectPhase::Main);
    EXPECT_TRUE(world->Exists(shown));
}

TEST_F(EffectVFXSystemsTest, AnOwnVisualPlaysItsEndWhenTheEffectGoes) {
    const Ecs::Entity burn = Apply(Burn);
    StepFrames(3);
    VFXEffect* visual = VisualOf(burn);
    ASSERT_NE(visual, nullptr);
    // The burn is not set as a single instance, so it leaves the unit's buffer alone.
    EXPECT_EQ(Shared().Count(), 0);
    // Kept before the burn is destroyed, because the component that holds it goes with the burn.
    const Ecs::Entity visualEntity = world->Get<EffectVFXInited>(burn).Entity;

    world->DestroyEntity(burn);
    StepFrame();
    // The entity goes at once, while the scene object stays on to play its end phase of 0.5 s.
    EXPECT_FALSE(world->Exists(visualEntity));
    EXPECT_EQ(visual->EffectPhase(), VFXEffectPhase::End);
    StepSeconds(0.6);
    EXPECT_TRUE(visual->IsDestroyed());
}

TEST_F(EffectVFXSystemsTest, ADestroyedUnitEndsItsSharedVisuals) {
    Apply(Aura);
    StepFrames(3);
    VFXEffect* visual = VFXUtility::FindEffect(*world, Shared()[0].Entity);
    ASSERT_NE(visual, nullptr);
    // The unit's entity still exists here. The mark alone makes the systems end its shared
    // visuals, though the aura itself has not ended.
    world->Add<DestroyTombstone>(unit);
    StepFrame();
    EXPECT_EQ(visual->EffectPhase(), VFXEffectPhase::End);
}

TEST_F(EffectVFXSystemsTest, EachTickFiresItsSparksFromTheSourceTowardsTheUnit) {
    // The source is 2 m to the side and not turned, so the forward direction {1, 0, 0} expected
    // below can only come from the two positions.
    const Ecs::Entity source = world->CreateEntityWith(Ecs::LocalTransform{{-2, 0, 0}, {1, 0, 0, 0}, 1});
    const Ecs::Entity ignite = Apply(Ignite, 10, source);
    StepFrames(2);
    EXPECT_THAT(Sparks(), testing::IsEmpty()) << "nothing before the first tick";

    Tick(ignite);
    std::vector<Handle<VFXEffect>> sparks = Sparks();
    ASSERT_THAT(sparks, testing::SizeIs(1));
    EXPECT_NEAR(glm::distance(sparks[0]->GetTransform().Position(), Vector3{-2, 0, 0}), 0, 1e-4f) << "at the source";
    EXPECT_NEAR(glm::distance(sparks[0]->GetTransform().Forward(), Vector3{1, 0, 0}), 0, 1e-4f) << "towards the unit";

    Tick(ignite);
    // A tick takes three frames, so the first spark is still within its 0.3 s.
    EXPECT_THAT(Sparks(), testing::SizeIs(2)) << "one more for the second tick";
    StepSeconds(0.5);
    EXPECT_THAT(Sparks(), testing::IsEmpty()) << "each goes by itself";
}

TEST_F(EffectVFXSystemsTest, ATickAimedAtTheGroundSparksThereAndARandomPickFromNothingFiresNothing) {
    const Ecs::Entity aimed = Apply(Ignite);
    // Replaces the whole target, so the effect no longer points at the unit. The ground position
    // wins over the source position in the config, as the source is the unit at the origin.
    world->Set(aimed, EffectTarget{.UsePosition = true, .Position = {3, 0, 4}});
    const Ecs::Entity scatter = Apply(Scatter);
    StepFrames(2);
    Tick(aimed);
    Tick(scatter);
    const std::vector<Handle<VFXEffect>> sparks = Sparks();
    // The one spark belongs to the aimed effect; the tick of the scatter effect passed without
    // adding any.
    ASSERT_THAT(sparks, testing::SizeIs(1));
    EXPECT_NEAR(glm::distance(sparks[0]->GetTransform().Position(), Vector3{3, 0, 4}), 0, 1e-4f);
}

} // namespace
} // namespace Orvane::Battle
