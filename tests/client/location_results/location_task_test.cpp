/*
 * Checks the notification that tells a location's task, the clearing of activity points and the
 * indicator of an available chest. For the notification, a test sets any earlier counts or
 * progress, then calls Enter, which defines the match and builds the view, and then Open, which
 * makes the notification active. From there the store carries the outcome: the active
 * notification, separate counts for chest and key tasks, and a mark that the preview is completed.
 * The other two tests use the same store but leave Enter and Open aside.
 */
#include "client/location_results/activity_points_controllers.h"
#include "client/location_results/location_chest_indicator.h"
#include "client/location_results/location_task_notification.h"
#include "client/location_results/module.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "platform/canvas/button.h"
#include "platform/render/screen.h"
#include "rules/maze/maze_registry.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::LocationResults {
namespace {

using Rules::NotificationType;

// A dungeon with a location quest, told at most twice in chest locations and once in raids.
struct LocationTask : Testing::UITest {
    LocationTask() {
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.client.location_results", &RegisterLocationResultsTypes);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::IdOf<Core::UILocalizationId>("location_task.chest"), "Open the chest"}}));
        // The limits differ, 2 for chests and 1 for keys, and the raid tests rely on a single
        // telling being enough to reach theirs.
        group->Define(Testing::MakeSingletonRegistry<Rules::LocationTaskNotificationRegistry>(
            R"({"MaxChestNotifications": 2, "MaxKeyNotifications": 1})"));
        store->Dispatch(InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<State::LocationTaskNotificationState>(),
                        InitializeState::Of<Model::LocationProgressState>());
    }

    void Enter(Rules::MatchType type) {
        // The ticket is defined before the view is built, so the match type is there from the
        // start.
        group->Define(Model::BattleTicket{.MatchType = type});
        Show(R"(<Use from="ui/location_results/location_task_notification"/>)");
    }
    void Open() {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationTask});
        StepFrame();
    }
    NotificationType Active() { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Refers to the state the store holds now, so call it again after a dispatch instead of
    // keeping the result.
    const State::LocationTaskNotificationState& Counts() { return *store->Get<State::LocationTaskNotificationState>(); }
    bool PreviewCompleted() { return store->Get<Model::LocationProgressState>()->TaskPreviewCompleted; }
};

TEST_F(LocationTask, ShowsTheTaskForItsDelayThenCountsItAndMarksThePreview) {
    Enter(Rules::MatchType::Solo);
    Open();
    EXPECT_TRUE(IsShown("View"));
    EXPECT_EQ(TextOf("Description"), "Open the chest");
    // The delay ends between 4.5 and 5.5 seconds. Until then the notification stays active and
    // uncounted, as the count goes up when it closes, not when it opens.
    StepSeconds(4.5);
    EXPECT_EQ(Active(), NotificationType::LocationTask);
    EXPECT_EQ(Counts().ChestTaskNotificationShow, 0);
    StepSeconds(1);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    EXPECT_EQ(Counts().ChestTaskNotificationShow, 1);
    // A solo match counts the chest task and leaves the key task alone.
    EXPECT_EQ(Counts().KeyTaskNotificationShow, 0);
    EXPECT_TRUE(PreviewCompleted());
}

