/*
 * Renders a whole scene and checks it by counting pixels of a given color or reading the pixel at
 * a world point. The fixture builds the ground, wall, veil and two figures, and adds a pass that
 * draws their highlight after the opaque objects. The test poses the runner at three speeds, lets
 * a burst of sparks fly, and checks everything in the last of those pictures. Red, green and blue
 * each stand for one thing, so the regions can be told apart without a stored reference picture.
 */
#include <gmock/gmock.h>

#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/render_pass.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/standard_shaders.h"
#include "support/animation/animated_figure.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

using namespace Testing;

// None of the three color tests accepts this grey, nor the veil over it, which comes to (0.8, 0.8,
// 0.3).
constexpr Color WallColor{0.6f, 0.6f, 0.6f};
constexpr Color Silhouette{0, 0, 1};
constexpr Color Veil{1, 1, 0, 0.5f};

bool IsRed(const Color& pixel) {
    // Compares red with the other channels rather than with a fixed color, so that shading may
    // darken the hand.
    return pixel.r > 0.25f && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

bool IsBlue(const Color& pixel) {
    return pixel.b > 0.5f && pixel.r < 0.2f && pixel.g < 0.2f;
}

bool IsGreen(const Color& pixel) {
    return pixel.g > 0.8f && pixel.r < 0.3f && pixel.b < 0.3f;
}

// Seen from the side, left to right: a runner, a burst of sparks, and a wall with a figure behind it and a veil before.
class ShowcaseTest : public SceneTest {
protected:
    ShowcaseTest() {
        TypeRegistry::AddModule("particles", &RegisterParticleTypes);
        Render::Screen::SetSize(960, 400);
        camera->IsOrthographic = true;
        camera->OrthographicSize = 2;
        AddBox({0, -0.5f, 0}, {12, 1, 8}, {0.35f, 0.4f, 0.3f});
        // Reaches from x 1.25 to 4.25 and up to y 1.4. The second figure stands 2 behind it, and
        // the veil hangs 0.5 before it.
        AddBox({2.75f, 0.7f, 0}, {3, 1.4f, 0.2f}, Colors::White, PlainMaterial(WallColor));
        AddBox({3.75f, 0.8f, -0.5f}, {0.6f, 0.6f, 0.01f}, Colors::White, PlainMaterial(Veil));

        // Runs after the opaque objects, when the wall that hides the figure has already been
        // drawn.
        Render::AfterOpaques().Subscribe(
            [](Render::PassContext& context) { context.DrawRenderers({.Tag = "Highlight"}); });
        const auto highlighted = MakeRef<Render::Material>(Render::StandardShaders::Character);
        highlighted->SetKeyword("HIGHLIGHT_ON", true);
        highlighted->SetColor("_HighlightColor", Silhouette);
        // Both figures share the material, so the runner, which nothing hides, can show that no
        // silhouette appears where a body is in plain view.
        for (const auto& figure : {runner, figures.Add({2.25f, 0, 2}, 180)}) {
            figure->GetComponentInChildren<Render::SkinnedMeshRenderer>()->SetMaterial(highlighted);
        }
    }

    // Projects two opposite corners, so reach is half the side of the square in world units, and
    // the result is a rectangle in pixels.
    Rect Around(const Vector3& point, float reach) const {
        const Vector2 corner(camera->WorldToScreen(point - Vector3(reach, reach, 0)));
        const Vector2 size = Vector2(camera->WorldToScreen(point + Vector3(reach, reach, 0))) - corner;
        return {corner.x, corner.y, size.x, size.y};
    }

    // The runner's red hand, with its arm swung this far ahead.
    bool HasHandAt(const Picture& picture, float degrees) const {
        const Vector3 shoulder{-3, 1.38f, -0.36f};
        // The arm hangs down at 0 degrees and is 0.62 long. At 60 degrees the hand is about 0.54
        // ahead of the shoulder and 0.31 below it, near (-2.46, 1.07).
        const Vector3 hand = shoulder + RotationAround(Axis::Forward, degrees) * Axis::Down * 0.62f;
        return picture.Count(IsRed, Around(hand, 0.03f)) > 10;
    }

    // Must stay above runner: members are initialized in the order they are declared, and runner
    // is made by figures.
    AnimatedFigures figures;
    Handle<Render::Camera> camera = AddCamera({0, 3, -10}, {0, 1, 0});
    Handle<Animator> runner = figures.Add({-3, 0, 0}, 90);
};

TEST_F(ShowcaseTest, SkinningParticlesBlendingAndTheSilhouetteShowInOnePicture) {
    const auto atFullSwing = [this](float speed, std::string_view name = {}) {
        runner->SetFloat("Speed", speed);
        runner->Play("Move", 0, 0.25f);
        // Advancing by 0 applies the new pose without letting time pass, so the sparks stay where
        // they are between pictures.
        runner->Advance(0);
        return Picture::Take(name);
    };
    const Picture idle = atFullSwing(0);
    const Picture halfWay = atFullSwing(0.5f);
    EXPECT_TRUE(HasHandAt(idle, 0) && !HasHandAt(idle, 30));
    // Speed 0.5 blends the still arm with the swing of 60 degrees seen at speed 1, which puts the
    // hand at 30. Checking the neighbouring angles as well rules out an arm that shows in several
    // places.
    EXPECT_TRUE(HasHandAt(halfWay, 30) && !HasHandAt(halfWay, 0) && !HasHandAt(halfWay, 60));

    Catalog::Get().AddFile("effects/sparks.blueprint", R"(
        <ParticleSystem position="-0.5 1.2 0" bursts="0:80" speed="2..4" size="0.15..0.25" gravity="3" color="#0f0"
                        with="ParticleRenderer"/>)");
    Instantiate(*Content::Load<SceneObject>("effects/sparks"));
    StepSeconds(0.3);
    const Picture running = atFullSwing(1, "showcase");
    EXPECT_TRUE(HasHandAt(running, 60) && !HasHandAt(running, 30));

    const int sparks = running.Count(IsGreen);
    EXPECT_GT(sparks, 1000);
    // Near the source there must be less than a quarter of the green, as there would not be if the
    // burst had stayed together.
    EXPECT_LT(running.Count(IsGreen, Around({-0.5f, 1.2f, 0}, 0.3f)), sparks / 4) << "they have spread";

    EXPECT_THAT(running.AtWorld({3.75f, 0.8f, -0.5f}), IsNearColor(Lerp(WallColor, Veil, Veil.a)));
    EXPECT_THAT(running.AtWorld({3, 0.8f, 0}), IsNearColor(WallColor));
    // The camera's line of sight falls 0.2 for each unit of depth, so a point at depth 2 is seen
    // past the wall 0.4 higher. The body at 0.9 passes at 1.3, under the top at 1.4; the head at
    // 1.65 passes at 2.05, above it.
    EXPECT_TRUE(IsBlue(running.AtWorld({2.25f, 0.9f, 2}))) << "the wall hides the body, and the silhouette shows";
    EXPECT_FALSE(IsBlue(running.AtWorld({2.25f, 1.65f, 2}))) << "the head is above the wall";
    EXPECT_EQ(running.Count(IsBlue, Around({-3, 1, 0}, 1)), 0);

    StepSeconds(1);
    EXPECT_EQ(Picture::Take().Count(IsGreen), 0);
}

} // namespace
} // namespace Orvane::Animation
