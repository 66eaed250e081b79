/*
 * Drives the gallery's lists and grids with swipes, the wheel and scroll calls, and checks where
 * the cards come to rest on the screen. A test shows a widget, changes its state through
 * UpdateComponent, steps frames so that layout and movement settle, and then finds cards by their
 * "#index" text. Positions are in screen units with y growing upwards, so later cards in a
 * vertical list have smaller values. Counts of card components show that views exist only for a
 * small part of a long list.
 */
#include "support/expected_log.h"
#include "support/ui/ui_test_fixture.h"
#include "support/ui_gallery/gallery.h"
#include "ui/scroll/dynamic_scroll_rect.h"
#include "ui/scroll/scroll_rect_extension.h"

namespace Orvane::Testing {
namespace {

// The lists are 400 high, in the middle of the screen, and a card with its spacing takes 72.
struct LongLists : UITest {
    // The screen's middle is at y 360 and a list is 400 high, so its edges lie at 360 + 200 and
    // 360 - 200.
    static constexpr float Top = 560;
    static constexpr float Bottom = 160;
    static constexpr Vector2 Middle{640, 360};

    LongLists() { Gallery::Prepare(); }

    Handle<Gallery::GalleryList> ShowList(const Gallery::CardsCurrentState& state) {
        const auto list = ShowWidget<Gallery::GalleryList>(R"(<Use from="gallery/list" size="300 400"/>)");
        UpdateComponent(list, state);
        StepFrames(2);
        return list;
    }

    // Corner 1 is the top left one. A card is 64 high with 8 of spacing, so TopOf(i) - 64 is the
    // card's lower edge. The card must have a view at that moment, as its text is looked up on the
    // screen.
    static float TopOf(int index) {
        return Player::FindText(fmt::format("#{0}", index))->GetRect().WorldCorners()[1].y;
    }

