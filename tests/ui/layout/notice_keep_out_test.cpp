#include <array>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/canvas/shown_box.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/layout/notice_keep_out.h"

namespace Orvane::UI {
namespace {

namespace Player = Testing::Player;

// A warning over the world, such as a foe's slam winding up, whose box on the screen the test sets.
struct Warning final : DangerKeepOut {
    Rect ShownBox() const override { return Box; }

    Rect Box;
};

struct NoticeKeepOuts : Testing::UITest {
    // The note's banner at its own place, over the middle of the 1280x720 screen.
    static inline const Rect Resting{240, 430, 800, 100};
    static constexpr std::string_view Note = R"(
              <Object name="Note" with="RectTransform NoticeClearance" NoticeClearance.parts="Banner">
                <Image name="Banner" size="800 100" at="0 120" takesPointer="false"/>
              </Object>)";

    Rect Box(std::string_view name) { return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Named(name))}); }
};

// A banner across the middle and an instruction at the top right that reaches down over it, the way the tutorial's
// tip on the menu button does: the banner slides down past the instruction while it is seen, and back once it is gone.
TEST_F(NoticeKeepOuts, ANoteSlidesDownPastAnInstructionWhileItIsSeen) {
    Show(fmt::format(R"(<Object anchor="Stretch" with="RectTransform">
              <Image name="Tip" anchor="TopRight" size="400 200" at="-100 -100" with="NoticeKeepOut"/>{0}
            </Object>)",
                     Note));
    ASSERT_TRUE(Resting.Overlaps(Box("Tip")));
    StepFrame();
    EXPECT_EQ(Box("Banner"), (Rect{240, 308, 800, 100})) << "the note is not just below the instruction";

    Named("Tip").SetActive(false);
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "the note does not come back to its place";
}

// A foe's slam winding up round the middle of the screen, where a note said at that moment would lie: the note
// slides down past the whole reach of the warning while it is shown, and comes back once the slam has landed.
TEST_F(NoticeKeepOuts, ANoteSlidesDownPastAWarningOfDangerWhileItIsShown) {
    Show(fmt::format(R"(<Object anchor="Stretch" with="RectTransform">
              <Object name="Slam"/>{0}
            </Object>)",
                     Note));
    StepFrame();
    ASSERT_EQ(Box("Banner"), Resting);
    const Handle<Warning> slam = Named("Slam").AddComponent<Warning>();
    slam->Box = {500, 420, 280, 200};
    StepFrame();
    EXPECT_EQ(Box("Banner"), (Rect{240, 420 - 12 - 100, 800, 100})) << "the note is not just below the slam's reach";

    slam->Box = {};
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "the note does not come back once the slam has landed";

    slam->Box = {500, 420, 280, 200};
    Named("Slam").SetActive(false);
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "a warning put away moves the note";
}

// A window whose rows and footer reach nearly to the foot of the screen, as the storage's do: the banner cannot pass
// below them on the screen, so it rises over the rows to the window's title, and comes back once the window closes.
TEST_F(NoticeKeepOuts, ANoteRisesOverAWindowsRowsThatReachTooLowToPass) {
    Show(fmt::format(R"(<Object anchor="Stretch" with="RectTransform">
              <Object name="Window" anchor="Center" size="700 680" with="RectTransform">
                <Image name="Rows" anchor="Stretch" margin="40 100 40 120" with="NoticeKeepOut"/>
                <Image name="Footer" anchor="BottomEdge" size="-80 96" at="0 12" with="NoticeKeepOut"/>
              </Object>{0}
            </Object>)",
                     Note));
    ASSERT_TRUE(Resting.Overlaps(Box("Rows")));
    StepFrame();
    const Rect rows = Box("Rows");
    EXPECT_EQ(Box("Banner"), (Rect{240, rows.Y + rows.Height + 12, 800, 100})) << "the note is not just above the rows";

    Named("Window").SetActive(false);
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "the note does not come back to its place";
}

