#include <gtest/gtest.h>

#include "app/road.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "state/quests/quests_state.h"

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
// times the ring is made, and the second time the player who walks into it completes the quest.
TEST_F(CampZoneRoad, TheRingBeforeTheBeaconIsMadeAtEveryLoadOfTheCampWhileItsQuestIsToDo) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_TRUE(Beacon()) << "coming home gave no quest";
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("hollow_crypt"), "hollow_crypt"));
    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    ASSERT_TRUE(Beacon());
    EXPECT_FALSE(Beacon()->IsCompleted);
    ASSERT_TRUE(WalkTo({8, 0, 4.5f}, 10)) << "the player did not reach the ring before the beacon";
    StepUntil([] { return Beacon() && Beacon()->IsCompleted; }, 300);
    EXPECT_TRUE(Beacon()->IsCompleted) << "the camp's second load lost the ring's request";
}

} // namespace
} // namespace Orvane::App
