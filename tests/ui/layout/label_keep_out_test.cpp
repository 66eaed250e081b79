#include <array>

#include <gmock/gmock.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::UI {
namespace {

struct LabelKeepOuts : Testing::UITest {
    static std::vector<Rect> Shown() {
        std::vector<Rect> rects;
        LabelKeepOut::ShownRects(rects);
        return rects;
    }
};

// A row of buttons at the top right with a hidden button in it, the way the HUD's are, a plain panel and a panel of
// which nothing is switched on: what each keeps out as its buttons and views come and go and its group fades.
TEST_F(LabelKeepOuts, APanelKeepsOutOnlyWhatIsSeenOfIt) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <HorizontalGroup name="Row" anchor="TopRight" size="600 100" spacing="0" align="Right"
                  with="CanvasGroup LabelKeepOut">
                <Image name="First" size="100 100"/>
                <Object name="Hidden" size="100 100" with="RectTransform"><Image name="HiddenView" active="false"/></Object>
                <Image name="Second" size="100 100"/>
                <Image name="Last" size="100 100"/>
              </HorizontalGroup>
              <Image name="Panel" anchor="BottomLeft" size="200 50" with="LabelKeepOut"/>
              <Object name="Empty" anchor="BottomRight" size="200 50" with="RectTransform LabelKeepOut">
                <Image name="EmptyView" active="false"/>
              </Object>
            </Object>)");
    const Rect panel{0, 0, 200, 50};
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(Rect{880, 620, 400, 100}, panel))
        << "the row keeps out more or less than its buttons, or the empty panel keeps out something";

    Named("First").SetActive(false);
    StepFrame();
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(Rect{1080, 620, 200, 100}, panel))
        << "a hidden button's room at the row's end is kept out";

    Named("EmptyView").SetActive(true);
    Named("Second").SetActive(false);
    Named("Last").SetActive(false);
    StepFrame();
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(panel, Rect{1080, 0, 200, 50}))
        << "a row with no button seen keeps something out, or a panel whose view came does not";

    Named("Last").SetActive(true);
    Get<Canvas::CanvasGroup>("Row").SetAlpha(0);
    StepFrame();
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(panel, Rect{1080, 0, 200, 50})) << "a faded row keeps out";
    Get<Canvas::CanvasGroup>("Row").SetAlpha(0.3f);
    EXPECT_THAT(Shown(), testing::Contains(Rect{1180, 620, 100, 100})) << "a row seen through keeps nothing out";
}

// A button of a row with its time over its lower edge, wider than the button and hanging below the row, the way the
// pass's and the special offer's hang below the HUD's: what is seen of it is kept out with the button.
TEST_F(LabelKeepOuts, WhatHangsOutOfARowsButtonIsKeptOutWithIt) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <HorizontalGroup name="Row" anchor="TopRight" size="300 100" spacing="0" align="Right"
                  with="LabelKeepOut">
                <Image name="First" size="100 100"/>
                <Object name="Timed" size="100 100" with="RectTransform">
                  <Image name="Time" anchor="BottomEdge" pivot="0.5 1" size="20 36" at="0 24"/>
                </Object>
              </HorizontalGroup>
            </Object>)");
    EXPECT_THAT(Shown(), testing::ElementsAre(Rect{1080, 608, 210, 112})) << "the time below the row is not kept out";

    Named("Time").SetActive(false);
    StepFrame();
    EXPECT_THAT(Shown(), testing::ElementsAre(Rect{1080, 620, 100, 100})) << "a hidden time keeps its room out";
}

