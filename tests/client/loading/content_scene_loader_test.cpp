/*
 * Runs the scene loaders over tiny scenes and logic blueprints and checks what they leave in the
 * shared CurrentSceneInstance: the scene, its logic group and the reference the logic came from.
 * The loaders in a test are given the same instance, which is how a later load finds the logic of
 * the one before and removes it.
 */
#include <gtest/gtest.h>

#include "client/loading/content_scene_loader.h"
#include "core/container/module.h"
#include "model/flow/flow_events.h"
#include "platform/content/catalog.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Loading {
namespace {

struct ContentSceneLoaderTest : Testing::ContainerTest {
    ContentSceneLoaderTest() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        // Files are added with their extensions, while the loaders are given the same paths
        // without them.
        Catalog::Get().AddFile("scenes/map.scene", R"(<Scene name="Map"/>)");
        Catalog::Get().AddFile("scenes/map_logic.blueprint", R"(<GameGroup name="MapLogic"/>)");
        Catalog::Get().AddFile("scenes/keep.scene", R"(<Scene name="Keep"/>)");
        Catalog::Get().AddFile("scenes/keep_logic.blueprint", R"(<GameGroup name="KeepLogic"/>)");
    }

    const Ref<Model::CurrentSceneInstance> current = MakeRef<Model::CurrentSceneInstance>();
};

TEST_F(ContentSceneLoaderTest, MovesTheNewLogicIntoTheNewSceneAndTellsItSo) {
    const auto map = MakeRef<GlobalMapLoader>("scenes/map", "scenes/map_logic", current);
    Await(map->LoadSceneAsync());
    ASSERT_TRUE(current->GameGroup);
    EXPECT_EQ(current->LogicReference, AssetReference("scenes/map_logic"));
    EXPECT_EQ(current->Value->Name(), "Map");
    EXPECT_EQ(current->GameGroup->Owner().GetScene().Get(), current->Value.Get());
    // The logic is moved to the top level of the scene and not below one of its objects.
    EXPECT_FALSE(current->GameGroup->Owner().Parent());
    EXPECT_TRUE(current->GameGroup->Cast<Model::SceneLoaded>());
}

TEST_F(ContentSceneLoaderTest, TheLogicOfThePreviousSceneIsGoneBeforeTheNextIsMade) {
    Await(MakeRef<ClassSelectionLoader>("scenes/keep", "scenes/keep_logic", current)->LoadSceneAsync());
    // A handle does not keep the group alive and turns false once it is destroyed, so it can be
    // tested after the second load.
    const Handle<GameGroup> previous = current->GameGroup;
    Await(MakeRef<GlobalMapLoader>("scenes/map", "scenes/map_logic", current)->LoadSceneAsync());
    EXPECT_FALSE(previous);
    EXPECT_EQ(current->GameGroup->Owner().Name(), "MapLogic");
    EXPECT_EQ(current->Value->Name(), "Map");
}

} // namespace
} // namespace Orvane::Client::Loading
