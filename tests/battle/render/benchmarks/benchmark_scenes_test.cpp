/*
 * Tests the tools of the benchmark scenes at three levels: plain functions for ring geometry and
 * scene order, components in a small scene of their own, and whole benchmarks placed in a shown
 * location. Component types are registered before a blueprint that names them is instantiated, in
 * the fixtures' constructors or at the start of a plain test. The tests that place a controller
 * enter the location first, put the controller below the GameGroup, and later call MarkLoaded to
 * report that the game logic is ready. Time moves by explicit steps, so durations in the
 * blueprints can be compared with the seconds stepped.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/benchmarks/game_benchmark_activator.h"
#include "battle/render/benchmarks/game_benchmark_controller.h"
#include "battle/render/benchmarks/module.h"
#include "battle/render/benchmarks/scene_tools.h"
#include "battle/render/benchmarks/vfx_benchmark_controller.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/static_group.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/module.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/content/scene_loading.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "rules/locations/location_registry.h"
#include "rules/settings/video_settings_registry.h"
#include "state/settings/settings_state.h"
#include "support/built_assets/built_assets.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Battle::Benchmarks {
namespace {

using testing::ElementsAre;

TEST(BenchmarkSceneTools, CopiesFillRingsThatDoubleOutwards) {
    struct Case {
        int index;
        int circle;
        float radius;
    };
    // The rings hold 8, 16 and 32 copies and so end at indices 7, 23 and 55, and the radius starts
    // at 2 and grows by 1 a ring. The cases stand on both sides of each border.
    for (const Case& expected : {Case{0, 0, 2}, Case{7, 0, 2}, Case{8, 1, 3}, Case{23, 1, 3}, Case{24, 2, 4},
                                 Case{55, 2, 4}, Case{56, 3, 5}}) {
        SCOPED_TRACE(expected.index);
        // GetCircleIndex takes the number of a copy counted from one, while EffectTargetPosition
        // takes an index from zero, hence the + 1: index 7 is the eighth copy and still belongs to
        // circle 0.
        EXPECT_EQ(VFXBenchmarkController::GetCircleIndex(8, expected.index + 1), expected.circle);
        const Vector3 at = VFXBenchmarkController::EffectTargetPosition(Vector3(10, 0, 0), expected.index);
        EXPECT_NEAR(Length(at - Vector3(10, 0, 0)), expected.radius, 1e-4f);
    }
    // The first copy of each ring stands on -x; ring 1 has 16 places, so its fifth is a quarter turn on.
    EXPECT_NEAR(VFXBenchmarkController::EffectTargetPosition({}, 0).x, -2, 1e-4f);
    EXPECT_NEAR(VFXBenchmarkController::EffectTargetPosition({}, 8).x, -3, 1e-4f);
    // Ring 1 begins at index 8, so index 12 lies 4 of its 16 places on, which leads from -x to +z.
    EXPECT_NEAR(VFXBenchmarkController::EffectTargetPosition({}, 12).z, 3, 1e-4f);
}

TEST(BenchmarkSceneTools, SceneButtonsWrapAroundAndTheSpinIsSlow) {
    // The arguments are the current index, the step and the number of scenes. Stepping back from 0
    // must give 2, where a plain remainder in C++ would leave -1.
    EXPECT_EQ(LoadScene::TargetIndex(0, -1, 3), 2);
    EXPECT_EQ(LoadScene::TargetIndex(2, 1, 3), 0);
    EXPECT_EQ(LoadScene::TargetIndex(1, 1, 3), 2);

    // There is no fixture here to register the types, and Rotate has to be known before the
    // blueprint that names it is instantiated.
    TypeRegistry::AddModule("benchmarks", &RegisterBenchmarkSceneTypes);
    Catalog::Get().AddFile("test/spinner.blueprint",
                           R"(<Object name="Spinner" with="Rotate" Rotate.rotation="90 0 0"/>)");
    const Handle<SceneObject> spinner = Instantiate(*Content::Load<SceneObject>("test/spinner"));
    const Quaternion step = spinner->GetComponent<Rotate>()->Step();
    // The w part of a unit quaternion is the cosine of half the angle, so twice its arc cosine is
    // the whole turn. The degree factor is applied twice: 90 becomes 1.5708, and that becomes
    // 0.0274 radians, about 1.57 degrees a step.
    EXPECT_NEAR(2 * std::acos(step.w), 90 * 0.017453292f * 0.017453292f, 1e-4f) << "about 0.0274 radians a frame";
    // A quaternion and its negative describe the same turn, so only the size of x is compared.
    EXPECT_NEAR(std::abs(step.x), std::sin(0.0274f / 2), 1e-4f) << "about x";
    spinner->Destroy();
}

// The scene tools on their own, in a scene of their own.
struct SceneTools : Testing::SceneTest {
    SceneTools() {
        // The blueprints below use types of all three modules, such as Text and Toggle from the
        // canvas and the benchmark components; the flight test also looks for a Camera.
        TypeRegistry::AddModule("canvas", &Canvas::RegisterCanvasTypes);
        TypeRegistry::AddModule("render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("benchmarks", &RegisterBenchmarkSceneTypes);
    }

    // Stores the blueprint in the catalog, instantiates it below a new root named after the scene,
    // and loads that root as the only scene. The blueprint's top object is therefore a child of
    // the returned root, and paths start with its name, as in Overlay/Name. The local reference
    // ends with the call, so from then on it is the scene that has to keep the root alive.
    static Handle<SceneObject> LoadAsScene(std::string_view name, std::string_view blueprint) {
        Catalog::Get().AddFile(fmt::format("test/{0}.blueprint", name), std::string(blueprint));
        const Ref<SceneObject> root = SceneObject::CreateDetached(std::string(name));
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(fmt::format("test/{0}", name))), root.Get());
        const std::array roots{root};
        Scenes::Load(std::string(name), roots, LoadSceneMode::Single);
        return root.Get();
    }
};

TEST_F(SceneTools, TheLabelNamesTheSceneTheSwitchShowsItsTargetAndTheFrameRateIsUnlocked) {
    const Handle<SceneObject> root = LoadAsScene("Bench", R"(
        <UICanvas name="Overlay" with="SceneNameUIView UnlockFps" SceneNameUIView.text="Name">
          <Text name="Name"/>
          <Toggle name="Switch" isOn="false" with="BenchmarkToggle" BenchmarkToggle.toggle="."
              BenchmarkToggle.target="Rows"/>
          <Object name="Rows"/>
        </UICanvas>)");
    // The components act within the first frame: the label takes the scene's name, the frame rate
    // is set, and Rows, which the blueprint leaves active, is hidden to match a switch that starts
    // off.
    StepFrame();
    EXPECT_EQ(root->FindChild("Overlay/Name")->GetComponent<Canvas::Text>()->GetText(), "Bench");
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 120);
    const Handle<SceneObject> rows = root->FindChild("Overlay/Rows");
    EXPECT_FALSE(rows->IsActiveSelf()) << "shown as the switch stands";
    // The link is checked in both directions: moving the control shows the target, and
    // BenchmarkToggle::SetActive moves target and control together, so the two do not drift apart.
    root->FindChild("Overlay/Switch")->GetComponent<Canvas::Toggle>()->SetOn(true);
    EXPECT_TRUE(rows->IsActiveSelf());
    root->FindChild("Overlay/Switch")->GetComponent<BenchmarkToggle>()->SetActive(false);
    EXPECT_FALSE(rows->IsActiveSelf());
    EXPECT_FALSE(root->FindChild("Overlay/Switch")->GetComponent<Canvas::Toggle>()->IsOn()) << "the control follows";
}

TEST_F(SceneTools, TheSceneButtonsStepThroughTheBuildsScenesAndWrapAround) {
    for (const char* name : {"One", "Two", "Three"}) {
        // Each scene has buttons of its own, because a switch replaces the whole scene together
        // with the buttons that asked for it.
        Catalog::Get().AddFile(
            fmt::format("test/{0}.scene", name),
            fmt::format(R"(<Scene name="{0}"><Object name="Buttons" with="LoadScene"/></Scene>)", name));
    }
    const auto list = MakeRef<BuildSceneList>();
    list->Scenes = {"One", "Two", "Three"};
    // The list goes in under the path from which LoadScene reads the order of the scenes, so the
    // test's three names decide what comes before and after.
    Content::AddAsset(LoadScene::ListPath, list);
    // Looks the buttons up at every use: they go away with their scene, so a handle kept across a
    // switch would no longer lead to an object.
    const auto buttons = [] { return Scenes::Active().Roots().front()->GetComponent<LoadScene>(); };
    // The qualified name reaches the free function; inside this namespace plain LoadScene is the
    // component.
    Orvane::LoadScene(SceneNamed("One"));

    buttons()->LoadPrevious();
    StepFrames(2);
    EXPECT_EQ(Scenes::Active().Name(), "Three") << "the first scene's previous is the last";
    buttons()->LoadNext();
    StepFrames(2);
    EXPECT_EQ(Scenes::Active().Name(), "One");
    buttons()->LoadNext();
    StepFrames(2);
    EXPECT_EQ(Scenes::Active().Name(), "Two");
    EXPECT_EQ(Scenes::Active().Roots().size(), 1u) << "the next scene replaces the one before";
}

// The scenes of the sample game's build are all there to be switched to, and the client starts with the first.
TEST_F(SceneTools, TheSampleGamesBuildNamesAllItsScenesStartFirst) {
    Testing::MountBuiltAssets();
    const Ref<BuildSceneList> list = Content::Load<BuildSceneList>(LoadScene::ListPath);
    // An assertion and not an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(list->Scenes.empty());
    EXPECT_EQ(list->Scenes.front(), "Start");
    for (const std::string& name : list->Scenes) {
        EXPECT_NO_THROW(SceneNamed(name)) << name;
    }
    // The loop has shown that every listed name leads to a scene. With the same number of scene
    // files in the catalog, and no name listed twice, none is left out.
    EXPECT_EQ(list->Scenes.size(), Catalog::Get().Files(".scene").size()) << "a scene is not in the build";
}

TEST_F(SceneTools, TheCameraFliesFromPointToPointAndBackToTheFirst) {
    LoadAsScene("Flight",
                R"(<Object name="Flyer" with="TraversePointsOfInterest" TraversePointsOfInterest.speed="1"/>)");
    // The flyer's blueprint names no points, so they are put into the scene under a root called
    // CameraPositions before the first frame runs.
    const Ref<SceneObject> points = SceneObject::CreateDetached("CameraPositions");
    for (const Vector3& at : {Vector3(0, 5, 0), Vector3(10, 5, 0), Vector3(10, 5, 10)}) {
        SceneObject::Create("Point", points.Get())->GetTransform().SetPosition(at);
    }
    Scenes::Active().Add(*points);
    StepFrame();
    // Neither the blueprint nor the test adds a camera, so the one found here comes with the
    // flyer.
    const Handle<Render::Camera> camera = Scenes::FindComponent<Render::Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->FieldOfView, 40);
    EXPECT_NEAR(Length(camera->GetTransform().Position() - Vector3(0, 5, 0)), 0, 0.3f) << "it starts at the first";
    // A leg takes about a second at speed 1. After 0.5 the camera is near x 5, and after 1.1 it is
    // a little way into the second leg, where z grows from 0. At 3.3 it must have left x 10, which
    // both later points share, and only the way back to the first point leads away from it.
    StepSeconds(0.5);
    EXPECT_NEAR(camera->GetTransform().Position().x, 5, 0.5f) << "halfway along the first leg";
    StepSeconds(0.6);
    EXPECT_NEAR(camera->GetTransform().Position().z, 0.7f, 0.7f);
    StepSeconds(2.2);
    EXPECT_LT(camera->GetTransform().Position().x, 9.5f) << "after the last point it goes back to the first";
}

// The yard with its presentation, and the parts of the benchmark scenes below its game group.
struct BenchmarkScenes : Testing::ShownLocationTest {
    BenchmarkScenes() : ShownLocationTest({&RegisterBenchmarkSceneTypes}) {
        // The target's visual is a bare object, so these tests need no art for the unit; the one
        // that looks at a picture configures a real visual over it.
        Catalog::Get().AddFile("test/target_visual.blueprint", R"(<Object name="Target"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/target_visual"}})");
        // Eight copies fill the first ring exactly, and two effects are the fewest with which
        // wrapping around can be told from standing still. The first has a main duration of 0.4 to
        // 0.6 seconds, so it ends and is replayed several times within a short test.
        Catalog::Get().AddFile("test/vfx_benchmark.blueprint", R"(
            <VFXBenchmarkController name="VFXBenchmark" targetId="1" defaultEffectCount="8">
              <set.effects>
                <item effect="@vfx/spawn_burst" mainDuration="0.4 0.6"/>
                <item effect="@vfx/hit_spark"/>
              </set.effects>
            </VFXBenchmarkController>)");
        // Unit 1 is listed twice, which gives the two enemies that the schedule test counts. The
        // monitor is the controller's own child and is found by its name.
        Catalog::Get().AddFile("test/game_benchmark.blueprint", R"(
            <GameBenchmarkController name="GameBenchmark" spawnEnemies="1, 1" frameMonitor="Monitor"
                vfxEffects="@vfx/burn_aura">
              <UICanvas name="Monitor" with="FrameRateMonitor"/>
            </GameBenchmarkController>)");
        // Intensity is set only for the entry at index 2, the quality level that the game
        // benchmark selects, so there is bloom for its DisableBloom state to turn off.
        Configure<Rules::VideoSettingsRegistry>(R"({"1": {"BloomPerQuality": [{}, {}, {"Intensity": 1}]}})");
    }

    // Places the blueprint below the running game's GameGroup, which must exist by then, so Enter
    // has to come first. The controller is searched for in the whole instance, so it may sit on
    // the root or below it.
    template <class Controller>
    Handle<Controller> Place(const char* blueprint) {
        GameGroup& game = *World().FindSingleton<GameGroup>();
        return Instantiate(*Content::Load<SceneObject>(blueprint), &game)
            ->template GetComponentInChildren<Controller>();
    }
    bool IsLoaded() const { return store->Get<Model::LoadOperationsState>()->IsGameLogicLoaded; }
    // Sends the event by hand, so a test chooses the moment at which loading ends and can look at
    // the benchmark before it.
    void MarkLoaded() const { store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true}); }
};

TEST_F(BenchmarkScenes, TheEffectBenchmarkKeepsItsRingsOfCopiesPlayingAndTheOperatorChangesThem) {
    Enter();
    const Handle<VFXBenchmarkController> benchmark = Place<VFXBenchmarkController>("test/vfx_benchmark");
    StepFor(0.2);
    // The benchmark takes over the video settings as soon as it runs, while its effects wait for
    // the game logic; both are checked before MarkLoaded.
    const Ref<State::SettingsState> settings = store->Get<State::SettingsState>();
    EXPECT_EQ(settings->TargetFps, 2000);
    EXPECT_EQ(settings->QualityLevel, 0);
    EXPECT_FLOAT_EQ(settings->RenderScale, 0.66f);
    EXPECT_TRUE(benchmark->EffectTargets().empty()) << "nothing before the game logic has loaded";

    MarkLoaded();
    StepFor(0.2);
    ASSERT_EQ(benchmark->EffectTargets().size(), 8u);
    for (const EffectTarget& target : benchmark->EffectTargets()) {
        EXPECT_NEAR(Length(target.Target()->GetTransform().Position() - PositionOf(PlayerUnit())), 2, 0.6f);
        EXPECT_TRUE(target.IsEffectPlaying());
    }
    // Each copy lives about half a second and is started again when it ends.
    const Handle<VFXEffect> first = benchmark->EffectTargets()[0].Instance();
    // A replay may use the same instance again or take another one, so both the instance and its
    // use count are remembered, and a change in either proves the replay.
    const int firstUse = first->UseCount();
    // Two seconds cover at least three lives of 0.6 seconds, so a copy that was not started again
    // would have stopped by now.
    StepFor(2);
    for (const EffectTarget& target : benchmark->EffectTargets()) {
        EXPECT_TRUE(target.IsEffectPlaying());
    }
    EXPECT_TRUE(benchmark->EffectTargets()[0].Instance() != first ||
                benchmark->EffectTargets()[0].Instance()->UseCount() != firstUse)
        << "the first copy was not replayed";

    // With two effects, one step back from index 0 wraps to 1. The targets that already stand take
    // the new effect, as the parameters of the fourth show.
    benchmark->ChangeEffect(-1);
    EXPECT_EQ(benchmark->EffectIndex(), 1) << "from the first effect back to the last";
    EXPECT_EQ(benchmark->EffectTargets()[3].Parameters().effect->Owner().Name(), "HitSpark");
    benchmark->AddEffectTarget();
    ASSERT_EQ(benchmark->EffectTargets().size(), 9u);
    EXPECT_NEAR(Length(benchmark->EffectTargets()[8].Target()->GetTransform().Position() - PositionOf(PlayerUnit())), 3,
                0.6f)
        << "the ninth opens the second ring";
    // Taken before the removal, because the target can no longer be reached through the list
    // afterwards. The handle turns false once its object is destroyed, for which the short step
    // leaves time.
    const Handle<SceneObject> ninth = benchmark->EffectTargets()[8].Target();
    benchmark->RemoveEffectTarget();
    StepFor(0.1);
    EXPECT_FALSE(ninth) << "its target goes with it";
    // Eight targets are left, so the last two of the ten calls meet an empty list and must do
    // nothing.
    for (int removed = 0; removed < 10; ++removed) {
        benchmark->RemoveEffectTarget();
    }
    EXPECT_TRUE(benchmark->EffectTargets().empty());
    // Runs the benchmark on with no targets at all, which it has to bear without failing.
    StepFor(0.2);
}

// The scene of the sample game: rings of skeletons, each under the same effect.
TEST_F(BenchmarkScenes, TheSampleGamesEffectSceneRingsTheSpawnPointWithSkeletonsUnderTheirEffects) {
    // Fixes the size of the picture, since the check below counts pixels and its limit would mean
    // something else at another size.
    Render::Screen::SetSize(960, 540);
    Configure<UnitVisualRegistry>(R"({"skeleton": {"Visual": "battle/units/skeleton"}})");
    Enter();
    const Handle<VFXBenchmarkController> benchmark = Place<VFXBenchmarkController>("benchmarks/vfx_benchmark");
    MarkLoaded();
    StepFor(1);
    EXPECT_EQ(benchmark->EffectTargets().size(), 32u);
    // The location's own camera is switched off so that the picture is taken through the test's
    // camera, which looks down on the origin from 9 up and 9 back.
    group->Owner().FindChild("MainCamera")->SetActive(false);
    const auto camera = Testing::AddCamera(Vector3(0, 9, -9), Vector3(0, 0, 0), 50);
    StepFor(0.3);
    const Testing::Picture rings = Testing::Picture::Take("battle/benchmarks/vfx_benchmark_rings");
    // Matches light, warm pixels, with limits that fall from red to blue. More than 2000 of the
    // 518400 pixels must match, which shows that the skeletons are there without asking for an
    // exact picture.
    const auto isBone = [](const Color& color) { return color.r > 0.6f && color.g > 0.55f && color.b > 0.4f; };
    EXPECT_GT(rings.Count(isBone), 2000) << "the skeletons stand in their rings";
    benchmark->ChangeEffect(1);
    StepFor(0.5);
    Testing::Picture::Take("battle/benchmarks/vfx_benchmark_second_effect");
    camera->Owner().Destroy();
}

TEST_F(BenchmarkScenes, TheGameBenchmarkRunsItsScheduleToTheEndOnTheDrivenClock) {
    Enter();
    const Handle<GameBenchmarkController> benchmark = Place<GameBenchmarkController>("test/game_benchmark");
    Step();
    EXPECT_EQ(benchmark->StateString(), "Initializing");
    EXPECT_EQ(store->Get<State::SettingsState>()->QualityLevel, 2);
    StepFor(0.5);
    // The query leaves out whatever carries Player, so the two units found are those from
    // spawnEnemies.
    std::vector<Entity> enemies = Query<With<UnitTag>, Without<Player>>(World()).Entities();
    ASSERT_EQ(enemies.size(), 2u) << "the enemies of the scene are spawned";
    // Nobody stays hurt.
    World().Write<HealthParameter>(enemies[0]).Value = 1;
    // Health was set to 1 just above, and within 0.2 seconds the benchmark must have brought it
    // back to the maximum.
    StepFor(0.2);
    EXPECT_FLOAT_EQ(World().Get<HealthParameter>(enemies[0]).Value, World().Get<MaxHealthParameter>(enemies[0]).Value);

    MarkLoaded();
    StepFor(1);
    EXPECT_EQ(benchmark->CurrentState(), GameBenchmarkState::EnableVFX);
    StepFor(20);
    EXPECT_EQ(benchmark->CurrentState(), GameBenchmarkState::WarmUp);
    EXPECT_THAT(benchmark->Log(), testing::StartsWith("EnableVFX: avg: "));
    // That is 240 + 50 + 5 = 295 seconds, enough to take the schedule from its first WarmUp to
    // End. The clock is stepped, so the test does not wait for them in real time.
    StepFor(20 * 12 + 10 * 5 + 5);
    EXPECT_EQ(benchmark->CurrentState(), GameBenchmarkState::End);
    EXPECT_EQ(benchmark->StateString(), "End");

    std::vector<std::string> states;
    std::string log = benchmark->Log();
    // Each finished state leaves one line that begins with its name and a colon. The name is cut
    // off and the line erased up to and including its newline, so the next search starts at the
    // following entry. End is the current state but has no line of its own.
    for (std::size_t line = log.find('\n'); line != std::string::npos; line = log.find('\n')) {
        states.push_back(log.substr(0, log.find(':')));
        log.erase(0, line + 1);
    }
    EXPECT_THAT(states,
                ElementsAre("EnableVFX", "WarmUp", "WarmUp", "DisableBloom", "DisableTerrain", "DisableEnvironment",
                            "DisableUIUpdate", "DisableUI", "DisableECS", "DisableSkinnedMeshRenderers",
                            "DisableAnimators", "DisableVFX", "BeforeFullDisable"));
    EXPECT_THAT(benchmark->Log(), testing::HasSubstr("DisableECS: avg: "));
    EXPECT_FALSE(World().FindSystem("SimulationGroup")->IsSwitchedOn()) << "everything stays off at the end";
}

// The benchmark's own scene holds the logic of a location, whose look the activator brings in beside it.
TEST_F(BenchmarkScenes, TheActivatorLoadsTheLookOfTheLocationWhoseLogicTheSceneHolds) {
    Catalog::Get().AddFile("test/benchmark.scene", R"(<Scene name="Benchmark"/>)");
    Catalog::Get().AddFile("test/benchmark_logic.blueprint", R"(
        <LocationGroup name="Logic" id="3" with="SceneGroupBuilder">
          <GameBenchmarkActivator name="Look"/>
        </LocationGroup>)");
    // The copy must be taken before YardEntry is changed below: location 3 then keeps the yard's
    // real scene, while the location that is entered gets the benchmark's scene and logic. In the
    // other order both would point at the benchmark.
    Rules::LocationEntry look = YardEntry;
    look.Name = "YardLook";
    // The 3 is the id of the LocationGroup in the logic blueprint, which links the logic to the
    // location whose look is to be loaded.
    Configure<Rules::LocationRegistry>().Add(Core::LocationId(3), look);
    YardEntry.SceneReference = "test/benchmark";
    YardEntry.LogicReference = "test/benchmark_logic";
    Enter();
    StepFor(0.5);
    EXPECT_EQ(Scenes::Active().Name(), "Yard") << "the location's look is the active scene";
    std::vector<std::string> loaded;
    for (const Handle<Scene>& scene : Scenes::Loaded()) {
        loaded.push_back(scene->Name());
    }
    // ElementsAre also checks the order: the benchmark's scene is loaded first and stays loaded
    // when the look arrives.
    EXPECT_THAT(loaded, ElementsAre("Benchmark", "Yard")) << "beside the benchmark's own";
}

TEST(GameBenchmarkActivator, FindsTheLogicAmongTheRootsOrJustBelowOne) {
    TypeRegistry::AddModule("benchmarks", &RegisterBenchmarkSceneTypes);
    // With no group anywhere the search gives a null handle.
    EXPECT_FALSE(GameBenchmarkActivator::FindDisabledLocationGroup());
    const Handle<SceneObject> game = SceneObject::Create("Game");
    SceneObject::Create("Other", game);
    // The group sits one level below a root, beside a child that has none, so looking at the roots
    // alone or at the first child alone would miss it.
    const Handle<SceneObject> logic = SceneObject::Create("Logic", game);
    const Handle<LocationGroup> group = logic->AddComponent<LocationGroup>();
    EXPECT_EQ(GameBenchmarkActivator::FindDisabledLocationGroup(), group);
    // Takes both children with it, so no group is left behind for a later test to find.
    game->Destroy();
}

} // namespace
} // namespace Orvane::Battle::Benchmarks
