/*
 * Starts the container from a scene file, the way a running game does. Start registers the types,
 * puts a blueprint and a scene into the catalog, loads the scene and steps some frames. The
 * activators depend on each other through the group: Dig supplies Clay after a frame, Fire waits
 * for it and supplies the Jug, and Shelf switches on with that.
 */
#include "core/container/activator.h"
#include "core/container/module.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/content/scene_loading.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

struct Clay final : virtual Object {};
struct Jug final : virtual Object {};

struct Dig final : SceneDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        co_await NextFrame();
        tree.Register(MakeRef<Clay>());
    }
};

struct Shelf final : ObjectComponent {
    Need<Jug> jug;
    ORVANE_FIELDS(jug)
};

struct Fire final : SceneDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        EXPECT_TRUE(clay);
        // The shelf is created before its Jug exists, so it starts switched off and is filled by
        // the registration that follows.
        Instantiate(*shelf, tree.TargetGroup());
        tree.Register(MakeRef<Jug>());
        return {};
    }

    Need<Clay> clay;
    Handle<Shelf> shelf;
    ORVANE_FIELDS(clay, shelf)
};

class StartScene : public Testing::SceneTest {
protected:
    static void Start(std::string_view activators, int frames = 5) {
        TypeRegistry::AddModule("orvane.core.container", RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.pottery", [](Module& module) { module.Add<Dig, Fire, Shelf>(); });
        Catalog::Get().AddFile("props/shelf.blueprint", "<Shelf/>");
        Catalog::Get().AddFile("scenes/start.scene", fmt::format(R"(<Scene name="Start">
            <SceneStaticGroupBuilder assemblyPrefix="orvane">{0}</SceneStaticGroupBuilder>
        </Scene>)",
                                                                 activators));
        LoadScene(SceneNamed("Start"));
        StepFrames(frames);
    }
};

TEST_F(StartScene, StartsActivatorsAsTheirInputsAllowAndInjectsABlueprint) {
    // Fire is listed first although it needs what Dig makes, so the order must come from the
    // inputs.
    Start(R"(<Fire shelf="@props/shelf"/><Dig/>)");
    const auto shelf = Scenes::FindComponent<Shelf>();
    EXPECT_TRUE(shelf->jug && shelf->IsSwitchedOn());
    // Only the copy was injected; the loaded blueprint itself must stay empty.
    EXPECT_FALSE(Content::Load<Shelf>("props/shelf")->jug);
}

TEST_F(StartScene, TheBuildOutlivesTheScene) {
    // With no frames stepped, Dig is still waiting when its scene is unloaded.
    Start(R"(<Fire shelf="@props/shelf"/><Dig/>)", 0);
    Scenes::Unload(Scenes::Active());
    StepFrames(5);
    EXPECT_TRUE(StaticGroup::Instance()->Cast<Jug>());
}

TEST_F(StartScene, ReportsAnInputThatNeverComes) {
    const Testing::ExpectedLog expected(LogLevel::Error, "Could not activate Fire: missing Clay");
    Start("<Fire/>");
}

} // namespace
} // namespace Orvane
