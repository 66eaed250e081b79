/*
 * Feeds progress states to the maze's achievement strip, built from a small markup of its own, and
 * reads back whether the strip is active and what its badge says.
 */
#include <gtest/gtest.h>

#include "client/maze/maze_achievements.h"
#include "client/maze/module.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

struct MazeAchievements : Testing::UITest {
    MazeAchievements() {
        // The markup below names the maze's component types, so they have to be registered before
        // Show reads it.
        TypeRegistry::AddModule("orvane.client.maze", &RegisterMazeClientTypes);
        strip = Show(R"(
            <UICanvas name="Card">
              <AchievementsContainerUIComponent name="Strip" size="400 100" with="HorizontalGroup">
                <AchievementUIComponent as="template" name="Badge" size="96 96" icon="Icon" levelText="Level">
                  <Image name="Icon" anchor="Stretch"/>
                  <Text name="Level" anchor="Stretch"/>
                </AchievementUIComponent>
              </AchievementsContainerUIComponent>
            </UICanvas>)")
                    ->FindChild("Strip")
                    ->GetComponent<AchievementsContainerUIComponent>();
    }

    // Takes null as well, for a player without any progress. The frame lets the strip follow the
    // new state before it is read.
    void ShowProgress(Ref<State::MazeProgressState> progress) {
        UI::UpdateComponent(strip, {.MazeProgressState = std::move(progress)});
        StepFrame();
    }
    static Ref<State::MazeProgressState> Reached(int floor) {
        auto progress = MakeRef<State::MazeProgressState>();
        progress->MaxFloorIndex = floor;
        return progress;
    }

    Handle<AchievementsContainerUIComponent> strip;
};

// No progress and floor 0 both hide the strip. Its label is still there to read while hidden and
// says 0.
TEST_F(MazeAchievements, TheDeepestFloorShowsOnceTheFirstIsPassed) {
    ShowProgress(nullptr);
    EXPECT_FALSE(strip->Owner().IsActiveSelf());
    EXPECT_EQ(TextOf("Level"), "0");
    ShowProgress(Reached(0));
    EXPECT_FALSE(strip->Owner().IsActiveSelf());
    ShowProgress(Reached(7));
    EXPECT_TRUE(strip->Owner().IsActiveSelf());
    EXPECT_EQ(TextOf("Level"), "7");
}

} // namespace
} // namespace Orvane::Client::Maze
