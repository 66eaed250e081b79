/*
 * Checks how an astral tide season is announced, shown in a window that ends by itself, and
 * previewed on the map. The fixture has one node, at rank 1, while the season covers ranks 2 and 3
 * of its location, so SetRank decides whether the season reaches an opened place. With loading
 * completed the controller queues a notification, and the viewed index moves only once that
 * notification becomes active; queued and announced are thus two separate stages. The tests of the
 * window and the preview add no controller and drive their components directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/common/module.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/global_map/astral_tide/astral_tide_start_notification.h"
#include "client/global_map/astral_tide/module.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/global_map/selection_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/maze/maze_registry.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/text/time_utils.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Rules::NotificationType;

// Both ids have to match the node registry configured in the fixture: its key "5" and its default
// location 50.
constexpr Core::GlobalMapNodeId Node{5};
constexpr Core::LocationId Location{50};

// A season of index 3 that brings its modifiers to the location of node 5 at tier 1, ranks 2 and 3.
Rules::AstralTideSeasons Season(const DateTime& now) {
    Rules::AstralTideLocationParameters location{.LocationId = Location};
    location.Tiers.Set(1);
    location.Ranks.Set(2);
    location.Ranks.Set(3);
    Rules::AstralTideSeasons seasons;
    // The season began a day before the given time and ends two days after it, so it is running
    // now. Description 7 is "Stars fall on the keep" in the fixture's table, and information 9 is
    // what a click on the preview reports.
    seasons.CurrentParameters = {.Index = 3,
                                 .Start = now - TimeSpan::FromDays(1),
                                 .End = now + TimeSpan::FromDays(2),
                                 .DescriptionId = Core::UILocalizationId(7),
                                 .InformationId = Core::InformationId(9),
                                 .LocationsParameters = {location}};
    return seasons;
}

struct AstralTideDisplay : Testing::UITest {
    AstralTideDisplay() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.global_map.astral_tide", &RegisterGlobalMapAstralTideTypes);
        // The location is given as a default value, so node 5 leads to location 50 at each rank
        // the tests set, and only the rank decides whether the season fits.
        Configure<Rules::GlobalMapNodeRegistry>(
            R"({"5": {"StartTier": 1, "StartRank": 1, "LocationByRank": {"DefaultValue": 50}}})");
        // The "x2" here is the text that the preview's test looks for.
        Configure<Rules::AstralTideVisualRegistry>(
            R"({"1": {"PreviewElements": [{"Icon": "icons/glyphs/flag", "Value": "x2"}]}})");
        // The maze is put on node 9, apart from the node under test.
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::UILocalizationId(7), "Stars fall on the keep"},
            {Core::IdOf<Core::UILocalizationId>("global_map.astral_tide.started"), "The astral tide rises"},
            {UI::TimeUtils::DaysId, "d"},
            {UI::TimeUtils::HoursId, "h"},
            {UI::TimeUtils::MinutesId, "m"},
            {UI::TimeUtils::SecondsId, "s"}}));
        DefineNew<Testing::OpenReputation>(std::uint8_t{1});
        const auto location = MakeRef<State::PlayerLocationState>();
        // Set before the state is dispatched, so the store starts out with the global map active.
        location->IsGlobalMapActive = true;
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<State::GlobalMapState>(), InitializeState(location),
                        InitializeState::Of<Model::GlobalMapSelectionState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::UIStateQueueState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<Model::AstralTideStartNotificationState>(),
                        InitializeState::Of<Model::AstralTideState>());
        // Needs the global map state dispatched above, as this event fills in a node of it. Rank 1
        // lies just below the season's ranks.
        store->Dispatch(State::NodeInitEvent{.NodeId = Node, .StartRank = 1});
        // Built last, when the registries and states above are in place.
        group->Define(Build<Rules::GlobalMapProvider>());
        Build<Services::GlobalMapNodeDataProvider>();
    }

    // The store changes first and the message follows, so a listener that reads the store on the
    // message finds the new rank.
    void SetRank(std::uint16_t rank) {
        store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = rank});
        group->Send(Model::GlobalMapNodeRankChange::WithValues(Node, rank));
    }
    // Puts the same season into the provider and the store. The index is 3 at every call, so a
    // second call brings fresh data for the same season and not the next one.
    void StartSeason() {
        tide->SetData(Season(time->Current()));
        store->Dispatch(Model::AstralTideStateChangedEvent{.Seasons = tide->GetSeasons()});
    }
    // Counts only the season's own entries; 2 would mean that it was queued twice.
    int Queued() const {
        const auto& queue = *store->Get<Model::UIStateQueueState>();
        return static_cast<int>(std::ranges::count_if(queue.SortedScreens, [](const auto& screen) {
            return screen.Notification == NotificationType::AstralTideStarted;
        }));
    }
    // Stays at -1 until an announcement has been shown, then holds that season's index.
    int Viewed() const { return store->Get<Model::AstralTideStartNotificationState>()->ViewedIndex; }
    // The controller is added before loading completes. The test of a fresh install takes these
    // steps itself, to look at the queue in between.
    void Load() {
        Add<AstralTideStartedNotificationController>();
        group->Define(Model::LoadCompleted::Instance());
        StepFrame();
    }

    // Takes one picture at each width and restores 1920 at the end, so that taps made later meet
    // the usual layout. It steps three frames of its own, which a test with timed steps has to
    // allow for.
    void TakePictures(std::string_view name) {
        for (const auto& [width, size] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrame();
            Testing::Picture::Take(fmt::format("client/global_map/{0}_{1}", name, size));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrame();
    }

    // Both are defined in the group before the constructor's body runs. The provider begins with
    // empty seasons, so no season is running until StartSeason.
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    Ref<Rules::AstralTideProvider> tide = DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
};

TEST_F(AstralTideDisplay, ASeasonIsAnnouncedOnceWhenItFirstReachesAnOpenedPlace) {
    Load();
    StartSeason();
    EXPECT_EQ(Queued(), 0) << "rank 1 is not among the season's";
    EXPECT_EQ(Viewed(), -1);

    SetRank(2);
    EXPECT_EQ(Queued(), 1) << "the rank change opened a target";
    // Rank 3 is covered by the season as well, so this change would queue a second entry if the
    // waiting one were not taken into account.
    SetRank(3);
    EXPECT_EQ(Queued(), 1) << "waiting in the queue already";

    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::AstralTideStarted});
    EXPECT_EQ(Viewed(), 3) << "the window shows";
    // The notification is reset and the queue emptied, so neither can hold back a new entry; the
    // viewed index alone has to do it.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    store->Dispatch(Model::UIStateQueueClearedEvent{});
    SetRank(2);
    // Sets the same seasons again, so that a repeated update is tried as well as a rank change.
    tide->SetData(tide->GetSeasons());
    EXPECT_EQ(Queued(), 0) << "the same season is never announced twice";
    EXPECT_EQ(Viewed(), 3);
}

// The way into a location drops what waits in the queue: a season whose window never showed is announced at the next
// try, on the next map.
TEST_F(AstralTideDisplay, ASeasonWhoseWindowWasDroppedUnseenIsQueuedAgain) {
    Load();
    StartSeason();
    SetRank(2);
    ASSERT_EQ(Queued(), 1);
    EXPECT_EQ(Viewed(), -1) << "queued is not yet announced";
    // Empties the queue before the notification was ever active, so the viewed index is still -1.
    store->Dispatch(Model::UIStateQueueClearedEvent{});
    // Stands in for the next map's controller. Load has already marked loading as completed, so it
    // may queue within its first frame.
    Add<AstralTideStartedNotificationController>();
    StepFrame();
    EXPECT_EQ(Queued(), 1) << "the next map does not announce the season";
    EXPECT_EQ(Viewed(), -1);
}

TEST_F(AstralTideDisplay, AFreshInstallHearsOfARunningSeasonAfterLoading) {
    // The rank and the season are both in place before the controller exists, so it has to read
    // the current state and cannot rely on a change to wake it.
    SetRank(2);
    StartSeason();
    Add<AstralTideStartedNotificationController>();
    StepFrame();
    EXPECT_EQ(Queued(), 0) << "not before loading has completed";
    group->Define(Model::LoadCompleted::Instance());
    StepFrame();
    EXPECT_EQ(Queued(), 1);
}

TEST_F(AstralTideDisplay, TheAnnouncementShowsEachReachedPlaceAndEndsByItself) {
    Show(R"(<Use from="ui/global_map/astral_tide_start"/>)");
    SetRank(2);
    StartSeason();
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::AstralTideStarted});
    StepFrame();
    EXPECT_TRUE(IsShown("TideView"));
    // Showing the window adds one entry to the back trace, and the last check finds it removed
    // again.
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);
    StepSeconds(0.5);
    // Half a second into the animation, a new season update starts it over. The times below count
    // from here.
    StartSeason();
    StepFrame();
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::AstralTideStarted)
        << "new seasons start the animation over";
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId.Value, 0) << "and the places wait for it";
    // Tries both ways of closing by hand, Back and a tap on the view's button, during the
    // animation. The notification has to be still active at the check further down.
    Get<AstralTideStartNotificationRootUIComponent>("AstralTideStart").Back();
    Testing::Player::Tap(Named("TideView").GetComponentInChildren<Canvas::Button>());
    // By 1.3 seconds after the restart the animation is over and the first reached place, node 5,
    // is selected.
    StepSeconds(1.3);
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, Node) << "after the animation";
    TakePictures("astral_tide_start");
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::AstralTideStarted)
        << "the close button does not close it";
    // With the place shown for a while the window ends unaided, within 2.9 stepped seconds of the
    // restart.
    StepSeconds(1.6);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::None);
    // The notification is cleared first; the view hides on the frame after.
    StepFrame();
    EXPECT_FALSE(IsShown("TideView"));
    EXPECT_TRUE(store->Get<Model::BackTraceState>()->BackTrace.empty());
}

TEST_F(AstralTideDisplay, ASeasonWithNoExactPlaceEndsRightAfterItsAnimation) {
    Show(R"(<Use from="ui/global_map/astral_tide_start"/>)");
    // Rank 4 is above the season's 2 and 3, so there is no place to visit.
    SetRank(4);
    StartSeason();
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::AstralTideStarted});
    // The same 1.3 seconds after which the test above finds a place selected; with none to show,
    // the window has already ended.
    StepSeconds(1.3);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::None);
    // A selected id of 0 means that no node was ever picked.
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId.Value, 0);
}

TEST_F(AstralTideDisplay, ThePreviewShowsWhileTheSeasonReachesAnOpenedPlace) {
    const auto preview = ShowWidget<AstralTidePreviewUIComponent>(R"(<Use from="ui/global_map/astral_tide_preview"/>)");
    // Declared outside the lambda, because the click callback keeps a reference to it after feed
    // has returned.
    std::vector<int> clicked;
    // The preview receives its data as properties, taken as snapshots of the store, so a change
    // shows only after another call.
    const auto feed = [&] {
        UpdateComponent(preview, {.OnClick = [&](Core::InformationId id) { clicked.push_back(id.Value); },
                                  .AstralTide = store->GetSnapshot<Model::AstralTideState>(),
                                  .PlayerLocation = store->GetSnapshot<State::PlayerLocationState>(),
                                  .GlobalMap = store->GetSnapshot<State::GlobalMapState>(),
                                  .TimeProvider = Handle<Core::ITimeProvider>(time),
                                  .GlobalMapNodeDataProvider = group->Cast<Services::GlobalMapNodeDataProvider>(),
                                  .AstralTideVisualRegistry = group->Cast<Rules::AstralTideVisualRegistry>(),
                                  .LocalizationProvider = group->Cast<Configuration::ILocalizationProvider>()});
        StepFrame();
    };
    feed();
    EXPECT_FALSE(IsShown("TidePanel")) << "no season";
    StartSeason();
    feed();
    // The season is running, but the node is still at the rank 1 it started with.
    EXPECT_FALSE(IsShown("TidePanel")) << "rank 1 is not reached";
    // A rank raised into the season shows it, in the same season.
    SetRank(3);
    feed();
    ASSERT_TRUE(IsShown("TidePanel"));
    EXPECT_EQ(TextOf("TideLabel"), "Stars fall on the keep");
    EXPECT_EQ(TextOf("Value"), "x2");
    TakePictures("astral_tide_preview");
    Testing::Player::Tap(Named("TideButton"));
    // The 9 is the season's information id, handed on by the click; the exact match also rules out
    // a second call.
    EXPECT_EQ(clicked, (std::vector{9}));
}

} // namespace
} // namespace Orvane::Client::GlobalMap
