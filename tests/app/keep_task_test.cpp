// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <iterator>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/life/health_change.h"
#include "core/ids/id_of_name.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "platform/render/screen.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// A new player in the keep sees its task twice: the location's card with its bar, and the card of the first quest of
// the tutorial. Both say it in the same words and count the same kills, until the chest is won.
namespace Orvane::App {
namespace {

struct KeepTask : MapRoad {
    static const Model::LocationOpponentsProgress& Location() {
        return Store()->Get<Model::LocationProgressState>()->Progress;
    }

    static bool NoWindow() {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::None;
    }

    static void LayLow(Ecs::Entity foe) {
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.5);
    }

    static int Quest() {
        const State::QuestState* quest =
            Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>("clear_the_keep"));
        return quest ? quest->Progress : -1;
    }
};

TEST_F(KeepTask, TheLocationsCardAndTheFirstQuestCountTheSameFiveKills) {
    StartInTheKeep();
    // The window of the location's task opens over the HUD first, and the quest's card comes once it is gone.
    StepUntil([] { return !NoWindow(); }, 300);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::LocationTask);
    StepSeconds(0.5);
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        EXPECT_TRUE(Testing::Player::FindText("Defeat the guardians and open the chest"))
            << "the task is not told at " << name;
        Testing::Picture::Take(fmt::format("road_keep_task_{0}", name));
    }
    Render::Screen::SetSize(1920, 1080);
    StepUntil(NoWindow, 900);
    StepFrames(2);
    EXPECT_EQ(Location().OpponentsTotal, 5) << "the keep is won by another number of kills than its quest asks for";
    EXPECT_EQ(Location().OpponentsKilled, 0);
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep")) << "the keep's card words its task otherwise";
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep: defeat 5 enemies 0/5"));

    // The first falls to the attack button; the others, which stand in rooms further on, are laid low by the player
    // where they stand.
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
    StepSeconds(0.5);
    EXPECT_EQ(Location().OpponentsKilled, 1);
    EXPECT_EQ(Quest(), 1);
    std::vector<Ecs::Entity> foes = Units("skeleton");
    std::ranges::copy(Units("wolf"), std::back_inserter(foes));
    std::erase_if(foes, [](Ecs::Entity foe) { return std::ranges::count(LivingEnemies(World()), foe) == 0; });
    ASSERT_EQ(foes.size(), 4u);
    for (int kill = 2; kill <= 4; ++kill) {
        SCOPED_TRACE(kill);
        LayLow(foes[kill - 2]);
        EXPECT_EQ(Location().OpponentsKilled, kill);
        EXPECT_EQ(Quest(), kill);
    }
    // The fifth wins the keep and ends the quest, which gives way to the golem's.
    LayLow(foes.back());
    EXPECT_EQ(Location().OpponentsKilled, 5);
    EXPECT_EQ(Store()->Get<State::TutorialState>()->ActiveQuestId, Core::IdOf<Core::QuestId>("slay_the_golem"));
    StepUntil([] { return Store()->Get<Model::LocationProgressState>()->CanTakeRewards && NoWindow(); }, 1200);
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("The keep is cleared: open the reward chest"));
}

} // namespace
} // namespace Orvane::App
