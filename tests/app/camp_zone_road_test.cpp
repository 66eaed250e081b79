#include <cstddef>

#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "state/quests/quests_state.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The camp's scenario asks for the ring before the beacon as the camp finishes loading, at the same moment as the
// controller that makes zones comes on: a request that came before it would be lost, and the quest could never be
// completed in that visit.
struct CampZoneRoad : Road {
    static const State::QuestState* Beacon() {
        return Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>("light_the_camp_beacon"));
    }
};

// In local play, the first homecoming and a second one, each a new load of the camp with the beacon's quest to do: both
// times the ring is made, and the second time the player who walks into it completes the quest. On the way, in the
// crypt's hall, the player who comes near the tombs on its west side wakes one skeleton among them, and says so.
TEST_F(CampZoneRoad, TheRingBeforeTheBeaconIsMadeAtEveryLoadOfTheCampWhileItsQuestIsToDo) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_TRUE(Beacon()) << "coming home gave no quest";
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("hollow_crypt"), "hollow_crypt"));
    const std::size_t skeletons = Units("skeleton").size();
    ASSERT_TRUE(WalkTo({-8, 0, -6}, 12)) << "the player did not reach the tombs of the crypt's hall";
    StepUntil([&] { return Units("skeleton").size() > skeletons; }, 120);
    StepSeconds(1);
    EXPECT_EQ(Units("skeleton").size(), skeletons + 1) << "the tombs woke no skeleton, or more than one";
    // The player's line waits while the crypt's task is announced, and is said once that has gone.
    const auto said = [] {
        const auto& lines = Store()->Get<Battle::UnitsMessageState>()->LastMessages;
        return lines.Find(Find<Model::PlayerInGameState>()->Id);
    };
    StepUntil([&] { return said() != nullptr; }, 900);
    ASSERT_TRUE(said()) << "the player says nothing of the tombs";
    Testing::Picture::Take("road_crypt_tombs_woken");
    EXPECT_EQ(said()->Text, "Bones stir among the tombs.");
    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    ASSERT_TRUE(Beacon());
    EXPECT_FALSE(Beacon()->IsCompleted);
    // The watchman's cheer opens at the ring's edge, and the player stops there, short of the centre.
    WalkTo({8, 0, 4.5f}, 10);
    StepUntil([] { return Beacon() && Beacon()->IsCompleted; }, 300);
    EXPECT_TRUE(Beacon()->IsCompleted) << "the camp's second load lost the ring's request";
}

} // namespace
} // namespace Orvane::App
