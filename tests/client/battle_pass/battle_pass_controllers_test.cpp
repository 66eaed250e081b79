/*
 * Runs the battle pass's notifier dots, its preview and its level popup against a store, a test
 * clock and small configured registries. A test shows a controller or widget from markup,
 * dispatches state events and steps frames, because much of the work is done a frame after the
 * event. The dots are then read from ActiveNotifiersState, the preview from the screen queue and
 * the popup from its widgets. Several tests depend on whether the controller is shown before or
 * after the pass begins.
 */
#include "client/battle_pass/battle_pass_controllers.h"
#include "client/battle_pass/battle_pass_hud.h"
#include "client/battle_pass/battle_pass_notifiers.h"
#include "client/battle_pass/module.h"
#include "client/notifiers/notifiers.h"
#include "core/ids/id_of_name.h"
#include "model/screens/ui_state_queue_state.h"
#include "rules/battle_pass/module.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::BattlePass {
namespace {

using Core::IdOf;
using Core::NotifierSectionId;
using Rules::ScreenType;

// These must match the ids in the markup that Notifiers shows, since IsOn looks the dots up by
// them.
constexpr NotifierSectionId Root{1}, Rewards{2}, Daily{3}, Weekly{4};

// A pass of two levels in a season of 2030, with a day's set of one free and one premium quest and a week's set of one.
struct BattlePassControllers : Testing::UITest {
    BattlePassControllers() {
        TypeRegistry::AddModule("orvane.client.battle_pass", &RegisterBattlePassTypes);
        // Season 5 runs from 1 to 29 January 2030. The clock is set to noon on 3 January, inside
        // the season and in keeping with Day = 3 in StartThePass.
        Configure<Rules::BattlePassScheduleRegistry>(R"({"5": {"StartDate": "2030-01-01", "EndDate": "2030-01-29",
            "BattlePasses": [{"BattlePassId": 9}]}})");
        // There are two levels, each with a free and a premium reward. The popup test relies on
        // there being no third.
        Configure<Rules::BattlePassLevelsRegistry>(R"({"9": {"Levels": [
            {"Experience": 10, "FreeReward": 101, "PremiumReward": 201},
            {"Experience": 10, "FreeReward": 102, "PremiumReward": 202}]}})");
        Configure<Rules::BattlePassQuestsRegistry>(R"({"9": {
            "DailyQuests": [{"FreeQuests": [{"QuestId": 1}], "PremiumQuests": [{"QuestId": 2}]}],
            "WeeklyQuests": [{"FreeQuests": [{"QuestId": 3}]}]}})");
        // With a goal of 1, a progress of 1 from Give is enough to finish any of these quests.
        Configure<Rules::QuestRegistry>(
            R"({"1": {"Type": 0, "Goal": 1}, "2": {"Type": 0, "Goal": 1}, "3": {"Type": 0, "Goal": 1}})");
        // The two locations differ in type: "camp" is a home, where the preview may be queued, and
        // "keep" is a battle, where it may not.
        Configure<Rules::LocationRegistry>(R"({"camp": {"LocationType": "Home"}, "keep": {"LocationType": "Battle"}})");
        // The states have to be in the store before a test dispatches events that change them or a
        // controller reads them.
        store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::UIStateQueueState>(),
                        InitializeState::Of<Model::BattlePassPreviewState>(),
                        InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<State::QuestsState>(),
                        InitializeState::Of<State::BattlePassState>());
        time->JumpTo(DateTime(2030, 1, 3, 12));
    }

    // Starts the pass in two batches, so for a moment the store holds season 5 without pass 9. The
    // reset at the front lets a test call this again and begin at level 0.
    void StartThePass() {
        store->Dispatch(State::BattlePassResetEvent{},
                        State::BattlePassCurrentSeasonIdChangedEvent{.SeasonId = Core::ConfigId(5)});
        store->Dispatch(State::BattlePassCurrentBattlePassIdChangedEvent{.BattlePassId = Core::BattlePassId(9)},
                        State::BattlePassDayChangedEvent{.Day = 3});
    }
    // Adds the quest before its progress, which needs a quest to count for. It sends no
    // completion; a test that wants the quest completed dispatches that event itself.
    void Give(int quest, int progress) {
        store->Dispatch(
            State::QuestAddedEvent{.QuestId = Core::QuestId(quest), .Source = State::QuestSource::BattlePass});
        store->Dispatch(State::QuestProgressChangedEvent{.QuestId = Core::QuestId(quest), .Delta = progress});
    }
    bool IsOn(NotifierSectionId section) const {
        return store->Get<State::ActiveNotifiersState>()->Notifiers.Contains(section);
    }
    // Steps two frames so that the controller is running before the test changes anything.
    void Notifiers() {
        Show(R"(<BattlePassNotifiersController battlePassRootScreenNotifierId="1" battlePassRewardsScreenNotifierId="2"
            battlePassDailyQuestsScreenNotifierId="3" battlePassWeeklyQuestsScreenNotifierId="4"/>)");
        StepFrames(2);
    }
    int Queued() const { return static_cast<int>(store->Get<Model::UIStateQueueState>()->SortedScreens.size()); }

    // Made by its initializer, before the constructor's body sets it to a day of the season.
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
};

