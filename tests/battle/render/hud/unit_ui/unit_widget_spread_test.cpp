#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"

namespace Orvane::Battle {
namespace {

constexpr float Gap = 4;

// A bar 100 x 20 whose lower left corner is at x, y, over a unit at the distance given.
WidgetPlace Bar(int index, float x, float y, float distance, bool isOwn = false) {
    return {.OnScreen = {x, y, 100, 20}, .Distance = distance, .IsOwn = isOwn, .Index = index};
}

std::vector<float> LiftsByIndex(std::vector<WidgetPlace> places) {
    SpreadWidgets(places, Gap);
    std::vector<float> lifts(places.size());
    for (const WidgetPlace& place : places) {
        lifts[place.Index] = place.Lift;
    }
    return lifts;
}

// The player standing on `Figure` under its own `Bar`, and one other unit's widget by them: the set-up of the cases of
// a fellow's widget and the player's figure.
struct ByThePlayer {
    Rect Figure;
    Rect Bar;

    // The widget of a unit farther off than the player, at `onScreen` over its own `figure` where that is known.
    static WidgetPlace Other(const Rect& onScreen, bool isFellow = true, const Rect& figure = {}) {
        return {.OnScreen = onScreen, .Distance = 6, .Index = 1, .IsFellow = isFellow, .Figure = figure};
    }