    // A positive distance drags the content up, towards later cards. The three seconds let the
    // glide and the spring back end before anything is measured.
    static void Fling(float pixels) {
        Player::Swipe(Middle, {0, pixels});
        StepSeconds(3);
    }
};

TEST_F(LongLists, AListRecyclesItsViewsAndSpringsBackAtBothEnds) {
    const auto list = ShowList({.Count = 40});
    // The content is 40 * 72 - 8 = 2872 high, which leaves 2472 to scroll. Four drags cover only
    // 1000 of it, so the glide after each has to do the rest.
    for (int fling = 0; fling < 4; ++fling) {
        Fling(250);
    }
    EXPECT_NEAR(TopOf(39) - 64, Bottom, 1);
    EXPECT_NEAR(TopOf(35) - TopOf(39), 4 * 72, 0.1f);
    EXPECT_LT(list->GetComponentsInChildren<Gallery::GalleryCard>().size(), 20);

    Player::TurnWheel(Middle, 1);
    StepSeconds(1);
    // At the end, card 37 has its lower edge at Bottom + 2 * 72 = Bottom + 144. One notch of the
    // wheel takes the content 100 back towards the start, which leaves Bottom + 44.
    EXPECT_NEAR(TopOf(37) - 64, Bottom + 44, 1) << "the wheel is not pulled back to the end";
    for (int fling = 0; fling < 4; ++fling) {
        Fling(-150);
    }
    EXPECT_NEAR(TopOf(0), Top, 1);
}

TEST_F(LongLists, AListStartsAtItsIndexWithinTheLimits) {
    const auto list = ShowList({.Count = 100, .Start = 50});
    EXPECT_FLOAT_EQ(TopOf(50), Top);
    UpdateComponent(list)->Start = 99;
    // Card 99 is the last and cannot stand at the top without a gap under it, so the list stops
    // with that card on its lower edge.
    EXPECT_FLOAT_EQ(TopOf(99) - 64, Bottom);

    // Indices run from 0 to 99, so 100 is the first invalid one. The expectation has to exist
    // before the update that logs the error.
    const ExpectedLog expected(LogLevel::Error, "Invalid index: 100");
    UpdateComponent(list)->Start = 100;
}

TEST_F(LongLists, AListThatGrowsKeepsItsPlaceAndReachesTheNewElements) {
    const auto list = ShowList({.Count = 2});
    Fling(100);
    // Two cards take 136 of the 400, so there is nothing to scroll and the list returns to its
    // start.
    EXPECT_FLOAT_EQ(TopOf(0), Top);

    UpdateComponent(list)->Count = 10;
    StepFrames(2);
    EXPECT_FLOAT_EQ(TopOf(4), Top - 4 * 72);
    Fling(250);
    EXPECT_NEAR(TopOf(9) - 64, Bottom, 1);

    UpdateComponent(list)->Count = 14;
    StepSeconds(1);
    // Four more cards add 4 * 72 = 288 below, yet the view stays on card 9 until the next fling.
    EXPECT_NEAR(TopOf(9) - 64, Bottom, 1);
    Fling(250);
    EXPECT_NEAR(TopOf(13) - 64, Bottom, 1);
}

// A list that stretches its views across it fits them again when it is resized, as a list on a screen that turns.
TEST_F(LongLists, AStretchedListFitsItsViewsToItsNewWidthAndKeepsThemInLine) {
    const auto list = ShowList({.Count = 40});
    const auto widthOf = [](int index) { return Player::FindText(fmt::format("#{0}", index))->GetRect().Width(); };
    ASSERT_FLOAT_EQ(widthOf(0), 300);

    // The height stays 400, so Top still holds after the resize.
    list->GetRect().SetSize({520, 400});
    StepFrames(2);
    for (int index = 0; index < 5; ++index) {
        EXPECT_FLOAT_EQ(widthOf(index), 520) << index;
        EXPECT_FLOAT_EQ(TopOf(index) - TopOf(index + 1), 72) << index;
    }
    EXPECT_FLOAT_EQ(TopOf(0), Top) << "the list keeps its place";
    for (int fling = 0; fling < 4; ++fling) {
        Fling(250);
    }
    EXPECT_FLOAT_EQ(widthOf(39), 520) << "views made after the resize";
}

// A list on a screen that was closed while the window turned fits its views when the screen opens again.
TEST_F(LongLists, AStretchedListResizedWhileHiddenFitsItsViewsWhenShownAgain) {
    const auto list = ShowList({.Count = 40});
    const auto widthOf = [](int index) { return Player::FindText(fmt::format("#{0}", index))->GetRect().Width(); };
    ASSERT_FLOAT_EQ(widthOf(0), 300);

    list->Owner().SetActive(false);
    list->GetRect().SetSize({520, 400});
    StepFrames(2);
    list->Owner().SetActive(true);
    // The changed count gives the list a state update once it is shown again, after a resize that
    // it went through while inactive.
    UpdateComponent(list)->Count = 41;
    StepFrames(2);
    for (int index = 0; index < 5; ++index) {
        EXPECT_FLOAT_EQ(widthOf(index), 520) << index;
        EXPECT_FLOAT_EQ(TopOf(index) - TopOf(index + 1), 72) << index;
    }
}

// A list too short to scroll switches its scroll view off, and fits its views all the same when the screen turns.
TEST_F(LongLists, AStretchedListTooShortToScrollFitsItsViewsToItsNewWidth) {
    const auto list = ShowList({.Count = 3});
    const auto widthOf = [](int index) { return Player::FindText(fmt::format("#{0}", index))->GetRect().Width(); };
    // Three cards take 3 * 72 - 8 = 208 of the 400. With the scroll view off, the new width must
    // reach the cards without its help.
    ASSERT_FALSE(list->Owner().GetComponent<UI::DynamicScrollRect>()->IsEnabled()) << "the list scrolls";

    list->GetRect().SetSize({520, 400});
    StepFrames(2);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FLOAT_EQ(widthOf(index), 520) << index;
    }
    EXPECT_FLOAT_EQ(TopOf(0), Top);
}

TEST_F(LongLists, AClampedRowStopsAtItsPadding) {
    const auto row = ShowWidget<Gallery::GalleryList>(R"(
      <Use from="gallery/list" size="400 80" horizontal="true" vertical="false" movement="Clamped">
        <At path="Content" padding="20 0"/>
      </Use>)");
    UpdateComponent(row)->Count = 12;
    // The row is 400 wide around x 640, so it spans 440 to 840. A card is 96 wide: the last one's
    // left edge stops at 840 - 20 - 96 = 724, the first one's at 460.
    for (const auto& [pixels, card, left] : {std::tuple(-400, "#11", 840 - 20 - 96), {400, "#0", 440 + 20}}) {
        for (int fling = 0; fling < 3; ++fling) {
            Player::Swipe(Middle, Vector2(pixels, 0));
            StepSeconds(2);
        }
        EXPECT_NEAR(Player::FindText(card)->GetRect().WorldCorners()[0].x, left, 0.1f);
    }
}

TEST_F(LongLists, AGridFocusesScrollsAndEmpties) {
    const auto grid =
        ShowWidget<Gallery::GalleryGrid>(R"(<Use from="gallery/grid" size="300 400" focusPosition="Center"/>)");
    // The state is set while the grid is inactive, so the focus on card 4500 has to take effect
    // when it shows.
    grid->Owner().SetActive(false);
    UpdateComponent(grid, {.Count = 9000, .Start = 4500, .ForceFocus = true});
    grid->Owner().SetActive(true);
    StepFrames(2);
    EXPECT_NEAR(TopOf(4500) - 32, Middle.y, 0.5f);

    Await(grid->ScrollToIndexAsync(8999, 0.3f));
    StepFrame();
    // The last card cannot be centred as card 4500 was, since no content follows it; it ends on
    // the lower edge instead.
    EXPECT_NEAR(TopOf(8999) - 64, Bottom, 0.5f);
    EXPECT_LT(grid->GetComponentsInChildren<Gallery::GalleryCard>().size(), 30);

    UpdateComponent(grid, {.Count = 0});
    StepFrame();
    EXPECT_THAT(Player::VisibleTexts(), testing::IsEmpty());
}

TEST_F(LongLists, ASidewaysGridHasViewsOnlyForTheColumnsInSight) {
    const auto grid = ShowWidget<Gallery::GalleryGrid>(R"(
      <Use from="gallery/grid" size="300 208" horizontal="true" vertical="false">
        <At path="Content" anchor="LeftEdge" columns="0" rows="3"/>
      </Use>)");
    UpdateComponent(grid, {.Count = 599, .Start = 199, .ForceFocus = true});
    StepFrames(2);
    // 599 cards in 3 rows make 200 columns, and indices run along a row: 0 to 199, 200 to 399, 400
    // to 598. Around the last column, 199 and 399 therefore stand one above the other, and 598 is
    // one column before them. The cards in sight are not one unbroken range of indices.
    for (const char* shown : {"#197", "#199", "#399", "#598"}) {
        EXPECT_TRUE(Player::FindText(shown)) << shown;
    }
    grid->ScrollToIndex(0);
    StepFrame();
    for (const char* shown : {"#0", "#2", "#200", "#402"}) {
        EXPECT_TRUE(Player::FindText(shown)) << shown;
    }
    EXPECT_LT(grid->GetComponentsInChildren<Gallery::GalleryCard>().size(), 20);
}

TEST_F(LongLists, AnItemIsBroughtToTheMiddle) {
    const auto scroll = ShowWidget<Canvas::ScrollView>(R"(
      <ScrollView size="300 400">
        <Object anchor="TopEdge" size="0 2000"><Image name="Item" anchor="Top" size="50" at="0 -900"/></Object>
      </ScrollView>)");
    using UI::ScrollRectExtension::SnapPosition;
    UI::ScrollRectExtension::FocusToItem(*scroll, Get<Canvas::RectTransform>("Item"), false, SnapPosition::Center, 2,
                                         0.5f);
    // The item is still below the window right after the call, which shows that the move takes
    // time rather than jumping.
    EXPECT_LT(ScreenRectOf("Item").Center().y, Bottom);
    StepSeconds(0.5);
    EXPECT_NEAR(ScreenRectOf("Item").Center().y, Middle.y, 0.1f);
}

} // namespace
} // namespace Orvane::Testing
