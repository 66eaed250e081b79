#include <gmock/gmock.h>

#include "platform/canvas/canvas_group.h"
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

} // namespace
} // namespace Orvane::UI
