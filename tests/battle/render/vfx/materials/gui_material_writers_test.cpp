/*
 * Checks the components that write their fields into the material of a canvas image, and the
 * gradient that colours an image's vertices. A test shows markup, gives the image a material of
 * its own, steps frames so that the writers run, and reads the result from the material or from a
 * picture of the screen. The material is a shared object: a value written through one image is
 * seen by whichever others hold it. The gradient test needs no material and reads the mesh
 * instead.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/materials/gui_material_writers.h"
#include "battle/render/vfx/module.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/image.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/render/picture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

// Cuts a round hole of "_Radius" (a share of the image) out of the middle of an image.
constexpr const char* RoundHoleSource = R"(
uniform float _Radius, _Smoothness;

vec4 Shade() {
    float away = length(uv - 0.5);
    return vec4(color.rgb, color.a * smoothstep(_Radius, _Radius + _Smoothness, away));
}
)";

// The colour #3060c0 of the panel below as fractions: 48, 96 and 192 out of 255.
const Color Blue{0.19f, 0.38f, 0.75f};

class GUIMaterialWriters : public CanvasTest {
protected:
    GUIMaterialWriters() {
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        Render::Screen::SetSize(1280, 720);
    }

    // Every call returns a new material over the same shader, so values written in one test do not
    // reach the material of another.
    static Ref<Render::Material> RoundHole() {
        return MakeRef<Render::Material>(Canvas::CanvasShader::Define("Test/RoundHole", RoundHoleSource));
    }

    Vector2 CenterOf(std::string_view name) const { return ScreenRectOf(name).Center(); }
};

TEST_F(GUIMaterialWriters, OpenAHoleInTheImageThroughTheMaterialItWasGiven) {
    Show(R"(<Image name="Panel" size="300 300" color="#3060c0" with="GUI_RoundHolePropertiesOverride"/>)");
    Canvas::Image& panel = Get<Canvas::Image>("Panel");
    const Ref<Render::Material> material = RoundHole();
    panel.SetMaterial(material);
    SceneTest::StepFrame();
    // At one pixel per unit this point is 30 / 300 = 0.1 from the middle in the shader's terms.
    // With radius 0 the image is opaque from 0.005 outwards; with radius 0.3 the point falls
    // inside the hole. The corner point used later is about 0.66 away and stays outside.
    const Vector2 nearCenter = CenterOf("Panel") + Vector2{30, 0};
    EXPECT_THAT(Picture::Take().At(nearCenter), IsNearColor(Blue, 0.05f)) << "a radius of 0 is no hole";

    Get<GUI_RoundHolePropertiesOverride>("Panel").radius = 0.3f;
    SceneTest::StepFrame();
    const Picture holed = Picture::Take("vfx/gui_round_hole");
    EXPECT_THAT(holed.At(nearCenter), testing::Not(IsNearColor(Blue, 0.1f)));
    EXPECT_THAT(holed.At(CenterOf("Panel") + Vector2{140, 140}), IsNearColor(Blue, 0.05f)) << "the corner stays";
    // The test sets only the radius, so this value is the component's own default, written along
    // with it.
    EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0.005f);
}

TEST_F(GUIMaterialWriters, WriteNothingWithoutAnImageOrIntoTheDefaultMaterial) {
    // An object without an image: the writer has nothing to write to and has to get through the
    // frames without failing.
    Show(R"(<Object name="Bare" with="RectTransform GUI_RingPropertiesOverride"/>)");
    Show(
        R"(<Image name="Plain" size="100 100" with="GUI_RingPropertiesOverride GUI_LootboxBackgroundMaterialController"/>)");
    SceneTest::StepFrames(2);
    // The plain image was given no material and so draws with the default one. A value written
    // there would reach the other images that use it.
    EXPECT_FALSE(Canvas::CanvasShader::DefaultMaterial()->HasProperty("_Brightness"));
    EXPECT_FALSE(Canvas::CanvasShader::DefaultMaterial()->HasProperty("_RingSpeed"));
}

TEST_F(GUIMaterialWriters, ShareTheirValuesAmongTheImagesOfOneMaterial) {
    Show(R"(<Image name="First" size="100 100" with="GUI_RingPropertiesOverride"/>)");
    Show(R"(<Image name="Second" size="100 100"/>)");
    const Ref<Render::Material> shared = RoundHole();
    Get<Canvas::Image>("First").SetMaterial(shared);
    Get<Canvas::Image>("Second").SetMaterial(shared);
    Get<GUI_RingPropertiesOverride>("First").thickness = 4;
    SceneTest::StepFrame();
    // The round hole shader declares no thickness, yet the material keeps the value, so the test
    // needs no ring shader.
    EXPECT_FLOAT_EQ(Get<Canvas::Image>("Second").GetMaterial()->GetFloat("_Thickness"), 4);
    EXPECT_FLOAT_EQ(shared->GetFloat("_OuterHardness"), 15);
}

TEST_F(GUIMaterialWriters, AGradientBlendsAcrossItsRectangleOverTheImageColour) {
    struct Case {
        const char* Markup;
        Color Left;
        Color Right;
    };
    // The gradient multiplies the image's colour. In the second case the inverted gradient runs
    // from black to white, and white times red leaves red on the right. In the third the rectangle
    // it spans has no width, so there is no share to blend by and both sides take the start
    // colour.
    const std::vector<Case> cases{
        {R"(<Image name="G" size="200 50" color="#ffffff" with="GraphicGradient" GraphicGradient.self="."
                   GraphicGradient.startColor="#000000" GraphicGradient.endColor="#ffffff"/>)",
         Colors::Black, Colors::White},
        {R"(<Image name="G" size="200 50" color="#ff0000" with="GraphicGradient" GraphicGradient.self="."
                   GraphicGradient.startColor="#ffffff" GraphicGradient.endColor="#000000" invert="true"/>)",
         Colors::Black, Color{1, 0, 0}},
        {R"(<Image name="G" size="200 50" with="GraphicGradient" GraphicGradient.self="Zero"
                   GraphicGradient.startColor="#00ff00" GraphicGradient.endColor="#0000ff">
              <Object name="Zero" with="RectTransform" size="0 50"/>
            </Image>)",
         Color{0, 1, 0}, Color{0, 1, 0}},
    };
    for (const Case& test : cases) {
        const Handle<SceneObject> shown = Show(test.Markup);
        Canvas::Image& image = *shown->GetComponent<Canvas::Image>();
        const std::span<const Canvas::Vertex> vertices = image.Mesh().Vertices();
        // Without vertices the loop below would check nothing and still pass.
        ASSERT_FALSE(vertices.empty());
        for (const Canvas::Vertex& vertex : vertices) {
            // The side is told by the sign of x alone, which works because the vertices lie on the
            // image's left and right edges.
            const Color expected = vertex.Position.x < 0 ? test.Left : test.Right;
            EXPECT_THAT(vertex.Color, IsNearColor(expected, 0.01f)) << test.Markup;
        }
        // Removed at once, so that the next case's image, which has the same name, does not stand
        // beside this one.
        shown->DestroyNow();
    }
}

TEST_F(GUIMaterialWriters, AHighlightSweepsBothOffsetsAgainAndAgainAfterASecond) {
    Show(R"(<Image name="Shine" size="100 100"/>)");
    const Ref<Render::Material> material = RoundHole();
    Get<Canvas::Image>("Shine").SetMaterial(material);
    const Handle<GUI_HighlightControllerVFX> highlight = Named("Shine").AddComponent<GUI_HighlightControllerVFX>();
    highlight->offset1start = -1;
    highlight->offset1end = 1;
    highlight->offset1duration = 2;
    highlight->offset2duration = 1;
    // Switched off and on once the fields are set, so that the sweep starts afresh with these
    // values.
    highlight->SetEnabled(false);
    highlight->SetEnabled(true);
    SceneTest::StepSeconds(0.9);
    EXPECT_FALSE(material->HasProperty(GUI_HighlightControllerVFX::Offset1Property)) << "it waits a second";
    SceneTest::StepSeconds(1.1);
    // Two seconds have passed, one of them the delay: the first offset is 1 s into its 2 s sweep,
    // while the second has used up its 1 s.
    const float halfWay = material->GetFloat(GUI_HighlightControllerVFX::Offset1Property);
    EXPECT_GT(halfWay, -1);
    EXPECT_LT(halfWay, 1);
    EXPECT_FLOAT_EQ(material->GetFloat(GUI_HighlightControllerVFX::Offset2Property), 1) << "the shorter one is done";

    // A round is the delay, the sweep and a pause of 1.5 s; the next one is 0.1 s into its sweep.
    SceneTest::StepSeconds(3.6);
    EXPECT_LT(material->GetFloat(GUI_HighlightControllerVFX::Offset1Property), halfWay);

    Show(R"(<Image name="Dull" size="100 100" with="GUI_HighlightControllerVFX"/>)");
    // It has no material of its own to write to, so the component switches itself off.
    EXPECT_FALSE(Get<GUI_HighlightControllerVFX>("Dull").IsEnabled()) << "nothing to sweep";
}

} // namespace
} // namespace Orvane::Battle
