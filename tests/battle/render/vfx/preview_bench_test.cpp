/*
 * Plays a skill on the effect preview bench by pressing its keys and checks which effects are
 * playing at each moment. The fixture registers the types, puts four effects and the bench that
 * refers to them into the catalog, and instantiates the bench. Since each effect carries the name
 * of its role, a list of names tells the state of the bench.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/module.h"
#include "battle/render/vfx/preview_bench.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/input/feed.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/scene/scene_test_fixture.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

// A bench with a player 3 m ahead of the origin, whose effects are named after their roles.
class VFXPreviewBenchTest : public SceneTest {
protected:
    VFXPreviewBenchTest() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        // With start and end animations of no length, an effect adds no time of its own to the
        // bench's. The marker alone loops, so it stays until the bench ends it.
        for (const char* name : {"Marker", "Fill", "Source", "Skin"}) {
            Catalog::Get().AddFile(fmt::format("test/{0}.blueprint", name),
                                   fmt::format(R"(<VFXEffect name="{0}" AnimationStartDuration="0"
                                                             AnimationEndDuration="0" Loop="{1}"/>)",
                                               name, std::string_view(name) == "Marker"));
        }
        // The bench refers to the four effects by path, so they are added before it is loaded.
        Catalog::Get().AddFile("test/bench.blueprint", R"(
            <Object name="Stage">
              <Camera name="Camera" position="0 5 -5"/>
              <Object name="Player" position="0 0 3"/>
              <VFXPreviewBench name="Bench" camera="Camera" playerTransform="Player" RadialMarker="@test/Marker"
                               RadialFillMarker="@test/Fill" VFXEffectSource="@test/Source"
                               SkinnedMeshEffect="@test/Skin" PrepareTime="1" VFXEffectTime="1"/>
            </Object>)");
        Instantiate(*Content::Load<SceneObject>("test/bench"));
        StepFrames(2);
    }

    // The key is held for one frame so that the bench sees it go down; the 0.2 s after it count
    // towards the times of the bench.
    static void Press(Input::Key key) {
        Input::Feed::PressKey(key);
        StepFrame();
        Input::Feed::ReleaseKey(key);
        StepSeconds(0.2);
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Handle<VFXEffect>& effect : Testing::PlayingEffects()) {
            names.push_back(effect->Owner().Name());
        }
        return names;
    }
};

TEST_F(VFXPreviewBenchTest, AimsFillsAndReleasesASkillAtThePlayer) {
    Press(Input::Key::J);
    EXPECT_THAT(Playing(), testing::ElementsAre("Marker"));

    Press(Input::Key::K);
    // Compared in any order, since the test does not depend on which of the two is listed first.
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("Marker", "Fill"));
    // With the 0.2 s of the key press, about 1.2 s have passed since K, which is beyond the
    // preparation time of 1 s.
    StepSeconds(1);
    EXPECT_THAT(Playing(), testing::ElementsAre("Source")) << "the marker ends as the skill is released";

    // The effect of the skill began about 0.2 s ago and lasts 1 s, so these 1.2 s outlast it.
    StepSeconds(1.2);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    Press(Input::Key::J);
    EXPECT_THAT(Playing(), testing::ElementsAre("Marker")) << "ready for the next";
    // H ends a marker that was aimed but not released; without it the loop would go on.
    Press(Input::Key::H);
    StepSeconds(0.2);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Battle
