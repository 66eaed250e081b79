/*
 * Draws animated canvas objects and compares single pixels of the picture with expected colors.
 * The fixture registers the animation and particle types before any markup names them, and lays a
 * black image under everything, so a pixel that nothing covers reads black. Each test shows its
 * markup, steps time and samples points given relative to the middle.
 */
#include <gmock/gmock.h>

#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/animation/tween.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/image.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/render/picture.h"

namespace Orvane::Animation {
namespace {

using Testing::IsNearColor;
using Testing::Picture;

class AnimationOnCanvasTest : public Testing::CanvasTest {
protected:
    AnimationOnCanvasTest() {
        TypeRegistry::AddModule("animation", &RegisterAnimationTypes);
        TypeRegistry::AddModule("particles", &RegisterParticleTypes);
        Show(R"(<Image size="2000" color="black"/>)");
    }

    // Takes a new picture on each call, so two calls with a step between them see different
    // frames.
    static Color FromMiddle(float x, float y) { return Picture::Take().At({640 + x, 360 + y}); }
};

TEST_F(AnimationOnCanvasTest, WhatTimelinesAndTweensChangeIsDrawn) {
    Show(R"(<TimelinePlayer name="Window" with="CanvasGroup">
              Icon RectTransform.at.x 0:0 0.2:200
              Icon Graphic.color 0:white 0.2:#f00
              . CanvasGroup.alpha 0:1 0.2:0.8
              <Image name="Icon" size="40"/>
            </TimelinePlayer>)");
    EXPECT_THAT(FromMiddle(0, 0), IsNearColor(Colors::White));
    Get<TimelinePlayer>("Window").Play();
    // Runs past the last keys at 0.2, whose values stay: the icon is 200 to the side and red, and
    // the group's alpha of 0.8 over black leaves 0.8 of the red.
    StepSeconds(0.3);
    EXPECT_THAT(FromMiddle(0, 0), IsNearColor(Colors::Black));
    EXPECT_THAT(FromMiddle(200, 0), IsNearColor({0.8f, 0, 0}));

    // The image's own alpha multiplies with that of its group: 0.5 * 0.8 = 0.4.
    Await(Tween::Alpha(&Get<Canvas::Image>("Icon"), 0.5f, 0.1f).Ended());
    EXPECT_THAT(FromMiddle(200, 0), IsNearColor({0.4f, 0, 0}));
}

TEST_F(AnimationOnCanvasTest, ParticlesFlyInTheUnitsOfTheCanvas) {
    Show(
        R"(<ParticleGraphic name="Sparks" ParticleSystem.shape="Box" ParticleSystem.speed="400" ParticleSystem.color="#0f0"/>)");
    Get<ParticleSystem>("Sparks").Emit(1, {.Size = Vector3(300, 40, 1), .Lifetime = 0.5f});
    EXPECT_THAT(FromMiddle(0, 0), IsNearColor(Colors::Green));
    // At speed 400 the particle has moved 100 units. It is 40 high, so it no longer covers the
    // middle.
    StepFrame(0.25);
    EXPECT_THAT(FromMiddle(0, 0), IsNearColor(Colors::Black));
    EXPECT_GT(FromMiddle(60, 100).g, 0.5f);
    // Brings the age to 0.55, past the lifetime of 0.5.
    StepFrame(0.3);
    EXPECT_THAT(FromMiddle(0, 100), IsNearColor(Colors::Black));
}

} // namespace
} // namespace Orvane::Animation