TEST_F(BattlePassControllers, DotsTellOfANewPassUntilItsScreenAndOfWhatCanBeCollectedAFrameLater) {
    // The controller is shown before the pass begins, so it sees the pass arrive as a change.
    Notifiers();
    StartThePass();
    // No frame is stepped here: the dot of a new pass is set during the dispatch itself, unlike
    // the dots for rewards and quests below.
    EXPECT_TRUE(IsOn(Root)) << "a new pass";
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BattlePassPreview});
    EXPECT_TRUE(IsOn(Root)) << "the preview is not one of its screens";
    // The weekly quests are one of the pass's own screens, so opening them counts as having seen
    // the new pass, even though the root screen was not opened.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BattlePassWeeklyQuests});
    EXPECT_FALSE(IsOn(Root));

    // Level 1 makes its free reward, 101, collectable.
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 1});
    EXPECT_FALSE(IsOn(Rewards)) << "not before the next frame";
    StepFrames(2);
    EXPECT_TRUE(IsOn(Rewards));
    Give(2, 1);
    // Quest 2 is finished, but it stands among the premium quests and the player has no premium
    // yet.
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Core::QuestId(2)});
    StepFrames(2);
    EXPECT_FALSE(IsOn(Daily)) << "a premium quest counts only with premium";
    // Nothing happens to the quest here. Premium alone must make the controller count again, which
    // lights the dot for the quest completed earlier.
    store->Dispatch(State::BattlePassPremiumChangedEvent{.HasPremium = true});
    StepFrames(2);
    EXPECT_TRUE(IsOn(Daily));
    EXPECT_FALSE(IsOn(Weekly)) << "only the set the quest belongs to";
    // One level has been reached, so a mask of 1 covers it. With premium on, both tracks have a
    // reward for that level, and both masks are needed to put the dot out.
    store->Dispatch(State::BattlePassFreeRewardsCollectedMaskChangedEvent{.Mask = Core::Mask64{1}},
                    State::BattlePassPremiumRewardsCollectedMaskChangedEvent{.Mask = Core::Mask64{1}});
    StepFrames(2);
    EXPECT_FALSE(IsOn(Rewards)) << "the last reward taken";
}

TEST_F(BattlePassControllers, ThePreviewIsQueuedOncePerSeasonAndNeverInABattle) {
    // The location is set before the controller is shown, so its first look already finds the
    // player in a battle, with a running pass that would otherwise be due.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("keep")});
    StartThePass();
    group->Define(Model::LoadCompleted::Instance());
    Show(R"(<BattlePassPreviewController/>)");
    StepFrames(2);
    EXPECT_EQ(Queued(), 0) << "in a battle";

    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("camp")});
    // Sends the season again with the same id 5, which gives the controller a cue to look again
    // now that the player is in the camp.
    store->Dispatch(State::BattlePassCurrentSeasonIdChangedEvent{.SeasonId = Core::ConfigId(5)});
    StepFrames(2);
    ASSERT_EQ(Queued(), 1);
    // This is one below the largest signed 32-bit number, so a single int value lies above it.
    EXPECT_EQ(store->Get<Model::UIStateQueueState>()->SortedScreens.front().Priority, 2147483646);
    EXPECT_EQ(store->Get<Model::BattlePassPreviewState>()->ShownSeasonId, Core::ConfigId(5));
    // Emptying the queue lets the next count show new entries alone. The season is still noted as
    // shown in ShownSeasonId, and that must keep the preview from being queued a second time.
    store->Dispatch(Model::UIStateQueueClearedEvent{});
    store->Dispatch(State::BattlePassCurrentSeasonIdChangedEvent{.SeasonId = Core::ConfigId(5)});
    StepFrames(2);
    EXPECT_EQ(Queued(), 0) << "once in the season";
}