// A popup at the foot of the screen, a button under its right side that shows only at times and a panel at the bottom
// left that labels keep out from, the way the party's popups, the HUD's interact button and its stick are: the popup
// stays at its place unless the button is seen under it; then it slides left clear of the button, or rises above it
// where sliding would take it over the panel, from the first frame it shows; and it comes back once the button is
// gone or moved out from under it.
TEST_F(LabelKeepOuts, APopupStepsAsideOrRisesOnlyWhileAControlIsSeenUnderIt) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Object name="Shown" anchor="Stretch" with="RectTransform" active="false">
                <Image name="Popup" anchor="Bottom" size="400 200" at="0 150" with="PopupRise" PopupRise.gap="10"/>
              </Object>
              <Object name="Button" anchor="BottomRight" size="100 100" at="-500 120"
                  with="RectTransform PopupKeepOut">
                <Image name="View" active="false"/>
              </Object>
              <Object name="Stick" anchor="BottomLeft" size="300 300" with="RectTransform LabelKeepOut">
                <Image name="StickView" active="false"/>
              </Object>
            </Object>)");
    const auto at = [&] {
        StepFrame();
        const Rect popup = Testing::Player::ScreenRectOf(Named("Popup"));
        return Vector2{popup.X, popup.Y};
    };
    const Vector2 place{440, 150};
    Named("Shown").SetActive(true);
    EXPECT_EQ(at(), place) << "the popup moved for a hidden button";

    Named("View").SetActive(true);
    EXPECT_EQ(at(), Vector2(270, 150)) << "the popup does not stand the gap left of the button";

    Named("StickView").SetActive(true);
    EXPECT_EQ(at(), Vector2(440, 230)) << "the popup went over the stick, or does not stand the gap above the button";

    Named("View").SetActive(false);
    EXPECT_EQ(at(), place) << "the popup stays up once the button is hidden";

    Named("Shown").SetActive(false);
    Named("View").SetActive(true);
    StepFrame();
    Named("Shown").SetActive(true);
    EXPECT_EQ(at(), Vector2(440, 230)) << "the popup shows at its place for a frame over the button";

    Canvas::RectTransform::Of(Named("Button"))->SetAnchoredPosition({-100, 120});
    StepFrame();
    EXPECT_EQ(at(), place) << "the popup moved for a button that is not under it";
}

// A line at the foot of the screen under a popup's place, the way the chat's last line lies under the party's popups:
// it fades out and lets taps through while the popup is seen over it, not while the popup is hidden or stands off it.
TEST_F(LabelKeepOuts, ALineGivesWayWhileAPopupIsSeenOverIt) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Object name="Shown" anchor="Stretch" with="RectTransform" active="false">
                <Image name="Popup" anchor="Bottom" size="400 200" at="0 150" with="PopupRise"/>
              </Object>
              <Image name="Line" anchor="BottomLeft" size="500 72" at="100 170" with="CanvasGroup PopupGivesWay"/>
            </Object>)");
    const auto seen = [&] {
        StepFrame();
        const auto& group = Get<Canvas::CanvasGroup>("Line");
        EXPECT_EQ(group.Alpha() > 0, group.BlocksPointer());
        return group.Alpha() > 0;
    };
    EXPECT_TRUE(seen()) << "the line gives way to a hidden popup";
    Named("Shown").SetActive(true);
    EXPECT_FALSE(seen()) << "the line shows under the popup";
    Named("Shown").SetActive(false);
    EXPECT_TRUE(seen()) << "the line does not come back once the popup is hidden";

    Named("Shown").SetActive(true);
    Canvas::RectTransform::Of(Named("Popup"))->SetAnchoredPosition({0, 300});
    EXPECT_TRUE(seen()) << "the line gives way to a popup that stands above it";
}

// Two labels resting beyond the screen's right edge, one over the other, as two chests' plates out of view do, and two
// that overlap at the edge itself: only what a player can see of them is counted as covering.
TEST_F(LabelKeepOuts, WhatLiesOffTheScreenCoversNothing) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Image name="Beyond" anchor="Right" size="100 50" at="200 0"/>
              <Image name="BeyondToo" anchor="Right" size="100 50" at="230 10"/>
              <Image name="AtTheEdge" anchor="Right" size="100 50" at="0 -200"/>
              <Image name="OverTheEdge" anchor="Right" size="100 50" at="-40 -210"/>
            </Object>)");
    const auto covering = [&](std::string_view front, std::string_view back) {
        const std::array<Ref<SceneObject>, 1> over{Ref<SceneObject>(&Named(front))};
        const std::array<Ref<SceneObject>, 1> under{Ref<SceneObject>(&Named(back))};
        return Testing::Player::FindCoverings(over, under);
    };
    const Rect beyond = Testing::Player::ScreenRectOf(Named("Beyond"));
    ASSERT_TRUE(beyond.Overlaps(Testing::Player::ScreenRectOf(Named("BeyondToo"))))
        << "the two beyond the edge do not lie over each other";
    ASSERT_GE(beyond.X, static_cast<float>(Render::Screen::Size().x)) << "the first is not beyond the edge";
    EXPECT_THAT(covering("Beyond", "BeyondToo"), testing::IsEmpty()) << "labels off the screen are counted";
    EXPECT_THAT(covering("BeyondToo", "Beyond"), testing::IsEmpty()) << "labels off the screen are counted";
    EXPECT_THAT(covering("AtTheEdge", "OverTheEdge"), testing::SizeIs(1)) << "what is seen at the edge is not counted";
}

} // namespace
} // namespace Orvane::UI
