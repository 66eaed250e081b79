/*
 * Shows small trees of markup on a canvas of 1280 by 720 and measures the rectangles that come out
 * on the screen, where y grows upwards from the lower left corner. Tests that change a size, a
 * sibling or a text afterwards step a frame or flush the layout before they measure again. The
 * last one brings a layout group of its own to count how often the layout runs.
 */
#include <gmock/gmock.h>

#include "platform/canvas/grid_group.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/layout_element.h"
#include "platform/content/content_exception.h"
#include "platform/content/instantiate.h"
#include "platform/render/screen.h"
#include "support/canvas/canvas_test_fixture.h"

namespace Orvane::Canvas {
namespace {

MATCHER_P4(IsAt, x, y, width, height, "") {
    *result_listener << fmt::format("which is {0} {1} {2} {3}", arg.X, arg.Y, arg.Width, arg.Height);
    // The four numbers are compared as one vector, so 0.05 bounds their combined error.
    return Distance(Vector4(arg.Min(), arg.Size()), Vector4(x, y, width, height)) < 0.05f;
}

class CanvasLayout : public Testing::CanvasTest {
protected:
    RectTransform& RectOf(std::string_view name) const { return Get<RectTransform>(name); }
};

TEST_F(CanvasLayout, ShorthandsPlaceARectangle) {
    // Margins run left, top, right, bottom. In the last case the anchors span x 640 to 1280 and y
    // 0 to 360, so 1 2 3 4 leaves x 641, y 4, width 640 - 1 - 3 = 636 and height 360 - 2 - 4 =
    // 354.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 1280, 720}},
        {"margin='10 20'", {10, 20, 1260, 680}},
        {"size='100 50' at='10 0'", {600, 335, 100, 50}},
        {"size='100 50' position='10 0'", {600, 335, 100, 50}},
        {"anchor='TopRight' size='100 50' margin='16'", {1164, 654, 100, 50}},
        {"anchor='BottomEdge' size='0 50' margin='10 0 30 5'", {10, 5, 1240, 50}},
        {"anchor='0.5 0 1 0.5' pivot='0 1' margin='1 2 3 4'", {641, 4, 636, 354}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto shown = Show(fmt::format("<Image name='It' {0}/>", attributes));
        EXPECT_THAT(ScreenRectOf("It"), IsAt(expected.X, expected.Y, expected.Width, expected.Height)) << attributes;
        EXPECT_EQ(RectTransform::Of(*Instantiate(*shown, canvas))->WorldCorners(), RectOf("It").WorldCorners());
        shown->DestroyNow();
    }
    EXPECT_THROW(Show("<Image anchor='Middle'/>"), ContentException);
}

TEST_F(CanvasLayout, ConvertsBetweenSpacesOnAScaledCanvas) {
    canvas->SetScaler({});
    // A named anchor sets the pivot too, so the parent turns about its top left corner at (0, 780)
    // on the canvas, which carries the child's pivot to (300, 1080). The canvas is 1.5 times the
    // screen, hence (200, 720).
    Show(
        "<Image anchor='TopLeft' size='300' rotation='90' at='0 -300'><Image name='It' anchor='BottomRight' size='60'/></Image>");
    RectTransform& rect = RectOf("It");
    EXPECT_EQ(canvas->GetRect().Size(), Vector2(1920, 1080));
    EXPECT_LT(Distance(rect.LocalToScreen({}), Vector2(200, 720)), 0.01f);
    EXPECT_LT(Distance(*rect.ScreenToLocal({180, 700}), Vector2(-30, 30)), 0.01f);

    // Positions are in screen pixels: (100, 600) is (150, 900) on the canvas, (-150, -180) from
    // the anchor, and turned back by 90 degrees (-180, 150).
    rect.SetPosition({100, 600, 0});
    EXPECT_LT(Distance(rect.AnchoredPosition(), Vector2(-180, 150)), 0.01f);

    Render::Screen::SetSize(960, 720);
    StepFrame();
    EXPECT_EQ(canvas->GetRect().Size(), Vector2(1920, 1440));
}

TEST_F(CanvasLayout, ALineSharesItsRoomAndFollowsItsChildren) {
    // Padding and two gaps leave 370 of 400. Fixed takes 50 and Two its preferred 20, then the
    // spare 300 is split 1 to 2: One gets 100, Two 20 + 200.
    Show(R"(<HorizontalGroup name="Row" anchor="BottomLeft" size="400 100" padding="10" spacing="5" align="Left">
              <Image name="Fixed" size="50 40"/>
              <LayoutElement name="One" flexWidth="1"/>
              <LayoutElement name="Two" minWidth="10" width="20" flexWidth="2"/>
              <LayoutElement name="Free" ignored="true"/>
            </HorizontalGroup>)");
    EXPECT_THAT(ScreenRectOf("Fixed"), IsAt(10, 30, 50, 40));
    EXPECT_THAT(ScreenRectOf("One"), IsAt(65, 10, 100, 80));
    EXPECT_THAT(ScreenRectOf("Two"), IsAt(170, 10, 220, 80));
    EXPECT_THAT(ScreenRectOf("Free"), IsAt(0, 0, 400, 100));

    Named("One").SetActive(false);
    Named("Fixed").MoveToLastSibling();
    // Now 90 - 20 - 5 leaves 65. Fixed keeps 50, so Two shrinks to 15, between its minimum and its
    // preferred width.
    RectOf("Row").SetSize(Horizontal, 90);
    StepFrame();
    EXPECT_THAT(ScreenRectOf("Two"), IsAt(10, 10, 15, 80));
    EXPECT_THAT(ScreenRectOf("Fixed"), IsAt(30, 30, 50, 40));

    RectOf("Fixed").SetSize({20, 20});
    Layout::Flush();
    EXPECT_THAT(ScreenRectOf("Fixed"), IsAt(60, 40, 20, 20));
}

TEST_F(CanvasLayout, HeightsFollowFromWidthsThroughNestedGroups) {
    Show(R"(<VerticalGroup name="Panel" anchor="BottomLeft" size="150 0" padding="10" SizeFitter.fitHeight="Preferred">
              <HorizontalGroup name="Row" with="Image">
                <Image size="30"/>
                <Text name="Words" fontSize="20">あいう</Text>
              </HorizontalGroup>
            </VerticalGroup>)");
    EXPECT_THAT(ScreenRectOf("Panel"), IsAt(0, 0, 150, 50));

    Get<Text>("Words").SetText("あいうえおかきくけこさ");
    Instantiate(Named("Row"), Named("Panel"))->GetComponentInChildren<Text>()->SetText("あいうえおか");
    StepFrame();
    // The text is 100 wide and holds five characters a line. Eleven need three lines of 25 and the
    // copy's six need two, so 75 + 50 + 20 of padding is 145.
    EXPECT_THAT(ScreenRectOf("Panel"), IsAt(0, 0, 150, 145));
    EXPECT_THAT(ScreenRectOf("Words"), IsAt(40, 60, 100, 75));
}

TEST_F(CanvasLayout, ALayoutBelowAPlainRectangleIsRebuiltInTheSameFrame) {
    Show(R"(<VerticalGroup name="Outer" anchor="BottomLeft" size="100" equal="true">
              <Object><HorizontalGroup equal="true"><Image/><Image name="Half"/></HorizontalGroup></Object>
              <Object/>
            </VerticalGroup>)");
    // The inner group hangs below an object without a layout, yet one frame must carry the new
    // size through it.
    RectOf("Outer").SetSize({300, 200});
    StepFrame();
    EXPECT_THAT(ScreenRectOf("Half"), IsAt(150, 100, 150, 100));
}

TEST_F(CanvasLayout, AGridWrapsByItsConstraint) {
    struct Case {
        const char* Attributes;
        Vector2 Last; // the lower left corner of the fifth cell
        float Height;
    };
    // Without a constraint three columns fit, as 3 * 20 + 2 * 10 = 80 and a fourth would need 110.
    const Case cases[] = {
        {"", {30, 0}, 50},
        {"columns='2'", {0, 0}, 80},
        {"rows='2' flow='Columns'", {60, 30}, 50},
        {"rows='1' corner='TopRight'", {0, 0}, 20},
        {"columns='2' align='Top' corner='BottomLeft'", {25, 60}, 80},
    };
    for (const auto& [attributes, last, height] : cases) {
        const auto grid = Show(fmt::format(R"(
            <GridGroup name="Grid" anchor="BottomLeft" size="100 0" cell="20" spacing="10" {0} SizeFitter.fitHeight="Preferred">
              <Image repeat="4"/><Image name="Last"/>
            </GridGroup>)",
                                           attributes));
        EXPECT_THAT(ScreenRectOf("Last"), IsAt(last.x, last.y, 20, 20)) << attributes;
        EXPECT_EQ(RectOf("Grid").Height(), height) << attributes;
        grid->DestroyNow();
    }
}

class Staircase final : public LayoutGroup {
public:
    void Arrange(LayoutAxis axis) override {
        Passes.push_back(axis);
        float inset = 0;
        for (RectTransform* child : CollectChildren()) {
            child->Place(axis, inset, 10);
            inset += 10;
        }
        // A flush from within a running pass must not start the passes again; the test counts one
        // for each axis.
        Layout::Flush();
    }

    std::vector<LayoutAxis> Passes;
};

TEST_F(CanvasLayout, AGroupOfOnesOwnIsRebuiltOnlyWhenItIsDirtyOrForced) {
    const auto stairs =
        Show("<RectTransform><Image/><Image name='Second'/></RectTransform>")->AddComponent<Staircase>();
    StepFrames(3);
    // Vertical insets count from the top: 720 - 10 - 10 = 700.
    EXPECT_THAT(ScreenRectOf("Second"), IsAt(10, 700, 10, 10));
    EXPECT_THAT(stairs->Passes, testing::ElementsAre(Horizontal, Vertical));

    Layout::Rebuild(canvas->GetRect());
    EXPECT_EQ(stairs->Passes.size(), 4u);
}

} // namespace
} // namespace Orvane::Canvas
