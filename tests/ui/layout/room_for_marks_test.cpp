#include <array>

#include <gtest/gtest.h>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::UI {
namespace {

struct RoomForMarksTest : Testing::UITest {
    Rect Box(std::string_view name) { return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Named(name))}); }
};

// A 128 tile whose picture makes room for a badge in its top corner: under the badge while it is shown, the whole tile
// but its edge once it is gone, and under it again when it comes back.
TEST_F(RoomForMarksTest, APictureStandsUnderABadgeOnlyWhileItIsShown) {
    Show(R"(<Object name="Tile" anchor="Center" size="128 128" with="RectTransform">
              <Image name="Picture" anchor="Stretch" margin="14" with="RoomForMarks" RoomForMarks.marks="../Badge"
                     RoomForMarks.margin="14 36 14 12" RoomForMarks.bare="14"/>
              <Image name="Badge" anchor="TopRight" size="44 28" at="-5 -5"/>
            </Object>)");
    StepFrames(2);
    const Rect tile = Box("Tile");
    EXPECT_EQ(Box("Picture"), (Rect{tile.X + 14, tile.Y + 12, 100, 80}));
    EXPECT_FALSE(Box("Picture").Overlaps(Box("Badge")));

    Named("Badge").SetActive(false);
    StepFrames(2);
    EXPECT_EQ(Box("Picture"), (Rect{tile.X + 14, tile.Y + 14, 100, 100}));

    Named("Badge").SetActive(true);
    StepFrames(2);
    EXPECT_EQ(Box("Picture"), (Rect{tile.X + 14, tile.Y + 12, 100, 80}));
}

// A tile too small for its marks: they give way and the picture takes the tile but its edge; grown large again, the
// tile has its marks back, but not one that was off already, and the picture stands under them. A larger tile keeps
// them all along.
TEST_F(RoomForMarksTest, MarksGiveWayToThePictureInASmallTile) {
    Show(R"(<Object name="Tile" anchor="Center" size="88 88" with="RectTransform">
              <Image name="Picture" anchor="Stretch" margin="14" with="RoomForMarks" RoomForMarks.marks="../Tier/Badge"
                     RoomForMarks.margin="14 36 14 12" RoomForMarks.bare="14" RoomForMarks.smallUnder="96"
                     RoomForMarks.small="8" RoomForMarks.giveWay="../Tier, ../Lock"/>
              <Object name="Tier" anchor="Stretch">
                <Image name="Badge" anchor="TopRight" size="44 28" at="-5 -5"/>
              </Object>
              <Object name="Lock" anchor="Stretch" active="false">
                <Image name="Mark" anchor="BottomLeft" size="30 30" at="6 6"/>
              </Object>
            </Object>)");
    StepFrames(2);
    const Rect small = Box("Tile");
    EXPECT_EQ(Box("Picture"), (Rect{small.X + 8, small.Y + 8, 72, 72}));
    EXPECT_FALSE(Named("Badge").IsActiveInHierarchy());

    Canvas::RectTransform::Of(Named("Tile"))->SetSize({128, 128});
    StepFrames(2);
    const Rect large = Box("Tile");
    EXPECT_EQ(Box("Picture"), (Rect{large.X + 14, large.Y + 12, 100, 80}));
    EXPECT_TRUE(Named("Badge").IsActiveInHierarchy());
    EXPECT_FALSE(Named("Lock").IsActiveSelf()) << "a mark that was off before came back with the others";
}

} // namespace
} // namespace Orvane::UI
