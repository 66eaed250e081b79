/*
 * Loads UI screens through catalog files and scenes, and checks when they show, whether they are
 * reused and how they are sorted. The fixture adds two screen scenes; Enter writes and loads a
 * scene whose activator names both, and Screen finds the loaded groups in the cache. The cache
 * belongs to the fixture and lasts through scene changes, so a test can compare the groups before
 * and after one.
 */
#include "core/container/markers.h"
#include "core/container/module.h"
#include "platform/content/content.h"
#include "platform/content/scene_loading.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/loading_notification.h"
#include "ui/screens/load_ui_screens_activator.h"

namespace Orvane::UI {

namespace {

struct OverlayCurrentState {
    Snapshot<LoadingNotificationState> Loading;
};

// IsShown changes only in a render, so true means both that loading was active and that the
// overlay was rendered while it was.
class Overlay final : public RootUIComponent<OverlayCurrentState> {
public:
    bool IsShown = false;

private:
    void OnRender() override { IsShown = currentState.Loading->IsActive; }
};

struct ScreenLoading : Testing::UITest {
    ScreenLoading() {
        Register<Overlay>();
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        Catalog::Get().AddFile("screens/hud.scene", R"(<Scene name="Hud">
            <ScreenGroup with="UICanvas" ScreenBuildUIParameters.TargetGameState="Game"><Overlay/></ScreenGroup></Scene>)");
        Catalog::Get().AddFile("screens/bag.scene", R"(<Scene name="Bag">
            <ScreenGroup with="UICanvas" active="false"><Overlay/></ScreenGroup></Scene>)");
    }

    // The activator is pasted in as the tag's name and may bring attributes of its own, such as
    // targetGameState.
    void Enter(const std::string& name, std::string_view activator) {
        Catalog::Get().AddFile("scenes/" + name + ".scene",
                               fmt::format(R"(<Scene name="{0}"><GameGroup with="SceneGroupBuilder">
            <{1} screenSceneReferences="screens/hud, screens/bag"/></GameGroup></Scene>)",
                                           name, activator));
        LoadScene(AssetReference::Parse("scenes/" + name));
        StepUntil([] { return Scenes::FindComponent<BaseLoadUIScreensActivator>()->Progress() == 1; });
        StepFrames(2);
    }

    Handle<ScreenGroup> Screen(const char* path) const {
        return cache->TryGetValue(AssetReference(path).AssetGuid())->Screens.at(0).Group;
    }

    Ref<UIScreenCache> cache = DefineNew<UIScreenCache>();
};

TEST_F(ScreenLoading, ScreensAreLoadedOnceAndFollowTheGameState) {
    Enter("map", R"(LoadBuiltUIScreensActivator targetGameState="GlobalMap")");
    const auto hud = Screen("screens/hud");
    const auto bag = Screen("screens/bag");
    EXPECT_EQ(Scenes::Loaded().size(), 1);

    const LoadingNotificationScope loading(store);
    StepFrame();
    EXPECT_TRUE(bag->GetComponentInChildren<Overlay>()->IsShown);
    // The hud is meant for "Game", so on the map its canvas is off and its overlay has not
    // rendered the loading state. The bag names no game state and shows, though its group starts
    // inactive.
    EXPECT_FALSE(hud->GetComponentInChildren<Overlay>()->IsShown);
    EXPECT_FALSE(hud->GetComponent<Canvas::UICanvas>()->IsEnabled());

    Enter("battle", R"(LoadBuiltUIScreensActivator targetGameState="Game")");
    EXPECT_EQ(Screen("screens/hud"), hud);
    // The loading scope is still open here, so the hud's overlay picks up the active state once
    // its screen shows.
    EXPECT_TRUE(hud->GetComponentInChildren<Overlay>()->IsShown);

    Enter("map_again", R"(LoadBuiltUIScreensActivator targetGameState="GlobalMap")");
    EXPECT_FALSE(hud->GetComponent<Canvas::UICanvas>()->IsEnabled());
    EXPECT_TRUE(bag->GetComponent<Canvas::UICanvas>()->IsEnabled());
    // Disposing of the cache destroys the groups it kept, which turns both handles false.
    cache->Dispose();
    EXPECT_FALSE(hud || bag);
}

TEST_F(ScreenLoading, TheSplashScreenGoesOnceTheBlueprintsAreThere) {
    Catalog::Get().AddFile("screens/menu.blueprint", R"(<Object name="Menu" active="false"/>)");
    Show(R"(<UIScreenBlueprintLoader><set.screens><item Reference="screens/menu" ActivateOnLoad="true"/></set.screens>
              <Image as="splashScreen"/></UIScreenBlueprintLoader>)");
    EXPECT_TRUE(IsShown("splashScreen"));
    DefineNew<Core::ContentInitialized>();
    StepFrames(2);
    // The menu is inactive in its own blueprint, so it is ActivateOnLoad that shows it.
    EXPECT_TRUE(IsShown("Menu"));
    EXPECT_FALSE(IsShown("splashScreen"));
}

TEST_F(ScreenLoading, EachSceneGetsTheNextSortingOrder) {
    Enter("start", R"(LoadUIScreensActivator with="UICanvas" startSortingOrder="10")");
    // Orders follow the sequence of screenSceneReferences in Enter: the hud takes the start, 10,
    // and the bag 11.
    EXPECT_EQ(Screen("screens/hud")->GetComponent<Canvas::UICanvas>()->SortingOrder(), 10);
    EXPECT_EQ(Screen("screens/bag")->GetComponent<Canvas::UICanvas>()->SortingOrder(), 11);
}

} // namespace

} // namespace Orvane::UI
