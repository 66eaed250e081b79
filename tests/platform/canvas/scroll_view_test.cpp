/*
 * Plays pointer and wheel input against scroll views built from markup and checks where the
 * content ends up. The tests of vertical lists build theirs with ShowList and read the offset with
 * Scrolled, which looks the content up by name; the sideways test shows its own markup. Stepping
 * time between input and check lets gliding and springing back run.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/scroll_view.h"
#include "support/canvas/canvas_test_fixture.h"

namespace Orvane::Canvas {
namespace {

namespace Player = Testing::Player;

class CanvasScroll : public Testing::CanvasTest {
protected:
    // Rows of 100 in a view of 400 x 400.
    ScrollView& ShowList(std::string_view attributes = {}, int rows = 24) {
        // The default 24 rows make content 2400 high in a view of 400, which leaves 2000 to
        // scroll.
        Show(fmt::format(R"(<ScrollView name="List" with="Mask" anchor="BottomLeft" size="400" {0}>
                              <VerticalGroup name="Rows" anchor="TopEdge" SizeFitter.fitHeight="Preferred">
                                <Button size="0 100" repeat="{1}"/>
                              </VerticalGroup>
                            </ScrollView>)",
                         attributes, rows));
        return Get<ScrollView>("List");
    }

    float Scrolled() const { return Get<RectTransform>("Rows").AnchoredPosition().y; }
};

TEST_F(CanvasScroll, ADragMovesTheContentAndClicksNothing) {
    ScrollView& list = ShowList();
    Get<Button>("Button").OnClick.Subscribe([] { ADD_FAILURE() << "The row was clicked"; });
    Vector2 told;
    list.OnScrolled.Subscribe([&](const Vector2& position) { told = position; });

    // The pointer travels 210 but the content 200. Of the 2000 there is to scroll that is a tenth,
    // and the normalized position counts down from 1 at the top, hence 0.9.
    Player::Drag({200, 350}, {200, 560});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_NEAR(told.y, 0.9, 0.001);
}

TEST_F(CanvasScroll, ASwipeGlidesOnUntilItIsTouched) {
    ScrollView& list = ShowList();
    Player::Swipe({200, 100}, {0, 150});
    // Read before any frame is stepped here, so the further 100 come from the glide alone.
    const float released = Scrolled();
    StepFrames(10);
    EXPECT_GT(Scrolled(), released + 100);

    Player::Press({200, 100});
    EXPECT_EQ(list.Velocity(), Vector2());
}

TEST_F(CanvasScroll, EachMovementMeetsTheEndInItsOwnWay) {
    struct Case {
        const char* Movement;
        float Held;
        float Settled;
    };
    for (const auto& [movement, held, settled] :
         {Case{"Elastic", -86.3f, 0}, {"Clamped", 0, 0}, {"Unrestricted", -200, -200}}) {
        ShowList(fmt::format("movement='{0}' inertia='false'", movement));
        // The move to 300 only gets the drag going; the 200 from there to 100 count, as the
        // unrestricted case shows. They pull past the start, where the elastic view gives way by
        // only 86.3.
        Player::Press({200, 350});
        Player::Move({200, 300});
        Player::Move({200, 100});
        EXPECT_NEAR(Scrolled(), held, 0.1) << movement;
        Player::Release();
        StepSeconds(1);
        EXPECT_NEAR(Scrolled(), settled, 0.001) << movement;
        // The next case shows another list under the same names, so this one must be gone at once.
        Named("List").DestroyNow();
    }
}

TEST_F(CanvasScroll, TheWheelAndTheNormalizedPositionStopAtTheEnds) {
    ScrollView& list = ShowList();
    Player::TurnWheel({200, 200}, -2);
    EXPECT_NEAR(Scrolled(), 200, 0.01);
    Player::TurnWheel({200, 200}, 5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    // Hiding one row leaves 2300 - 400 = 1900 to scroll. No frame is stepped in between, so
    // setting the position must already reckon with the new height.
    Named("Button").SetActive(false);
    list.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Scrolled(), 1900, 0.01);
}

TEST_F(CanvasScroll, ARowFollowsTheWheelAndOnlyTheSidewaysPartOfADrag) {
    Show(R"(<ScrollView name="Row" horizontal="true" vertical="false" anchor="BottomLeft" size="400">
              <Image name="Wide" anchor="LeftEdge" size="1400 0"/>
            </ScrollView>)");
    // The wheel gives 100 and the drag from 300 to 100 another 200: 300 of the 1400 - 400 = 1000
    // is 0.3.
    Player::TurnWheel({200, 200}, -1);
    Player::Press({350, 100});
    Player::Move({300, 100});
    Player::Move({100, 300});
    EXPECT_EQ(ScreenRectOf("Wide").Min(), Vector2(-300, 0));
    EXPECT_NEAR(Get<ScrollView>("Row").NormalizedPosition().x, 0.3, 0.001);
}

TEST_F(CanvasScroll, ShortContentStaysAtItsStart) {
    // Two rows are 200 high in a view of 400, so there is nothing to scroll.
    ScrollView& list = ShowList("", 2);
    Player::Swipe({200, 100}, {0, 150});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    list.SetNormalizedPosition(Vertical, 0);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

} // namespace
} // namespace Orvane::Canvas