// The rules store a new season in two batches, the season before the pass, and its handler runs before either.
TEST_F(BattlePassControllers, ASeasonThatBeginsInTheCampQueuesItsPreviewOnceItIsStored) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("camp")});
    group->Define(Model::LoadCompleted::Instance());
    Show(R"(<BattlePassPreviewController/>)");
    StepFrames(2);
    EXPECT_EQ(Queued(), 0) << "no pass yet";
    // The controller is already running, so it hears of the season while the pass id is not yet
    // stored. It must wait for the second batch, or the preview would be queued without pass 9.
    StartThePass();
    StepFrames(2);
    ASSERT_EQ(Queued(), 1) << "the new season's preview";
    EXPECT_EQ(store->Get<Model::BattlePassPreviewState>()->BattlePassId, Core::BattlePassId(9));
}

// Signed in, the pass that the backend began arrives as its copy of the state, with no event of a new season.
TEST_F(BattlePassControllers, APassThatArrivesWholeInTheCampQueuesItsPreview) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("camp")});
    group->Define(Model::LoadCompleted::Instance());
    Show(R"(<BattlePassPreviewController/>)");
    StepFrames(2);
    // The backend's copy is written over the client's state, which stays the same object.
    const Snapshot<State::BattlePassState> held = store->GetSnapshot<State::BattlePassState>();
    // These writes change the object that the store already holds, so its earlier values are gone
    // before the dispatch. A controller that compares the old object with the new one would find
    // no difference; the raised revision marks the update.
    held.State->CurrentSeasonId = Core::ConfigId(5);
    held.State->CurrentBattlePassId = Core::BattlePassId(9);
    held.State->Day = 3;
    store->Dispatch(InitializeState(held.State, held.Revision + 1));
    StepFrames(2);
    EXPECT_EQ(Queued(), 1) << "the backend's pass";
}

TEST_F(BattlePassControllers, TheLevelPopupPlaysTheFirstRiseAndTakesInTheRestSilently) {
    // The pass starts before the popup is shown, so the popup takes level 0 as its starting point.
    StartThePass();
    // One object serves as the toggled view and as the timeline's player. The timeline lasts one
    // second, which the steps below count on, and the view starts hidden.
    const auto popup = ShowWidget<BattlePassLevelChangePopupRootUIComponent>(R"(
        <BattlePassLevelChangePopupRootUIComponent viewToggler="View" previousLevelText="View/Before"
            currentLevelText="View/After" levelUpTimeline="View">
          <VisualObjectToggler name="View" active="false">
            <with.TimelinePlayer>length 1</with.TimelinePlayer>
            <Text name="Before"/><Text name="After"/>
          </VisualObjectToggler>
        </BattlePassLevelChangePopupRootUIComponent>)");
    StepFrames(2);
    EXPECT_FALSE(IsShown("View"));
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 1});
    StepFrames(2);
    EXPECT_TRUE(IsShown("View"));
    EXPECT_EQ(std::pair(TextOf("Before"), TextOf("After")), std::pair(std::string("0"), std::string("1")));
    // The level goes from 1 to 6 while the timeline runs. The popup keeps showing 1, and this rise
    // gets no showing of its own later.
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 5});
    StepFrames(2);
    EXPECT_EQ(TextOf("After"), "1") << "a rise while it plays is taken in";
    // One and a half seconds outlast the timeline of one second, after which the view must hide
    // itself.
    StepSeconds(1.5);
    EXPECT_FALSE(IsShown("View"));
    // The state changes again with the popup idle. Had the rise to 6 merely been put off, it would
    // appear now.
    store->Dispatch(State::BattlePassExperienceChangedEvent{.ExperienceDelta = 1});
    StepFrames(2);
    EXPECT_FALSE(IsShown("View")) << "past the last level nothing more is shown";
    // The level falls from 6 to 0. The popup must take that over as its new starting point, so the
    // next rise reads 0 to 1 and not 6 to 1.
    StartThePass();
    store->Dispatch(State::BattlePassLevelChangedEvent{.LevelDelta = 1});
    StepFrames(2);
    EXPECT_EQ(std::pair(TextOf("Before"), TextOf("After")), std::pair(std::string("0"), std::string("1")))
        << "a new pass starts from 0 without a popup of its own";
}

} // namespace
} // namespace Orvane::Client::BattlePass
