#include <gtest/gtest.h>

#include "client/crafting/stations/tier_track.h"
#include "client/crafting/stations/upgrade_notifiers.h"
#include "client/notifiers/notifiers.h"
#include "core/ids/id_of_name.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/screen_state.h"
#include "state/diaries/diaries_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_location_state.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Crafting {
namespace {

using namespace Testing;

// The bench of the lantern folk and a crate of no faction, each raised a tier for three wood; the bench's last tier
// asks the folk's favour at level 5.
struct UpgradeMarks : PlayerItemsTest {
    static constexpr int Bench = 11;
    static constexpr int Crate = 12;

    UpgradeMarks() {
        Configure<Rules::RecipeRegistry>(R"({"raise": {"RequirementItems": [{"Id": "wood", "Count": 3}]}})");
        Configure<Rules::EquipmentItemRegistry>(R"({
            "bench": {"Fraction": "folk", "TierConfigs": [{}, {}, {"UpgradeRecipeId": "raise"},
                      {"UpgradeRecipeId": "raise"}, {"UpgradeRecipeId": "raise", "RequiredReputation": 5}]},
            "crate": {"TierConfigs": [{}, {}, {"UpgradeRecipeId": "raise"}]}})");
        Configure<Rules::DiaryRegistry>(R"({"folk_diary": {"FractionId": "folk"}})");
        Configure<Rules::LocationRegistry>(
            R"({"camp": {"LocationType": "Home"}, "crypt": {"LocationType": "Battle"}})");
        store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::InteractableObjectSelectionState>());
        for (const auto& [id, kind] : {std::pair{Bench, "bench"}, std::pair{Crate, "crate"}}) {
            store->Dispatch(State::EquipmentCreatedEvent{
                .ContainerId = id, .EquipmentId = ItemIdOf(kind), .IsRepaired = true, .Tier = 1});
        }
    }

    void StandIn(std::string_view location) {
        auto state = MakeRef<State::PlayerLocationState>();
        state->CurrentLocationId = Core::IdOf<Core::LocationId>(location);
        store->Dispatch(InitializeState(state));
        Add<EquipmentUpgradeNotifiersController>();
        StepFrame();
    }

    bool IsMarked(int id) const {
        return Notifiers::NotifiersUtil::HasNotifier(*store->Get<State::ActiveNotifiersState>(), {}, id);
    }
};

// A repaired station of a faction is marked while its next tier's items are there and its favour is enough; spending
// the items takes the mark off, and a station of no faction is never marked.
TEST_F(UpgradeMarks, FollowTheItemsAndTheFavourOfTheNextTier) {
    StandIn("camp");
    EXPECT_FALSE(IsMarked(Bench)) << "marked without the wood";

    player.Put(InPocket(0), ItemOf("wood", 3));
    StepFrame();
    EXPECT_TRUE(IsMarked(Bench));
    EXPECT_FALSE(IsMarked(Crate));

    player.Put(InPocket(0), ItemOf("wood", 2));
    StepFrame();
    EXPECT_FALSE(IsMarked(Bench)) << "still marked with too little wood";

    player.Put(InPocket(0), ItemOf("wood", 9));
    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = Bench, .Tier = 3});
    StepFrame();
    EXPECT_FALSE(IsMarked(Bench)) << "marked although the last tier wants more favour";
}

// Looking at the upgrade screen of a marked station takes its mark off until its tier changes.
TEST_F(UpgradeMarks, ComeBackAfterBeingSeenOnlyWithTheNextTier) {
    player.Put(InPocket(0), ItemOf("wood", 9));
    StandIn("camp");
    ASSERT_TRUE(IsMarked(Bench));

    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = Bench});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::EquipmentUpgrade});
    StepFrame();
    EXPECT_FALSE(IsMarked(Bench));
    player.Put(InPocket(1), ItemOf("wood", 1));
    StepFrame();
    EXPECT_FALSE(IsMarked(Bench)) << "the seen mark came back without a change of tier";

    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = Bench, .Tier = 2});
    StepFrame();
    EXPECT_TRUE(IsMarked(Bench));
}

// Away from home the marks wait: a change of the items does not recompute them, a change of tier does.
TEST_F(UpgradeMarks, AwayFromHomeFollowOnlyTheTiers) {
    StandIn("crypt");
    player.Put(InPocket(0), ItemOf("wood", 3));
    StepFrame();
    EXPECT_FALSE(IsMarked(Bench));

    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = Bench, .Tier = 2});
    StepFrame();
    EXPECT_TRUE(IsMarked(Bench));
}

TEST(StationTierTrack, TellsTheTimeSavedInWholePercent) {
    for (const auto& [multiplier, percent] :
         {std::pair{1.0f, 0}, std::pair{0.75f, 25}, std::pair{0.8f, 20}, std::pair{0.5f, 50}, std::pair{0.1f, 90}}) {
        EXPECT_EQ(EquipmentUpgradeTierSpeedUpUIComponent::SavedPercent(multiplier), percent) << multiplier;
    }
}

} // namespace
} // namespace Orvane::Client::Crafting
