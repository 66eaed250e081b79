#include <array>

#include <gtest/gtest.h>

#include "platform/base/math/rect.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/screen.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/layout/see_through_over_target.h"

namespace Orvane::UI {
namespace {

struct SeeThroughPanels : Testing::UITest {
    // A card at the top left, as the quest's card stands, eased for a whole second towards what the points ask.
    float AlphaOver(std::span<const Vector2> points, std::span<const Rect> boxes = {}) {
        SeeThroughOverTarget::Follow(points, boxes, 1);
        return Get<SeeThroughOverTarget>("Card").Alpha();
    }
};

// The rim of a ring that barely reaches under the card's end fades it only a little, so that its text stays readable;
// a target that lies well under it, or a mark that it covers at all, fades it all the way, at either width.
TEST_F(SeeThroughPanels, APanelGivesWayAsFarAsWhatLiesUnderItNeeds) {
    Show(R"(<Object name="Card" anchor="TopLeft" size="560 120" at="40 -40"
                with="SeeThroughOverTarget CanvasGroup" SeeThroughOverTarget.group="."/>)");
    Show(R"(<Object name="Bar" anchor="TopLeft" size="560 6" at="40 -37" active="false"
                with="SeeThroughOverTarget CanvasGroup" SeeThroughOverTarget.group="."/>)");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Named("Card").SetActive(true);
        StepFrame();
        const Rect card = ScreenRectOf("Card");
        ASSERT_FALSE(card.IsEmpty()) << width;
        const std::array rim{Vector2{card.Max().x - 4, card.Center().y}};
        const std::array deep{card.Center()};
        const std::array halfway{Vector2{card.Max().x - 20, card.Center().y}};
        const std::array outside{Vector2{card.Max().x + 4, card.Center().y}};
        const std::array mark{Rect{card.Max().x - 6, card.Center().y, 40, 40}};

        const float overRim = AlphaOver(rim);
        EXPECT_GT(overRim, 0.85f) << "the card fades almost away for a ring's rim under its end at " << width;
        EXPECT_LT(overRim, 1.0f) << "the card does not give way at all for a ring's rim at " << width;
        const float overHalfway = AlphaOver(halfway);
        EXPECT_LT(overHalfway, overRim) << width;
        EXPECT_GT(overHalfway, 0.3f) << width;
        EXPECT_FLOAT_EQ(AlphaOver(deep), 0.3f) << "a target well under the card is not seen through it at " << width;
        EXPECT_FLOAT_EQ(AlphaOver(outside), 1.0f) << "the card stays see-through beside a target at " << width;
        EXPECT_FLOAT_EQ(AlphaOver({}, mark), 0.3f) << "a mark that the card covers in part is hidden at " << width;
        EXPECT_FLOAT_EQ(AlphaOver(rim, mark), 0.3f) << width;
        Named("Bar").SetActive(true);
        StepFrame();
        const std::array alongTheBar{ScreenRectOf("Bar").Center()};
        SeeThroughOverTarget::Follow(alongTheBar, 1);
        EXPECT_FLOAT_EQ(Get<SeeThroughOverTarget>("Bar").Alpha(), 0.3f)
            << "a target under a thin bar is not seen through it at " << width;
        Named("Bar").SetActive(false);
        Named("Card").SetActive(false);
        EXPECT_FLOAT_EQ(Get<Canvas::CanvasGroup>("Card").Alpha(), 1.0f) << "a hidden card comes back whole";
    }
}

} // namespace
} // namespace Orvane::UI
