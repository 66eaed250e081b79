#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "core/ids/id_of_name.h"
#include "platform/base/math/rect.h"
#include "platform/render/screen.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The clear colour of the battle camera, which shows wherever the world stops.
constexpr Color Clear = Color::FromBytes(0x14, 0x12, 0x1c);

// The battle camera looks down on the player from the south, so that by a location's southern edge the lower part of
// the screen looks past the outer wall or the last trees: there the location's own ground goes on to the screen's
// edges, at either shape of the screen. The clear colour shows only on the HUD's own plates of the night's darkest
// colour, the locked skills' among them, which take a few hundredths of the lower third; where the world stopped it
// took a fifth and more.
struct LocationEdgesRoad : Road {
    static void ExpectGroundToTheScreensFoot(std::string_view where) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepSeconds(1);
            const Testing::Picture picture = Testing::Picture::Take(fmt::format("road_edge_{0}_{1}", where, width));
            const Rect lowerThird{0, 0, static_cast<float>(width), 360};
            const float share =
                static_cast<float>(picture.CountNear(Clear, lowerThird)) / (static_cast<float>(width) * 360);
            EXPECT_LT(share, 0.05f) << "of the lower third of the screen at " << where << " at " << width
                                    << " is the clear colour";
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
};

// In the camp by the way to the keep, and in the crypt's hall, where the player appears by its south wall.
TEST_F(LocationEdgesRoad, TheGroundGoesOnPastTheSouthernEdgeToTheFootOfTheScreen) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_TRUE(WalkTo({2, 0, -10}, 12)) << "the player did not reach the camp's southern edge";
    ExpectGroundToTheScreensFoot("camp_south");
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("hollow_crypt"), "hollow_crypt"));
    ExpectGroundToTheScreensFoot("crypt_hall_south");
}

} // namespace
} // namespace Orvane::App