TEST_F(LocationTask, ATapPutsItAwaySooner) {
    Enter(Rules::MatchType::Solo);
    Open();
    // No time is stepped before the tap, so the close cannot come from the delay.
    Testing::Player::Tap(Get<Canvas::Button>("Close"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Counts().ChestTaskNotificationShow, 1);
}

TEST_F(LocationTask, ClosedByAnotherWindowItCountsAndItsCloseIsDropped) {
    Enter(Rules::MatchType::Solo);
    Open();
    // Another notification takes the place of this one, which counts as told although neither its
    // delay nor a tap ended it.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::SideMenu});
    StepFrame();
    EXPECT_EQ(Counts().ChestTaskNotificationShow, 1);
    // Six seconds is longer than the delay. A close still pending would set the active
    // notification to None and so shut the side menu.
    StepSeconds(6);
    EXPECT_EQ(Active(), NotificationType::SideMenu) << "the pending close was dropped";
}

TEST_F(LocationTask, ARaidAtItsLimitClosesAtOnceAndStillCountsTheKeyTask) {
    // One key telling already equals the limit of 1, so reaching the limit is enough to stop the
    // next. The chest count is past its own limit and must stay at 5, since a raid does not touch
    // it.
    store->Dispatch(State::KeyTaskNotificationShowCountChangedEvent{.Delta = 1},
                    State::ChestTaskNotificationShowCountChangedEvent{.Delta = 5});
    Enter(Rules::MatchType::Raid);
    Open();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    // Closed at once, the task still adds its telling, 1 + 1.
    EXPECT_EQ(Counts().KeyTaskNotificationShow, 2);
    EXPECT_EQ(Counts().ChestTaskNotificationShow, 5);
    EXPECT_TRUE(PreviewCompleted());
}

// Arriving in depths that the party has cleared already, there is no guardian left to defeat: the task is not told, nor
// counted against the player's tellings, and is not queued again.
TEST_F(LocationTask, InAPlaceClearedBeforeTheArrivalTheTaskIsNotToldNorCounted) {
    // Sent before Enter, so the location is already complete when the view is built.
    store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
    Enter(Rules::MatchType::Raid);
    Open();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    // Unlike the raid at its limit, this one leaves the count as it was, while the preview is
    // marked completed all the same.
    EXPECT_EQ(Counts().KeyTaskNotificationShow, 0);
    EXPECT_TRUE(PreviewCompleted());
}

// Cleared while it shows (the last guardian falls to a mate), it puts itself away and counts as told once.
TEST_F(LocationTask, ClearedWhileItShowsItPutsItselfAway) {
    Enter(Rules::MatchType::Raid);
    Open();
    EXPECT_TRUE(IsShown("View"));
    // No time has been stepped since the opening, so it is this event that closes the
    // notification, not its delay.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    EXPECT_EQ(Counts().KeyTaskNotificationShow, 1);
}

TEST_F(LocationTask, ActivityPointsLeaveWithTheLocationButNotWithItsReload) {
    Configure<Rules::GlobalMapNodeRegistry>();
    group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
    DefineNew<Rules::MazeBiomLocationsRegistry>();
    group->Define(Build<Rules::GlobalMapProvider>());
    auto location = MakeRef<State::PlayerLocationState>();
    // The player is in location 5 before the controller is added, so the first event, which names
    // 5 again, is a reload and keeps the points. The move to 6 clears them.
    location->CurrentLocationId = Core::LocationId(5);
    auto points = MakeRef<Battle::ActivityPointsState>();
    points->UnitToPoints.Add(Battle::BattleObjectId{Relay::NetworkObjectId::CreateRoomObjectId(1)}, {});
    store->Dispatch(InitializeState(location), InitializeState(points));
    Add<ActivityPointsClearController>();
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(5)});
    EXPECT_EQ(store->Get<Battle::ActivityPointsState>()->UnitToPoints.Count(), 1);
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(6)});
    EXPECT_EQ(store->Get<Battle::ActivityPointsState>()->UnitToPoints.Count(), 0);
    // The count would be 0 whether or not the state was written again, so the revision is
    // compared: leaving for the global map with no points must not produce a new state.
    const auto revision = store->GetSnapshot<Battle::ActivityPointsState>().Revision;
    group->Send(Model::GoToGlobalMap::Instance());
    EXPECT_EQ(store->GetSnapshot<Battle::ActivityPointsState>().Revision, revision) << "already empty";
}

TEST_F(LocationTask, TheChestIndicatorRevealsItselfEachTimeTheChestBecomesAvailable) {
    Render::Screen::SetSize(1920, 1080);
    Show(R"(<Object with="RectTransform" size="64 64" anchor="Center">
              <Use from="ui/location_results/location_chest_indicator" anchor="Stretch"/>
              <ContentImage style="icon" anchor="Stretch" sprite="icons/glyphs/gift"/>
            </Object>)");
    // One player is watched throughout, so IsPlaying tells whether the latest change started the
    // reveal.
    auto& reveal = *Named("Indicator").GetComponent<Animation::TimelinePlayer>();
    const auto setChest = [this](bool available) {
        store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = available});
        StepFrame();
    };
    EXPECT_FALSE(IsShown("Glow"));
    setChest(true);
    EXPECT_TRUE(IsShown("Glow"));
    EXPECT_TRUE(reveal.IsPlaying());
    // The reveal is over within a second. It has to be finished here, or the next check could not
    // tell a restart from the first run.
    StepSeconds(1);
    Testing::Picture::Take("location_results/chest_indicator");
    EXPECT_FALSE(reveal.IsPlaying());
    setChest(true);
    EXPECT_FALSE(reveal.IsPlaying()) << "shown twice, revealed once";
    setChest(false);
    EXPECT_FALSE(IsShown("Ring"));
    EXPECT_FALSE(reveal.IsPlaying()) << "hiding plays nothing";
    // Having been hidden in between, the chest counts as newly available and the reveal plays
    // again.
    setChest(true);
    EXPECT_TRUE(reveal.IsPlaying());
}

} // namespace
} // namespace Orvane::Client::LocationResults
