/*
 * Renders effects and highlights on a small stage and judges them by counting the pixels that
 * differ between pictures, or by sampling the pixel where a world point lands. The fixture
 * supplies the floor, the camera and a figure. A test spawns effects through Show, steps the
 * scene's time and compares pictures inside rectangles that Around projects from world points. The
 * steps within a test add up, so changing one moves every later check to another moment of the
 * effect.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/module.h"
#include "battle/render/vfx/posteffects/highlight.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "core/content/content_extensions.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/module.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "support/built_assets/built_assets.h"
#include "support/render/figure.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

constexpr Color Ground{0.21f, 0.2f, 0.3f};

// Asks for a lead of blue over the other channels as well as for brightness. The ring's colour
// (0.29, 0.66, 0.91) passes, since 0.91 exceeds 1.3 * 0.29 = 0.377 and 1.1 * 0.66 = 0.726; Ground,
// taken unlit, fails with a blue of 0.3.
bool IsBlue(const Color& pixel) {
    return pixel.b > 0.4f && pixel.b > 1.3f * pixel.r && pixel.b > 1.1f * pixel.g;
}

// Blue has to stay under 60% of green, which rules out white and grey however bright they are;
// Ground already fails on its red of 0.21.
bool IsGold(const Color& pixel) {
    return pixel.r > 0.45f && pixel.g > 0.3f && pixel.b < 0.6f * pixel.g;
}

// The effects of the sample game on a dusk-coloured floor, seen from above at an angle, with a figure at the origin.
class VFXPicturesTest : public SceneTest {
protected:
    // The initialisers of camera and figure run before this body, so AddCamera and LoadFigure do
    // without the modules and assets set up here, and camera can already be used at the end of it.
    VFXPicturesTest() {
        TypeRegistry::AddModule("render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("vfx", &RegisterVFXTypes);
        MountBuiltAssets();
        // The pixel limits and the rectangle sizes in the tests are absolute numbers, so they hold
        // for this screen size only.
        Render::Screen::SetSize(640, 400);
        Render::Quality::SetLevel(0);
        // One unit thick and centred at -0.5, the box has its top at y = 0, the height at which
        // the figures stand.
        AddBox({0, -0.5f, 0}, {30, 1, 30}, Ground);
        camera->Background = Color{0.08f, 0.07f, 0.11f};
    }

    Handle<VFXEffect> Show(const AssetReference& reference, VFXCreateParameters parameters = {}) {
        return Await(VFXUtility::CreateVFXAsync(reference, parameters));
    }

    // The size is in screen pixels and does not shrink with distance: 60 gives a square of 120 by
    // 120. The projection uses whichever camera the member holds at the time of the call, so a
    // test that replaces the camera must assign it here too.
    Rect Around(const Vector3& point, float pixels) const {
        const Vector2 center(camera->WorldToScreen(point));
        return {center.x - pixels, center.y - pixels, 2 * pixels, 2 * pixels};
    }

    Handle<Render::Camera> camera = AddCamera({0, 9, -7}, {0, 0, 1}, 45);
    Handle<SceneObject> figure = AddFigure(*LoadFigure(), {0, 0, 0}, 180);
};

TEST_F(VFXPicturesTest, AHitFlashesOnTheUnitAndIsGoneAMomentLater) {
    const Rect unit = Around({0, 1, 0}, 60);
    const Picture before = Picture::Take();
    Show("vfx/hit_spark", {.Position = {0, 0, 0}});
    StepFrames(2);
    const Picture flash = Picture::Take("vfx/hit_flash");
    // The rectangle holds 14400 pixels, so a good fifth of it has to change.
    EXPECT_GT(flash.CountDifferences(before, unit), 3000);
    // A count of differences would also accept darkening; this point beside the unit has to become
    // brighter.
    EXPECT_GT(Brightness(flash.AtWorld({0.7f, 1, 0})), Brightness(before.AtWorld({0.7f, 1, 0})) + 0.2f);

    StepSeconds(0.6);
    EXPECT_LT(Picture::Take().CountDifferences(before, unit), 50);
}

TEST_F(VFXPicturesTest, ATimedEffectShowsItsStartItsTicksAndItsEnd) {
    const Picture bare = Picture::Take();
    // Elapsed time at the pictures below: 0.25, 0.45, 0.6, 2.95 and 3.6 seconds, then 3.8. The
    // first tick falls at 0.5 and the end at 3.
    const Handle<VFXEffect> burn =
        Show("vfx/burn_aura",
             {.LifetimeParameters = {.timeLeft = 3, .timeTillNextTick = 0.5f, .tickPeriod = 1, .tickLeft = 3},
              .VFXEffectParameters = {.MainDuration = 3}});
    std::vector<VFXEffectPhase> phases;
    // Subscribed once the effect exists, so a phase entered before Show returned is not recorded.
    // The callback holds phases by reference, and the vector has to outlive the notifications.
    burn->OnPhaseChanged.Subscribe([&](VFXEffectPhase phase) { phases.push_back(phase); });
    const Rect feet = Around({0, 0, 0}, 70);
    const Rect body = Around({0, 1, 0}, 70);

    StepSeconds(0.25);
    const int starting = Picture::Take("vfx/timed_start").CountDifferences(bare, feet);
    EXPECT_GT(starting, 80);

    // The first tick is due half a second in: its flames rise over the body.
    StepSeconds(0.2);
    // Taken at 0.45 seconds and compared with 0.6, so that the difference isolates the tick from
    // the flames that burn all along.
    const Picture beforeTick = Picture::Take();
    StepSeconds(0.15);
    const Picture tick = Picture::Take("vfx/timed_tick");
    EXPECT_GT(tick.CountDifferences(beforeTick, body), 150);

    // Reaches 2.95 seconds, the last moment before the end, to give the measure that the fading is
    // held against.
    StepSeconds(2.35);
    const int burning = Picture::Take("vfx/timed_main").CountDifferences(bare, feet);
    // At 3.6 seconds the time is up but the object still exists, which is why the phase can be
    // read from it.
    StepSeconds(0.65);
    EXPECT_EQ(burn->EffectPhase(), VFXEffectPhase::End);
    const int ending = Picture::Take("vfx/timed_end").CountDifferences(bare, feet);
    EXPECT_LT(ending, burning / 2);

    StepSeconds(0.2);
    EXPECT_TRUE(burn->IsDestroyed());
    // The match is exact in order and number, so a phase reported twice would fail as well.
    EXPECT_THAT(phases, testing::ElementsAre(VFXEffectPhase::Main, VFXEffectPhase::End));
    EXPECT_LT(Picture::Take("vfx/timed_after").CountDifferences(bare, feet), 20);
}

TEST_F(VFXPicturesTest, AnAimedSkillShowsItsRingAndItsSector) {
    Show("vfx/aim_ring",
         {.VFXEffectParameters = {
              .MaxDistance = 4.5f, .MinDistance = 0.3f, .AngleWidth = 360, .Color1 = Color{0.29f, 0.66f, 0.91f, 1}}});
    // No colour is passed, and the sector is expected in gold, which tells it apart from the blue
    // ring it overlaps.
    Show("vfx/aim_sector", {.Rotation = RotationAround(Axis::Up, 40),
                            .VFXEffectParameters = {.MaxDistance = 4, .MinDistance = 0.5f, .AngleWidth = 60}});
    StepSeconds(0.5);
    const Picture aimed = Picture::Take("vfx/aim_ring_and_sector");
    // The rim of the ring on the far side, and the sector ahead and to the right.
    EXPECT_GT(aimed.Count(IsBlue, Around({-4.5f, 0, 0}, 14)), 15);
    // A width of 60 degrees turned by 40 spans 10 to 70, and 2.5 lies between the distances 0.5
    // and 4, so this point is well inside the sector.
    EXPECT_GT(aimed.Count(IsGold, Around(RotationAround(Axis::Up, 40) * Vector3{0, 0, 2.5f}, 20)), 100);
    // The direction -60 is outside the sector but still within the ring, so the ring's own area
    // must not count as gold.
    EXPECT_EQ(aimed.Count(IsGold, Around(RotationAround(Axis::Up, -60) * Vector3{0, 0, 2.5f}, 20)), 0);
}

TEST_F(VFXPicturesTest, AKnockedDownPlayerHasStarsTwinklingWhereItsHeadLies) {
    const Picture bare = Picture::Take();
    // The figure stands here; a downed one lies with its head forward, where the stars are.
    const Handle<VFXEffect> daze =
        Show("vfx/knockdown_daze", {.VFXEffectParameters = {.Parent = &figure->GetTransform()}});
    StepSeconds(0.6);
    // The offset is in the figure's own space. Turned by 180 degrees at the origin, its forward
    // 0.45 becomes -0.45 in world z, on the camera's side.
    const Rect head = Around(figure->GetTransform().PointToWorld({0, 0.95f, 0.45f}), 40);
    EXPECT_GT(Picture::Take("vfx/knockdown_daze").CountDifferences(bare, head), 40);

    figure->GetTransform().SetPosition({1.5f, 0, 0});
    StepFrames(2);
    EXPECT_NEAR(daze->Owner().FindChild("Stars")->GetTransform().Position().x, 1.5f, 1e-3f) << "they follow the body";

    daze->Destroy(0.5f, false, true, true);
    // Longer than the 0.5 handed to Destroy, so the effect has had its time to go.
    StepSeconds(0.7);
    EXPECT_TRUE(daze->IsDestroyed()) << "gone when the player stands up";
}

TEST_F(VFXPicturesTest, AUnitBehindAWallShowsAsASilhouette) {
    const Handle<SceneObject> hidden = AddFigure(*LoadFigure(), {2, 0, 3}, 180);
    // Spans x from 0.5 to 3.5 and reaches up to 2.4. The line from the camera to the chest meets
    // its front at a height of about 1.9, so the wall covers that pixel.
    AddBox({2, 1.2f, 2.2f}, {3, 2.4f, 0.3f}, Color{0.38f, 0.36f, 0.45f});
    SceneObject::Create("Highlight")->AddComponent<HighlightBehindObstaclesFeature>();
    const Handle<Render::SkinnedMeshRenderer> body = hidden->GetComponentInChildren<Render::SkinnedMeshRenderer>();
    const Color silhouette{0.65f, 0.42f, 0.94f, 0.8f};
    HighlightColorController::SetHighlightColor({body}, {}, silhouette);
    const Vector3 chest{2, 1.2f, 3};
    // The colour is already set but the highlight is still off, so this pixel is the plain wall
    // and serves as the reference for both later checks.
    const Color wall = Picture::Take().AtWorld(chest);

    HighlightEnableController::SetHighlightActive(body->OwnMaterials(), true);
    const Picture shown = Picture::Take("vfx/silhouette");
    EXPECT_GT(shown.AtWorld(chest).b, wall.b + 0.2f);
    // The figure at the origin was not among the materials switched on, so it must keep its look.
    EXPECT_THAT(shown.AtWorld({0, 1.2f, 0}), testing::Not(IsNearColor(silhouette)));

    // A dead unit's highlight goes off.
    HighlightEnableController::SetHighlightActive(body->OwnMaterials(), false);
    EXPECT_THAT(Picture::Take().AtWorld(chest), IsNearColor(wall));
}

// What a player carries hides its body, also from the body's own silhouette: a wall up to the waist hides the legs,
// which show through it, while the backpack and the sword above it keep their colours.
TEST_F(VFXPicturesTest, AKittedPlayerBehindALowWallShowsItsLegsAndNotItsBodyThroughItsKit) {
    const Handle<SceneObject> player = AddFigure(*LoadFigure(), {-2, 0, 3});
    // Gives the first transform of that name in the hierarchy, or an empty handle if there is
    // none.
    const auto bone = [&](std::string_view name) {
        for (const Handle<Transform>& transform : player->GetComponentsInChildren<Transform>()) {
            if (transform->Owner().Name() == name) {
                return transform;
            }
        }
        return Handle<Transform>();
    };
    const auto carry = [&](std::string_view gear, const Vector3& at, const Vector3& angles = {}) {
        const Handle<SceneObject> carried = Instantiate(
            *Content::Load<SceneObject>(AssetReference::Parse("models/gear/" + std::string(gear))), bone("Chest"));
        // Set once the gear hangs on the chest bone, so position and angles count from that bone.
        carried->GetTransform().SetLocalPosition(at);
        carried->GetTransform().SetLocalRotation(RotationFromEuler(angles));
        return carried;
    };
    // The sword is slung across the back, beside the backpack.
    const Handle<SceneObject> backpack = carry("backpack", {0, 0.38f, -0.12f});
    const Handle<SceneObject> sword = carry("iron_sword", {0.24f, 0.62f, -0.2f}, {100, 0, -25});
    AddBox({-2, 0.55f, 2.5f}, {3, 1.1f, 0.3f}, Color{0.38f, 0.36f, 0.45f});
    SceneObject::Create("Highlight")->AddComponent<HighlightBehindObstaclesFeature>();
    // The old camera goes first, leaving the lower one to make the pictures; the member is
    // reassigned because Around projects through it.
    camera->Owner().Destroy();
    camera = AddCamera({-2, 3.4f, -1}, {-2, 0.9f, 3}, 40);
    StepFrame();

    // As the unit's colour and enable controllers do: every material of the body and of what it carries.
    const Handle<Render::SkinnedMeshRenderer> body = player->GetComponentInChildren<Render::SkinnedMeshRenderer>();
    std::vector<Handle<Render::MeshRenderer>> kit = backpack->GetComponentsInChildren<Render::MeshRenderer>();
    for (const Handle<Render::MeshRenderer>& renderer : sword->GetComponentsInChildren<Render::MeshRenderer>()) {
        kit.push_back(renderer);
    }
    // Without renderers the loops below would add nothing, and the test would no longer cover the
    // gear's materials.
    ASSERT_FALSE(kit.empty());
    const Color silhouette{0.65f, 0.42f, 0.94f, 0.8f};
    HighlightColorController::SetHighlightColor({body}, kit, silhouette);
    std::vector<Ref<Render::Material>> materials = body->OwnMaterials();
    for (const Handle<Render::MeshRenderer>& renderer : kit) {
        for (const Ref<Render::Material>& material : renderer->OwnMaterials()) {
            materials.push_back(material);
        }
    }
    // Taken after the colour is set, so the only change before the next picture is the switch
    // itself.
    const Picture plain = Picture::Take("vfx/kitted_plain");

    HighlightEnableController::SetHighlightActive(materials, true);
    const Picture shown = Picture::Take("vfx/kitted_silhouette");
    // At a height of 0.3 behind a wall of 1.1: the line of sight meets the wall's front at about
    // 0.8, so the knee is covered.
    const Vector3 knee{-1.86f, 0.3f, 3};
    EXPECT_GT(shown.AtWorld(knee).b, plain.AtWorld(knee).b + 0.2f) << "the legs show through the wall";
    const Vector3 pack = backpack->GetTransform().PointToWorld({0, 0, -0.15f});
    EXPECT_THAT(shown.AtWorld(pack), IsNearColor(plain.AtWorld(pack))) << "the backpack is not overdrawn by the body";
    // Of 576 pixels fewer than 10 may change, which catches a partial overdraw that the single
    // pixel above would miss.
    EXPECT_LT(shown.CountDifferences(plain, Around(pack, 12)), 10);
    const Vector3 blade = sword->GetTransform().PointToWorld({0, 0, 0.35f});
    EXPECT_LT(shown.CountDifferences(plain, Around(blade, 6)), 10) << "nor the sword";
}

} // namespace
} // namespace Orvane::Battle
