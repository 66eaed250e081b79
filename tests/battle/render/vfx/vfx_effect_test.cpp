/*
 * Checks the life of a single effect, from its timed phases to its return to the pool, and how the
 * pool lends its copies out again. Blueprint builds a small detached effect, Create makes an
 * instance through VFXUtility, subscribes to it and only then starts it, and the tests step time
 * and compare the recorded phases. Instances are reused, so a handle may outlive one use and meet
 * the next. Several tests are about what a reused instance keeps, what it resets and who may still
 * refer to it.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_element.h"
#include "battle/render/vfx/vfx_pool.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/types/registry.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Durations {
    float Start = 0;
    float Main = 0;
    float End = 0;
};

class VFXEffectTest : public SceneTest {
protected:
    VFXEffectTest() { TypeRegistry::AddModule("vfx", &RegisterVFXTypes); }

    static Ref<SceneObject> Blueprint(Durations durations, bool loop = false) {
        // Each call makes a blueprint of its own. Tests that want an instance back from the pool
        // have to pass the same blueprint again.
        const Ref<SceneObject> blueprint = SceneObject::CreateDetached("Burst");
        const Handle<VFXEffect> effect = blueprint->AddComponent<VFXEffect>();
        effect->AnimationStartDuration = durations.Start;
        effect->AnimationMainDuration = durations.Main;
        effect->AnimationEndDuration = durations.End;
        effect->Loop = loop;
        const Handle<SceneObject> part = SceneObject::Create("Part", blueprint);
        effect->VFXElements.push_back(part->AddComponent<VFXElement>());
        return blueprint;
    }

    // Playing, and followed from its first phase on.
    Handle<VFXEffect> Create(const Ref<SceneObject>& blueprint, VFXEffectParameters parameters = {}) {
        // The effect is kept from starting by itself, because a phase entered before Follow has
        // subscribed would be missing from the record.
        parameters.DoNotPlayAutomatically = true;
        const Handle<VFXEffect> effect = VFXUtility::CreateVFX(blueprint, {.VFXEffectParameters = parameters});
        Follow(*effect);
        effect->Play();
        return effect;
    }

    void Follow(VFXEffect& effect) {
        // Both records belong to the fixture, not to one effect, so a test that creates several
        // effects gets their phases and ends mixed together.
        effect.OnPhaseChanged.Subscribe([this](VFXEffectPhase phase) { phases.push_back(phase); });
        effect.OnEffectEnd.Subscribe([this] { ++ends; });
    }

    static bool IsPooled(const VFXEffect& effect) {
        // A returned effect is not freed: it is marked destroyed, switched off and hung under the
        // inactive pool. That is why the tests may still use a handle to it.
        return effect.IsDestroyed() && !effect.Owner().IsActiveInHierarchy() &&
               effect.Owner().Parent().Get() == &VFXPool::Instance().InactivePool().Owner();
    }

    std::vector<VFXEffectPhase> phases;
    int ends = 0;
};

TEST_F(VFXEffectTest, PlaysItsTimedPhasesInTurnAndGoesBackToThePool) {
    struct Case {
        Durations Lengths;
        std::vector<VFXEffectPhase> Expected;
        double Seconds;
    };
    // Phases of length zero are left out altogether, as the middle case shows by going from Start
    // to End. Seconds is the sum of the three lengths.
    const std::vector<Case> cases{
        {{0, 2, 0}, {VFXEffectPhase::Main}, 2},
        {{0.5f, 0, 0.5f}, {VFXEffectPhase::Start, VFXEffectPhase::End}, 1},
        {{0.5f, 1, 0.5f}, {VFXEffectPhase::Start, VFXEffectPhase::Main, VFXEffectPhase::End}, 2},
    };
    for (const Case& test : cases) {
        phases.clear();
        ends = 0;
        const Handle<VFXEffect> effect = Create(Blueprint(test.Lengths));
        // Looks just before and just after the expected end: for a length of 2 at 1.9 and at 2.1
        // seconds.
        StepSeconds(test.Seconds - 0.1);
        EXPECT_FALSE(effect->IsDestroyed());
        StepSeconds(0.2);
        EXPECT_EQ(phases, test.Expected);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(IsPooled(*effect));
    }
}

TEST_F(VFXEffectTest, EndOnRequestStopsALoopingMainAndReturnsTheEffect) {
    const Handle<VFXEffect> looping = Create(Blueprint({0, 1, 0.5f}, true));
    StepSeconds(3);
    EXPECT_EQ(looping->EffectPhase(), VFXEffectPhase::Main);
    looping->PlayEnd();
    StepSeconds(0.6);
    // Three seconds of a looping 1 second phase leave a single Main in the record, so a new round
    // is not reported as a change of phase.
    EXPECT_THAT(phases, ElementsAre(VFXEffectPhase::Main, VFXEffectPhase::End));
    EXPECT_TRUE(IsPooled(*looping));

    // Without an End phase the effect goes at once, also when it would not go by itself.
    const Handle<VFXEffect> abrupt = Create(Blueprint({0, 1, 0}, true));
    abrupt->AutoDestroy = false;
    StepFrame();
    abrupt->PlayEnd();
    // No frame is stepped after PlayEnd, so the return has to happen within the call.
    EXPECT_TRUE(IsPooled(*abrupt));
}

TEST_F(VFXEffectTest, StaysOutWithoutAutoDestroyAndWaitsForTheDelay) {
    const Ref<SceneObject> blueprint = Blueprint({0, 0.5f, 0.5f});
    blueprint->GetComponent<VFXEffect>()->AutoDestroy = false;
    const Handle<VFXEffect> kept = Create(blueprint);
    StepSeconds(1.5);
    EXPECT_FALSE(kept->IsDestroyed());
    // The phases take 1 second and 1.5 have passed: the time stops at its end and does not run on.
    EXPECT_FLOAT_EQ(kept->NormalizedTime(), 1);

    const Ref<SceneObject> delayed = Blueprint({0, 0.5f, 0});
    // The effect ends at 0.5 seconds but is due back in the pool only at 1.5.
    delayed->GetComponent<VFXEffect>()->AutoDestroyDelay = 1;
    const Handle<VFXEffect> late = Create(delayed);
    StepSeconds(0.7);
    // The kept effect is counted here as well, so a total of 1 also says that it has not reported
    // an end.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(late->IsDestroyed());
    // A return in between cancels the delayed one, and a later use is not cut short by it.
    late->Destroy();
    const Handle<VFXEffect> again = Create(delayed, {.MainDuration = 5});
    // The instance last returned is the one handed out, which is what lets the earlier, delayed
    // return meet a new use.
    EXPECT_EQ(again, late);
    // The first use was due back 0.8 seconds after this point in its life, so one second goes past
    // that moment.
    StepSeconds(1);
    EXPECT_FALSE(again->IsDestroyed());
}

TEST_F(VFXEffectTest, ACustomPhaseSupersedesMainAndKeepsTheEffect) {
    const Handle<VFXEffect> effect = Create(Blueprint({0, 5, 0.5f}));
    StepSeconds(0.5);
    // Main has run for 0.5 of its 5 seconds. The custom phase lasts 1 second and is over well
    // before the check, yet neither an End phase nor a return follows it.
    effect->PlayPhaseAsync(VFXEffectPhase::Custom, effect->ReturnToken(), 1);
    StepSeconds(2);
    EXPECT_THAT(phases, ElementsAre(VFXEffectPhase::Main, VFXEffectPhase::Custom));
    EXPECT_FALSE(effect->IsDestroyed());
}

TEST_F(VFXEffectTest, ATimedEndFadesAndThenReturns) {
    const Handle<VFXEffect> effect = Create(Blueprint({0, 5, 0}));
    effect->SetAlpha(1);
    // The main phase would last 5 seconds, so a return within the next 0.6 can only come from this
    // call with its fade of half a second.
    effect->Destroy(0.5f, false, true, false);
    StepSeconds(0.25);
    // Half of the fade has passed, so an alpha that began at 1 is near 0.5.
    EXPECT_NEAR(effect->Alpha(), 0.5f, 0.05f);
    StepSeconds(0.35);
    EXPECT_TRUE(IsPooled(*effect));
}

TEST_F(VFXEffectTest, KeepsTheMainDurationOfTheLastUseAndPlaysNothingWhenRestartedInThePool) {
    const Ref<SceneObject> blueprint = Blueprint({0, 1, 0});
    const Handle<VFXEffect> effect = Create(blueprint, {.MainDuration = 3});
    // The blueprint says 1 second, but the duration given with the call replaces it, so the effect
    // needs 3.
    StepSeconds(3.2);
    ASSERT_TRUE(effect->IsDestroyed());
    effect->Restart();
    StepSeconds(0.5);
    EXPECT_TRUE(IsPooled(*effect));

    const Handle<VFXEffect> reused = Create(blueprint);
    EXPECT_EQ(reused, effect);
    // No duration was given this time and the blueprint's is 1, so the 3 comes from the instance's
    // former use. Sizes behave otherwise, as the next test shows.
    EXPECT_FLOAT_EQ(reused->AnimationMainDuration, 3);
}

TEST_F(VFXEffectTest, SizesLeftAtZeroAreTheBlueprintsAlsoAfterAUseThatResizedTheInstance) {
    const Ref<SceneObject> blueprint = Blueprint({0, 0.5f, 0});
    blueprint->GetComponent<VFXEffect>()->CommonMeshParameters = {
        .MinDistance = 0.5f, .MaxDistance = 2, .AngleWidth = 90, .Width = 0.3f};
    const auto sizes = [](const VFXEffect& effect) {
        return std::vector{effect.MinDistance(), effect.MaxDistance(), effect.AngleWidth(), effect.Width()};
    };

    const Handle<VFXEffect> plain = Create(blueprint);
    EXPECT_THAT(sizes(*plain), ElementsAre(0.5f, 2, 90, 0.3f)) << "an effect made with no sizes keeps its shape";
    StepSeconds(1);
    ASSERT_TRUE(IsPooled(*plain));

    // Two sizes are given and two are left at zero, which counts as not given.
    const Handle<VFXEffect> ring = Create(blueprint, {.MaxDistance = 4, .AngleWidth = 360});
    ASSERT_EQ(ring, plain);
    EXPECT_THAT(sizes(*ring), ElementsAre(0.5f, 4, 360, 0.3f)) << "given sizes replace the blueprint's, one by one";
    StepSeconds(1);

    // This use would show 4 and 360 if the instance kept its sizes the way it keeps its duration.
    EXPECT_THAT(sizes(*Create(blueprint)), ElementsAre(0.5f, 2, 90, 0.3f)) << "the next use without sizes";
}

TEST_F(VFXEffectTest, ARestartSupersedesTheRunningSequence) {
    const Handle<VFXEffect> effect = Create(Blueprint({1, 0, 0}));
    StepSeconds(0.6);
    effect->Restart();
    // Subscribed again because the restart drops the earlier subscription. If both were alive, the
    // single end below would be counted twice.
    Follow(*effect);
    // The first run would end the effect now; only the second may, a second after the restart.
    StepSeconds(0.6);
    EXPECT_FALSE(effect->IsDestroyed());
    // Now 1.1 seconds after the restart, just past the length of the second run.
    StepSeconds(0.5);
    EXPECT_TRUE(IsPooled(*effect));
    EXPECT_EQ(ends, 1);
}

TEST_F(VFXEffectTest, PoolHandsOutPrewarmedCopiesThenRecyclesTheOldest) {
    // A hundred seconds, so that no effect ends by itself while the pool is being filled.
    const Ref<SceneObject> blueprint = Blueprint({0, 100, 0});
    VFXPool& pool = VFXPool::Instance();
    std::vector<Handle<VFXEffect>> effects{Create(blueprint)};
    // The first request makes three copies: one is handed out and two wait.
    EXPECT_EQ(pool.PoolOf(*blueprint)->InactiveCount(), 2);
    while (effects.size() < VFXPool::MaxPoolCapacity) {
        effects.push_back(Create(blueprint));
    }
    // One request more than the pool has room for, so it must take back an instance still in use.
    const Handle<VFXEffect> recycled = Create(blueprint);
    EXPECT_EQ(recycled, effects.front());
    // The list of active objects runs from the oldest to the newest. A recycled one goes to the
    // back, so it is not the next to be taken again.
    EXPECT_EQ(pool.PoolOf(*blueprint)->ActiveObjects().back().Get(), &recycled->Owner());
}

TEST_F(VFXEffectTest, PoolPutsACopyUnderTheGivenParentOnlyWhenItsWorldPlaceNeedNotStay) {
    const Ref<SceneObject> blueprint = Blueprint({0, 100, 0});
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({5, 0, 0});
    VFXPool& pool = VFXPool::Instance();

    const Handle<SceneObject> staying = pool.Get(blueprint, &parent->GetTransform(), true);
    EXPECT_EQ(staying->Parent().Get(), &pool.ActivePool().Owner());

    const Handle<SceneObject> moved = pool.Get(blueprint, &parent->GetTransform(), false);
    EXPECT_EQ(moved->Parent().Get(), parent.Get());
    // The copy's own place is the origin, and under a parent at x = 5 that becomes 0 + 5 in the
    // world.
    EXPECT_NEAR(moved->GetTransform().Position().x, 5, 1e-4f) << "its own place, now in the parent's space";
}

TEST_F(VFXEffectTest, AnEntityLetsGoOfAnEffectThatWasHandedOnByThePool) {
    const Ref<SceneObject> blueprint = Blueprint({0, 100, 0});
    Ecs::World world;
    const auto archetype = VFXUtility::CreateVFXArchetype();
    const Ecs::Entity first = VFXUtility::CreateVFXEntity(world, archetype, "first", blueprint, {});
    ASSERT_NE(VFXUtility::FindEffect(world, first), nullptr);
    // With the entity's own effect this asks for one copy more than the capacity, so the last
    // round takes the oldest, which is the entity's.
    for (int count = 1; count <= VFXPool::MaxPoolCapacity; ++count) {
        Create(blueprint);
    }
    // The instance is playing for someone else now, so being alive is not enough for the entity to
    // find it.
    EXPECT_EQ(VFXUtility::FindEffect(world, first), nullptr);
}

TEST_F(VFXEffectTest, AKeptEffectIsEmptyOnceItIsBackOrSomeoneElsesAgain) {
    const Ref<SceneObject> blueprint = Blueprint({0, 100, 0});
    const KeptVFXEffect kept(Create(blueprint));
    // The plain pointer is kept to show further down that the second holder has got the very same
    // instance.
    VFXEffect* effect = kept.Get();
    ASSERT_NE(effect, nullptr);
    effect->Destroy();
    EXPECT_EQ(kept.Get(), nullptr);

    // The same instance, handed out again, is not the first holder's.
    const KeptVFXEffect fresh(Create(blueprint));
    EXPECT_EQ(fresh.Get(), effect);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(VFXEffectTest, ReturningAForeignObjectIsAnError) {
    const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
    // The expectation is set up before the call that logs the error.
    const ExpectedLog expected(LogLevel::Error, "Object Stranger was not previously pooled");
    VFXPool::Instance().Return(*stranger);
    // Apart from the error nothing happens to the object: it is not switched off as a returned
    // copy would be.
    EXPECT_TRUE(stranger->IsActiveSelf());
}

} // namespace
} // namespace Orvane::Battle
