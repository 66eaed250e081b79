#include <vector>

#include <gtest/gtest.h>

#include "platform/base/math/rect.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/layout/row_keeps_clear.h"

namespace Orvane::UI {
namespace {

struct RowsKeepClear : Testing::UITest {
    std::vector<Rect> Icons() {
        StepFrame();
        StepFrame();
        std::vector<Rect> icons;
        for (const char* name : {"First", "Second", "Third", "Fourth"}) {
            icons.push_back(Testing::Player::ScreenRectOf(Named(name)));
        }
        return icons;
    }
};

// A row of four icons at the top left that wraps, and a panel at the top right that labels keep out from, the way the
// target's effects stand beside the HUD's buttons: while the panel is seen in the row's line, the icon that would lie
// under it goes onto a line under the first, and the row takes its whole width back once the panel is hidden.
TEST_F(RowsKeepClear, AnIconThatWouldLieUnderAPanelGoesOntoTheNextLine) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Object name="Row" anchor="TopLeft" size="420 48" at="100 -50" with="VerticalFlowLayoutGroup RowKeepsClear"
                  VerticalFlowLayoutGroup.spacing="6 6" VerticalFlowLayoutGroup.cellSize="48 48" RowKeepsClear.gap="12">
                <Image name="First" size="48 48"/>
                <Image name="Second" size="48 48"/>
                <Image name="Third" size="48 48"/>
                <Image name="Fourth" size="48 48"/>
              </Object>
              <Object name="Buttons" anchor="TopRight" size="1000 100" with="RectTransform LabelKeepOut">
                <Image name="View" active="false"/>
              </Object>
            </Object>)");
    const std::vector<Rect> alone = Icons();
    for (const Rect& icon : alone) {
        EXPECT_EQ(icon.Y, alone[0].Y) << "the row wraps with nothing beside it";
    }
    ASSERT_GT(alone[3].X + alone[3].Width, 280) << "the last icon does not reach the panel's place";

    Named("View").SetActive(true);
    const std::vector<Rect> beside = Icons();
    const Rect panel = Testing::Player::ScreenRectOf(Named("Buttons"));
    for (const Rect& icon : beside) {
        EXPECT_FALSE(icon.Overlaps(panel)) << "an icon at " << icon.X << ", " << icon.Y << " lies under the panel";
    }
    EXPECT_EQ(beside[0], alone[0]) << "the row's first icon moved";
    EXPECT_EQ(beside[2], alone[2]) << "an icon clear of the panel moved";
    EXPECT_EQ(beside[3].X, alone[0].X) << "the icon under the panel does not begin the next line";
    EXPECT_EQ(beside[3].Y, alone[0].Y - 54) << "the next line is not one icon and its spacing under the first";
    EXPECT_LE(beside[2].X + beside[2].Width + 12, panel.X) << "the row does not end the gap short of the panel";

    Named("View").SetActive(false);
    EXPECT_EQ(Icons(), alone) << "the row stays narrow once the panel is hidden";
}

} // namespace
} // namespace Orvane::UI