// Two windows as high as the screen side by side, with the note's place across both, as the bag's pockets beside a
// chest: no band of the screen is clear of them, so the note keeps off what the player acts on. A slot pressed under
// its place is left in sight, the note passing below it; a slot pressed clear of the note, or the backdrop that closes
// the windows, which is taller than half the screen, leaves the note at its place.
TEST_F(NoticeKeepOuts, ANoteKeepsOffTheSlotThatThePlayerPressed) {
    Show(fmt::format(R"(<Object anchor="Stretch" with="RectTransform">
              <Button name="Backdrop" anchor="Stretch" with="Image"/>
              <Image name="Bag" anchor="LeftEdge" size="560 -40" at="20 0">
                <Button name="High" anchor="Top" size="120 120" at="0 -200" with="Image"/>
                <Button name="Low" anchor="Bottom" size="120 120" at="0 100" with="Image"/>
              </Image>
              <Image name="Chest" anchor="RightEdge" size="560 -40" at="-20 0"/>{0}
            </Object>)",
                     Note));
    StepFrame();
    ASSERT_EQ(Box("Banner"), Resting);
    ASSERT_TRUE(Resting.Overlaps(Box("High")));
    ASSERT_FALSE(Resting.Overlaps(Box("Low")));

    Player::Tap(Named("High"));
    StepFrame();
    const Rect pressed = Box("High");
    EXPECT_FALSE(Box("Banner").Overlaps(pressed)) << "the note hides the slot pressed";
    EXPECT_LT(Box("Banner").Y, pressed.Y) << "the note does not pass below the slot";
    EXPECT_FALSE(Box("Banner").Overlaps(Box("Low")));

    Player::Tap(Named("Low"));
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "the note does not come back to its place";
    Player::Tap(Vector2(640, 700));
    StepFrame();
    EXPECT_EQ(Box("Banner"), Resting) << "a press on the backdrop moves the note";
}

// A window as high as the screen whose enter button stands at its foot on the right, under the note's low place, with
// a warning on the line above it, as the location panel's: a press of the button keeps the note beside it in the same
// band, clear of the warning; with a panel that notes keep clear of beside the button, where the note would not be
// whole, it rises.
TEST_F(NoticeKeepOuts, ANoteStaysBesideTheButtonAtAWindowsFootThatThePlayerPressed) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Image name="Window" anchor="Stretch" margin="20"/>
              <Image name="Warning" anchor="BottomLeft" size="700 80" at="40 170"/>
              <Button name="Enter" anchor="BottomRight" size="320 100" at="-60 40" with="Image"/>
              <Image name="Ranks" anchor="BottomLeft" size="400 100" at="40 40" with="NoticeKeepOut" active="false"/>
              <Object name="Note" with="RectTransform NoticeClearance" NoticeClearance.parts="Banner">
                <Image name="Banner" size="800 100" at="0 -260" takesPointer="false"/>
              </Object>
            </Object>)");
    StepFrame();
    const Rect resting{240, 50, 800, 100};
    ASSERT_EQ(Box("Banner"), resting);
    ASSERT_TRUE(resting.Overlaps(Box("Enter")));

    Player::Tap(Named("Enter"));
    StepFrame();
    const Rect enter = Box("Enter");
    EXPECT_EQ(Box("Banner"), (Rect{enter.X - 12 - 800, 50, 800, 100})) << "the note is not beside the button";
    EXPECT_FALSE(Box("Banner").Overlaps(Box("Warning"))) << "the note lies on the warning";

    Named("Ranks").SetActive(true);
    StepFrame();
    EXPECT_EQ(Box("Banner"), (Rect{240, enter.Y + enter.Height + 12, 800, 100}))
        << "with the ranks shown the note does not rise over the button";
}

// The same foot with the ranks beside the button and the window's lines above as words that notes never lie on: kept
// off the button, the note stands beside it over the ranks; with the ranks pressed as well no place is left in the band
// nor above the lines, and the note goes rather than lie on them, and comes back once a press leaves it a place.
TEST_F(NoticeKeepOuts, ANoteWithNoPlaceOffAWindowsWordsGoesUntilItHasOne) {
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Image name="Window" anchor="Stretch" margin="20"/>
              <Image name="Lines" anchor="Stretch" margin="40 40 40 170" with="NoticeWords"/>
              <Button name="Enter" anchor="BottomRight" size="320 100" at="-60 40" with="Image NoticeKeepOut"/>
              <Button name="Ranks" anchor="BottomLeft" size="400 100" at="40 40" with="Image"/>
              <Object name="Note" with="RectTransform NoticeClearance CanvasGroup" NoticeClearance.parts="Banner"
                  NoticeClearance.group=".">
                <Image name="Banner" size="800 100" at="0 -260" takesPointer="false"/>
              </Object>
            </Object>)");
    StepFrame();
    const Rect enter = Box("Enter");
    const Rect beside{enter.X - 12 - 800, 50, 800, 100};
    EXPECT_EQ(Box("Banner"), beside) << "the note is not beside the button";
    EXPECT_TRUE(Player::IsSeen(Named("Banner")));

    Player::Tap(Named("Ranks"));
    StepFrame();
    EXPECT_FALSE(Player::IsSeen(Named("Banner"))) << "the note stays with no place left";
    EXPECT_FALSE(Box("Banner").Overlaps(Box("Lines")) && Player::IsSeen(Named("Banner")));

    Player::Tap(Named("Enter"));
    StepFrame();
    EXPECT_TRUE(Player::IsSeen(Named("Banner"))) << "the note does not come back";
    EXPECT_EQ(Box("Banner"), beside);
}

} // namespace
} // namespace Orvane::UI