    // Where `other` ends once the two are spread on `screen`, under `panels` and among `placed`.
    WidgetPlace Spread(const WidgetPlace& other, const Rect& screen, std::span<const Rect> placed = {},
                       std::span<const Rect> panels = {}) const {
        std::vector<WidgetPlace> places{{.OnScreen = Bar, .Distance = 5, .IsOwn = true}, other};
        SpreadWidgets(places, Gap, panels, screen, placed, Figure);
        EXPECT_EQ(places[1].Index, 1) << "the player's own is not placed first";
        return places[1];
    }
};

TEST(UnitWidgetSpread, TheNearerBarKeepsItsPlaceAndTheOthersRiseJustClearOfIt) {
    struct Case {
        const char* Name;
        std::vector<WidgetPlace> Places;
        std::vector<float> Lifts;
    };
    const Case cases[] = {
        {"apart", {Bar(0, 0, 0, 5), Bar(1, 200, 0, 6)}, {0, 0}},
        {"side by side, just touching", {Bar(0, 0, 0, 5), Bar(1, 100, 0, 6)}, {0, 0}},
        {"the farther rises over the nearer", {Bar(0, 0, 0, 6), Bar(1, 30, 5, 5)}, {29, 0}},
        {"above but too close", {Bar(0, 0, 0, 5), Bar(1, 50, 22, 6)}, {0, 2}},
        {"clear by the gap", {Bar(0, 0, 0, 5), Bar(1, 50, 24, 6)}, {0, 0}},
        {"a pile becomes a ladder", {Bar(0, 0, 0, 7), Bar(1, 10, 0, 5), Bar(2, 20, 0, 6)}, {48, 0, 24}},
        {"the player's own stays, however far", {Bar(0, 0, 0, 2), Bar(1, 0, 0, 9, true)}, {24, 0}},
        {"pushed by one into another", {Bar(0, 0, 0, 5), Bar(1, 60, 22, 6), Bar(2, 30, 10, 7)}, {0, 2, 38}},
        {"one beside a ladder is not lifted", {Bar(0, 0, 0, 5), Bar(1, 0, 0, 6), Bar(2, 100, 0, 7)}, {0, 24, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(LiftsByIndex(each.Places), testing::Pointwise(testing::FloatEq(), each.Lifts)) << each.Name;
    }
}

TEST(UnitWidgetSpread, NoTwoBarsOfACrowdOverlapAndEqualDistancesKeepTheirOrder) {
    std::vector<WidgetPlace> places;
    places.reserve(24);
    for (int index = 0; index < 24; ++index) {
        places.push_back(Bar(index, static_cast<float>((index * 37) % 150), static_cast<float>((index * 11) % 40), 5));
    }
    SpreadWidgets(places, Gap);

    for (std::size_t index = 0; index < places.size(); ++index) {
        EXPECT_EQ(places[index].Index, static_cast<int>(index)) << "a stable order";
        EXPECT_GE(places[index].Lift, 0);
        for (std::size_t other = 0; other < index; ++other) {
            Rect a = places[index].OnScreen;
            Rect b = places[other].OnScreen;
            a.Y += places[index].Lift;
            b.Y += places[other].Lift;
            EXPECT_FALSE(a.Overlaps(b)) << index << " and " << other;
        }
    }
}

// A bar under a panel of the screen, the top buttons say, comes down the gap clear of it, past a panel just below too,
// but not off the bottom of the screen; the player's own bar stays where it is.
TEST(UnitWidgetSpread, ABarUnderAPanelOfTheScreenComesDownOutFromUnderIt) {
    const std::vector<Rect> panels = {{0, 1000, 300, 80}, {0, 950, 40, 50}, {500, 0, 300, 60}};
    struct Case {
        const char* Name;
        WidgetPlace Place;
        float Lift;
    };
    const Case cases[] = {
        {"clear of the panels", Bar(0, 400, 900, 5), 0},
        {"under the top buttons", Bar(0, 100, 990, 5), -14},
        {"past the top buttons into the panel below them", Bar(0, 20, 990, 5), -64},
        {"the player's own", Bar(0, 100, 990, 5, true), 0},
        {"it would leave the screen", Bar(0, 550, 10, 5), 0},
    };
    for (const Case& each : cases) {
        std::vector<WidgetPlace> places = {each.Place};
        SpreadWidgets(places, Gap, panels);
        EXPECT_FLOAT_EQ(places[0].Lift, each.Lift) << each.Name;
    }
}

// Where a panel reaches down to the foot of the screen, a bar under it rises over it instead; where a column of panels
// fills the side of the screen from its foot to its top, as the controls at the right of a wide screen do, it moves
// the shorter way out sideways, the gap clear, and a bar that can go neither way stays and is crowded out. The player's
// own stays.
TEST(UnitWidgetSpread, ABarThatCannotComeDownRisesOverThePanelOrMovesSidewaysOutOfTheColumn) {
    const Rect screen{0, 0, 2400, 1080};
    const std::vector<Rect> foot = {{500, 0, 300, 60}};
    const std::vector<Rect> column = {{2000, 0, 400, 500}, {2100, 500, 300, 100}, {2000, 600, 400, 480}};
    struct Case {
        const char* Name;
        std::vector<Rect> Panels;
        WidgetPlace Place;
        float Lift;
        float Across;
        bool IsCrowdedOut = false;
    };
    const Case cases[] = {
        {"under a panel at the foot", foot, Bar(0, 550, 10, 5), 54, 0},
        {"the player's own at the foot", foot, Bar(0, 550, 10, 5, true), 0, 0},
        {"in the column, nearer its left edge", column, Bar(0, 2120, 540, 5), 0, 2100 - Gap - 2220},
        {"in the column, past its narrow waist", column, Bar(0, 2030, 300, 5), 0, 2000 - Gap - 2130},
        {"clear of the column", column, Bar(0, 1800, 540, 5), 0, 0},
        {"under a panel as wide as the screen", {{0, 0, 2400, 1080}}, Bar(0, 1000, 500, 5), 0, 0, true},
    };
    for (const Case& each : cases) {
        std::vector<WidgetPlace> places = {each.Place};
        SpreadWidgets(places, Gap, each.Panels, screen);
        EXPECT_FLOAT_EQ(places[0].Lift, each.Lift) << each.Name;
        EXPECT_FLOAT_EQ(places[0].Across, each.Across) << each.Name;
        EXPECT_EQ(places[0].IsCrowdedOut, each.IsCrowdedOut) << each.Name;
    }
    // Out of the column beside the nearer bar, it would rise over that bar back under the column: it goes on
    // sideways past the bar instead, at its own height.
    std::vector<WidgetPlace> beside = {Bar(0, 2120, 540, 5), Bar(1, 1960, 540, 4)};
    SpreadWidgets(beside, Gap, column, screen);
    EXPECT_FLOAT_EQ(beside[1].Lift, 0);
    EXPECT_FLOAT_EQ(beside[1].Across, 1960 - Gap - 100 - 2120);
}

// A bar that a column of controls sends sideways, as a visitor's who runs by the quick slots, goes on past the player's
// figure where the shorter way out would leave it there: a name on the figure would be read as the player's. Where
// nothing beside the column clears the figure too, it moves out of the column as before.
TEST(UnitWidgetSpread, ABarSentSidewaysOutOfTheColumnKeepsOffThePlayersFigure) {
    const Rect screen{0, 0, 2400, 1080};
    const std::vector<Rect> column = {{2000, 0, 400, 1080}};
    const WidgetPlace visitor = Bar(1, 2030, 540, 6);
    struct Case {
        const char* Name;
        Rect Figure;
        float Across;
    };
    const Case cases[] = {
        {"the figure just out of the column", {1850, 480, 60, 120}, 1850 - Gap - 2130},
        {"the figure clear of the way out", {1500, 480, 60, 120}, 2000 - Gap - 2130},
        {"no room beside the figure", {0, 480, 1996, 120}, 2000 - Gap - 2130},
    };
    for (const Case& each : cases) {
        std::vector<WidgetPlace> places = {visitor};
        SpreadWidgets(places, Gap, column, screen, {}, each.Figure);
        EXPECT_FLOAT_EQ(places[0].Lift, 0) << each.Name;
        EXPECT_FLOAT_EQ(places[0].Across, each.Across) << each.Name;
        EXPECT_FALSE(places[0].IsCrowdedOut) << each.Name;
    }
}

// A bar that rises over a plate by the top of the screen, as a traveller's over the plate of the character who speaks,
// comes down under the top and moves the shorter way sideways to where it lies on no plate, panel or nearer bar; where
// there is none on the screen, it is crowded out. A bar that rose nowhere near the top, and one that stood partly past
// it before it rose, stay where the crowd put them.
TEST(UnitWidgetSpread, ABarRisenPastTheTopComesDownBesideWhatItRoseOver) {
    const Rect wide{0, 0, 2400, 1080};
    const std::vector<Rect> plate = {{1100, 1000, 240, 60}};
    // Under the top the bar stands at 1080 - Gap - 20; beside the plate, Gap clear of it, to the left at 996.
    const float underTheTop = 1080 - Gap - 20 - 1010;
    struct Case {
        const char* Name;
        std::vector<Rect> Panels;
        Rect Screen;
        std::vector<WidgetPlace> Places;
        float Lift;
        float Across;
        bool IsCrowdedOut;
    };
    const Case cases[] = {
        {"beside the plate, the shorter way", {}, wide, {Bar(0, 1150, 1010, 5)}, underTheTop, 996 - 1150, false},
        {"a panel on the left", {{800, 900, 300, 180}}, wide, {Bar(0, 1150, 1010, 5)}, underTheTop, 1344 - 1150, false},
        {"a nearer bar on the right",
         {{800, 900, 300, 180}},
         wide,
         {Bar(0, 1150, 1010, 5), Bar(1, 1350, 1050, 4)},
         underTheTop,
         1454 - 1150,
         false},
        {"no room either way", {{0, 900, 1100, 180}}, {0, 0, 1400, 1080}, {Bar(0, 1150, 1010, 5)}, 0, 0, true},
        {"risen clear under the top", {}, wide, {Bar(0, 520, 905, 5), Bar(1, 500, 900, 4)}, 19, 0, false},
        {"partly past the top at rest", {}, wide, {Bar(0, 600, 1070, 5)}, 0, 0, false},
    };
    for (const Case& each : cases) {
        std::vector<WidgetPlace> places = each.Places;
        SpreadWidgets(places, Gap, each.Panels, each.Screen, plate);
        const auto traveller = std::ranges::find(places, 0, &WidgetPlace::Index);
        EXPECT_EQ(traveller->IsCrowdedOut, each.IsCrowdedOut) << each.Name;
        if (!each.IsCrowdedOut) {
            EXPECT_FLOAT_EQ(traveller->Lift, each.Lift) << each.Name;
            EXPECT_FLOAT_EQ(traveller->Across, each.Across) << each.Name;
        }
    }
}

// A bar lifted out of a crowd into a panel comes down under the panel again, the panel going before the crowd, and on
// down past the nearer bar that it would lie on: two players side by side under the top buttons, the farther one's
// plate under the nearer one's. The next bar is placed round it where it ends; a plate placed before is passed alike.
TEST(UnitWidgetSpread, ABarLiftedUnderAPanelComesDownPastTheNearerBar) {
    const std::vector<Rect> panels = {{0, 1030, 300, 50}};
    std::vector<WidgetPlace> places = {Bar(0, 0, 990, 5, true), Bar(1, 50, 1000, 6), Bar(2, 60, 975, 7)};
    SpreadWidgets(places, Gap, panels);
    EXPECT_FLOAT_EQ(places[0].Lift, 0);
    // Lifted to 1014, the bar would reach into the panel; under it, at 1006, it would lie on the nearer bar: it ends
    // the gap under that, at 966.
    EXPECT_FLOAT_EQ(places[1].OnScreen.Y + places[1].Lift, 990 - Gap - 20);
    // The farthest, risen over the nearest into the panel too, comes down past both.
    EXPECT_FLOAT_EQ(places[2].OnScreen.Y + places[2].Lift, 966 - Gap - 20);
    // A plate placed in the world stands in for the nearer bar: a member's chest plate by the other member, whose bar
    // and name come down past it rather than lie on it.
    const std::vector<Rect> plates = {{0, 990, 300, 20}};
    std::vector<WidgetPlace> byThePlate = {Bar(0, 50, 1000, 6)};
    SpreadWidgets(byThePlate, Gap, panels, {}, plates);
    EXPECT_FLOAT_EQ(byThePlate[0].OnScreen.Y + byThePlate[0].Lift, 990 - Gap - 20);
    // Near the foot of the screen there is no room under the nearer bar: the bar stays under the panel.
    const std::vector<Rect> low = {{0, 40, 300, 50}};
    std::vector<WidgetPlace> foot = {Bar(0, 0, 10, 5, true), Bar(1, 50, 15, 6)};
    SpreadWidgets(foot, Gap, low);
    EXPECT_FLOAT_EQ(foot[1].OnScreen.Y + foot[1].Lift, 40 - Gap - 20);
}

// A bar lifted clear of another lands, once its lift is added back to its place in single precision, a hair below
// where it was meant to; these places did so, and asked for the same lift for ever.
TEST(UnitWidgetSpread, ALiftThatRoundsShortOfTheBarBelowEndsTheSpread) {
    const WidgetPlace cases[][2] = {
        {{.OnScreen = {0, -105.687012f, 100, 53.3479347f}, .Distance = 1},
         {.OnScreen = {0, -135.987305f, 100, 50}, .Distance = 2, .Index = 1}},
        {{.OnScreen = {0, -12.1208496f, 100, 46.1337318f}, .Distance = 1},
         {.OnScreen = {0, -44.4511719f, 100, 50}, .Distance = 2, .Index = 1}},
    };
    for (const auto& pair : cases) {
        std::vector<WidgetPlace> places(std::begin(pair), std::end(pair));
        SpreadWidgets(places, Gap);
        const Rect below = places[0].OnScreen;
        EXPECT_NEAR(places[1].OnScreen.Y + places[1].Lift, below.Y + below.Height + Gap, 1e-4f);
    }
}

// The player stands at 200..260 wide and 0..80 high, up to the foot of its own bar, which is 100 wide over it. A
// companion's name on the player goes the shorter way clear of the figure, up over it and over what stands over it, or
// aside, to where it lies on nothing else; where neither way is free, the figure gives way. A foe's stays over the foe.
TEST(UnitWidgetSpread, AFellowsBarGoesTheShorterWayOffThePlayersFigureAndAFoesStays) {
    const ByThePlayer player{.Figure = {200, 0, 60, 80}, .Bar = {180, 80, 100, 20}};
    const Rect plateOverTheBar{170, 104, 120, 30};
    struct Case {
        const char* Name;
        WidgetPlace Other;
        std::vector<Rect> Placed;
        Rect Screen;
        float Lift;
        float Across;
    };
    const WidgetPlace onTheHead = ByThePlayer::Other({180, 50, 100, 20});
    const WidgetPlace onTheChest = ByThePlayer::Other({150, 30, 100, 20});
    const Rect screen{0, 0, 1000, 400};
    const Case cases[] = {
        {"a fellow on the head rises over the bar", onTheHead, {}, screen, 104 - 50, 0},
        {"a fellow on the chest goes aside, to the left", onTheChest, {}, screen, 0, 200 - Gap - 250},
        {"a plate over the bar makes the way up the longer", onTheHead, {plateOverTheBar}, screen, 0, 200 - Gap - 280},
        {"the top of the screen leaves only the way aside", onTheHead, {}, {0, 0, 1000, 120}, 0, 200 - Gap - 280},
        {"with neither way free, the figure gives way", onTheHead, {}, {150, 0, 160, 120}, 0, 0},
        {"a fellow beside the figure", ByThePlayer::Other({300, 50, 100, 20}), {}, screen, 0, 0},
        {"a foe on the head", ByThePlayer::Other({180, 50, 100, 20}, false), {}, screen, 0, 0},
    };
    for (const Case& each : cases) {
        const WidgetPlace spread = player.Spread(each.Other, each.Screen, each.Placed);
        EXPECT_FLOAT_EQ(spread.Lift, each.Lift) << each.Name;
        EXPECT_FLOAT_EQ(spread.Across, each.Across) << each.Name;
        EXPECT_FALSE(Raised(spread).Overlaps(player.Bar)) << each.Name;
        for (const Rect& plate : each.Placed) {
            EXPECT_FALSE(Raised(spread).Overlaps(plate)) << each.Name;
        }
    }
}

// A foe's bar under a panel at the top left comes down no lower than the top of its own figure, which reaches up to
// where the bar rests: stopped there, it moves the shorter way aside from under the panel, or, with no room aside, it
// is hidden. A figure that ends well under the panel leaves it room to come down, and one not known lets it down as
// before.
TEST(UnitWidgetSpread, AFoesBarThatAPanelBringsDownStopsOverItsFigure) {
    const ByThePlayer player{.Figure = {800, 0, 60, 80}, .Bar = {780, 80, 100, 20}};
    const std::vector<Rect> panel = {{0, 300, 400, 100}};
    const Rect rest{100, 300, 100, 20};
    const Rect screen{0, 0, 1000, 400};
    const Rect reaching{130, 200, 40, 100};
    // Where the foe's bar over `figure` ends on `screen`, and whether it is hidden there.
    const auto spreads = [&](const char* name, const Rect& screen, const Rect& figure, bool isCrowdedOut, float lift,
                             float across) {
        const WidgetPlace spread = player.Spread(ByThePlayer::Other(rest, false, figure), screen, {}, panel);
        EXPECT_EQ(spread.IsCrowdedOut, isCrowdedOut) << name;
        EXPECT_FLOAT_EQ(spread.Lift, lift) << name;
        EXPECT_FLOAT_EQ(spread.Across, across) << name;
        if (!spread.IsCrowdedOut && !figure.IsEmpty()) {
            EXPECT_GE(Raised(spread).Y, figure.Y + figure.Height) << name;
        }
        EXPECT_TRUE(spread.IsCrowdedOut || !Raised(spread).Overlaps(panel[0])) << name;
    };
    spreads("stopped over its figure, aside", screen, reaching, false, 0, 400 + Gap - 100);
    spreads("stopped, with no room aside", {0, 0, 420, 400}, reaching, true, 0, 0);
    spreads("a figure under the panel's way", screen, {130, 200, 40, 50}, false, 300 - Gap - 20 - 300, 0);
    spreads("no figure known", screen, {}, false, 300 - Gap - 20 - 300, 0);
}

// The player stands at 150..200 wide and 0..80 high, under its bar; a fellow's figure at 260..300 reaches from 30 up to
// 70, where its bar rests on the player's and would rise over it, 34 px over the figure. It goes the shortest way from
// its rest to a place over or under its own figure, clear of the player: aside where that is on the screen, else down
// under the figure's feet; where neither is, it keeps the lift. Without a figure it rises as before.
TEST(UnitWidgetSpread, AFellowsBarThatTheCrowdTakesFromItsFigureGoesBackByIt) {
    const ByThePlayer player{.Figure = {150, 0, 50, 80}, .Bar = {130, 80, 100, 20}};
    const Rect fellowsFigure{260, 30, 40, 40};
    struct Case {
        const char* Name;
        Rect Figure;
        Rect Screen;
        float Lift;
        float Across;
    };
    const Case cases[] = {
        {"aside, over its figure", fellowsFigure, {0, 0, 1000, 400}, 0, 230 + Gap - 220},
        {"down, with no room aside", fellowsFigure, {0, 0, 320, 400}, 30 - Gap - 90, 0},
        {"risen, with no room aside or under it", fellowsFigure, {0, 10, 320, 400}, 100 + Gap - 70, 0},
        {"risen, with no figure known", {}, {0, 0, 1000, 400}, 100 + Gap - 70, 0},
    };
    for (const Case& each : cases) {
        const WidgetPlace spread =
            player.Spread(ByThePlayer::Other({220, 70, 100, 20}, true, each.Figure), each.Screen);
        EXPECT_FLOAT_EQ(spread.Lift, each.Lift) << each.Name;
        EXPECT_FLOAT_EQ(spread.Across, each.Across) << each.Name;
        EXPECT_EQ(spread.IsUnderItsFigure, each.Lift < 0) << each.Name;
    }
}

// The market at 1920 x 1080 and 2400 x 1080: the quick slots and skill buttons stand in a column at the right from the
// foot of the screen up to 700, and the map over it to the top, so that a widget under the column passes it neither
// below nor above and goes sideways to its left, some 550 px off a fox under the skill buttons. A fellow's waits hidden
// there until a place by its fox is free, as at the column's edge, where it shows again at once; a foe's, and a
// fellow's whose figure is not known, go sideways as before.
TEST(UnitWidgetSpread, AFellowsBarSentFarOutFromUnderTheControlsWaitsHiddenForAPlaceByItsFigure) {
    struct Case {
        const char* Name;
        Rect Figure; // at 1920; the controls and the figure stand as far from the right edge at 2400
        bool IsFellow;
        bool IsCrowdedOut;
        float Across;
    };
    const Case cases[] = {
        {"under the skill buttons", {1700, 150, 80, 60}, true, true, 0},
        {"under the quick slots", {1450, 520, 80, 60}, true, true, 0},
        {"at the column's edge", {1290, 300, 80, 60}, true, false, 1340 - Gap - 290 - 1185},
        {"a foe under the skill buttons", {1700, 150, 80, 60}, false, false, 1340 - Gap - 290 - 1595},
        {"a fellow with no figure known", {}, true, false, 1340 - Gap - 290 - 1595},
    };
    for (const float width : {1920.0f, 2400.0f}) {
        const float right = width - 1920;
        const Rect screen{0, 0, width, 1080};
        const std::vector<Rect> controls = {{1340 + right, 0, 580, 700}, {1550 + right, 700, 340, 380}};
        const ByThePlayer player{.Figure = {width / 2 - 60, 300, 120, 260}, .Bar = {width / 2 - 145, 560, 290, 60}};
        for (const Case& each : cases) {
            const std::string name = std::string(each.Name) + " at " + std::to_string(static_cast<int>(width));
            const Rect figure = each.Figure.IsEmpty() ? Rect{1700 + right, 150, 80, 60}
                                                      : Rect{each.Figure.X + right, each.Figure.Y, 80, 60};
            // The widget rests over the middle of its figure, on its top.
            const Rect rest{figure.X + 40 - 145, figure.Y + 64, 290, 60};
            const WidgetPlace spread = player.Spread(
                ByThePlayer::Other(rest, each.IsFellow, each.Figure.IsEmpty() ? Rect{} : figure), screen, {}, controls);
            EXPECT_EQ(spread.IsCrowdedOut, each.IsCrowdedOut) << name;
            if (!each.IsCrowdedOut) {
                EXPECT_FLOAT_EQ(spread.Lift, 0) << name;
                EXPECT_FLOAT_EQ(spread.Across, each.Across) << name;
            }
        }
    }
    // The first spread after the fox comes out to the column's edge shows its widget by it.
    const std::vector<Rect> controls = {{1340, 0, 580, 700}, {1550, 700, 340, 380}};
    std::vector<WidgetPlace> places{
        {.OnScreen = {1595, 214, 290, 60}, .Distance = 6, .IsFellow = true, .Figure = {1700, 150, 80, 60}}};
    SpreadWidgets(places, Gap, controls, {0, 0, 1920, 1080}, {}, {900, 300, 120, 260});
    EXPECT_TRUE(places[0].IsCrowdedOut);
    places[0].OnScreen = {1185, 364, 290, 60};
    places[0].Figure = {1290, 300, 80, 60};
    SpreadWidgets(places, Gap, controls, {0, 0, 1920, 1080}, {}, {900, 300, 120, 260});
    EXPECT_FALSE(places[0].IsCrowdedOut);
    EXPECT_FLOAT_EQ(places[0].Across, 1340 - Gap - 290 - 1185);
}

// At 1920 x 1080 the skill buttons stand at the foot of the screen on the right, up to 400: a widget under them cannot
// come down and rises over them, which takes a fox's 190 px over the fox, where it reads as nobody's. A fellow's then
// goes aside by its fox where that is free, as by the buttons' edge, and else waits hidden until it is; one that rises
// just over a low button stays over its fox, and a foe's, and a fellow's whose figure is not known, rise as before.
TEST(UnitWidgetSpread, AFellowsBarRisenFarOverTheControlsWaitsHiddenForAPlaceByItsFigure) {
    const ByThePlayer player{.Figure = {900, 300, 120, 260}, .Bar = {815, 560, 290, 60}};
    const Rect screen{0, 0, 1920, 1080};
    const std::vector<Rect> buttons = {{1500, 0, 420, 400}};
    const std::vector<Rect> lowButton = {{1500, 0, 420, 230}};
    const Rect underTheButtons{1700, 150, 80, 60};
    const Rect byTheEdge{1440, 100, 80, 60};
    struct Case {
        const char* Name;
        std::vector<Rect> Controls;
        Rect Figure;
        bool IsFellow;
        bool IsCrowdedOut;
        float Lift;
        float Across;
    };
    const Case cases[] = {
        {"under the buttons", buttons, underTheButtons, true, true, 0, 0},
        {"by the buttons' edge, aside", buttons, byTheEdge, true, false, 0, 1500 - Gap - 290 - 1335},
        {"just over a low button", lowButton, underTheButtons, true, false, 230 + Gap - 214, 0},
        {"a foe under the buttons", buttons, underTheButtons, false, false, 400 + Gap - 214, 0},
        {"a fellow with no figure known", buttons, {}, true, false, 400 + Gap - 214, 0},
    };
    for (const Case& each : cases) {
        const Rect figure = each.Figure.IsEmpty() ? underTheButtons : each.Figure;
        // The widget rests over the middle of its figure, on its top.
        const Rect rest{figure.X + 40 - 145, figure.Y + 64, 290, 60};
        const WidgetPlace spread =
            player.Spread(ByThePlayer::Other(rest, each.IsFellow, each.Figure), screen, {}, each.Controls);
        EXPECT_EQ(spread.IsCrowdedOut, each.IsCrowdedOut) << each.Name;
        if (!each.IsCrowdedOut) {
            EXPECT_FLOAT_EQ(spread.Lift, each.Lift) << each.Name;
            EXPECT_FLOAT_EQ(spread.Across, each.Across) << each.Name;
        }
    }
}

// What is laid first, such as the arrow that points the way at the player's feet, lies under every bar: the player's
// own rises clear of it as the others do, though of no other placed label, whose plates keep off the player's bar.
TEST(UnitWidgetSpread, EveryBarThePlayersOwnAmongThemRisesClearOfWhatIsLaidFirst) {
    const Rect arrow{20, 10, 40, 30};
    const Rect plate{0, 50, 100, 20};
    const std::vector<Rect> placed{arrow, plate};
    struct Case {
        const char* Name;
        WidgetPlace Place;
        std::size_t LaidFirst;
        float Lift;
    };
    const Case cases[] = {
        {"the player's own on the arrow, and then on the plate", Bar(0, 0, 0, 5, true), 1, 10 + 30 + Gap},
        {"the player's own, nothing laid first", Bar(0, 0, 0, 5, true), 0, 0},
        {"the player's own under a plate", Bar(0, 0, 45, 5, true), 1, 0},
        {"a foe's on the arrow rises on over the plate it then meets", Bar(0, 0, 0, 6), 1, 50 + 20 + Gap},
        {"a foe's beside the arrow", Bar(0, 100 + Gap, 0, 6), 1, 0},
    };
    for (const Case& each : cases) {
        std::vector<WidgetPlace> places{each.Place};
        SpreadWidgets(places, Gap, {}, {}, placed, {}, each.LaidFirst);
        EXPECT_FLOAT_EQ(places[0].Lift, each.Lift) << each.Name;
    }
}

} // namespace
} // namespace Orvane::Battle
