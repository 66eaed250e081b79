/*
 * Drives the leaderboard screen of the sample content against a rating service whose answers the
 * test holds back. Opening the screen dispatches an active screen change; the screen then asks for
 * the season's parameters and, once they have come, for the board of the chosen class. The tests
 * complete each ask through AnswerSeason and AnswerBoard and read the result off the canvas. Asks
 * are addressed by the order in which they were made, so a board's index follows the order in
 * which the seasons were answered and can differ from the index of its season.
 */
#include <deque>

#include <gtest/gtest.h>

#include "client/leaderboards/leaderboard_screen.h"
#include "client/notifiers/notifiers.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/user/user_storage.h"
#include "platform/base/async/completion_source.h"
#include "platform/render/screen.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/multiclass/multiclass_service.h"
#include "services/ratings/rating_provider.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "state/time/player_time_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/expected_log.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Leaderboards {
namespace {

using Rules::ScreenType;
using Services::FloorLeaderboardUserData;

// The ids have to be those of the built content: tapping the text "Warden" in the filter must lead
// to an ask with this id.
const Core::ClassId Warden(226754721);
const Core::ClassId Ranger(2080527170);
// Sixteen bytes of the same letter, the pattern RowOf uses for its rows, so a row whose name
// starts with a small m would carry the player's own id.
const Core::UserId Me{Guid::FromBytes(std::string(16, 'm'))};

// Each board and each season is answered when the test says so, in any order.
struct HeldBoards final : Services::IRatingService {
    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int) override { co_return {}; }
    // The board of all classes is recorded under an empty class id, which is how the expected
    // order of asks names it.
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { return Ask(Core::ClassId()); }
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId classId) override {
        return Ask(classId);
    }
    Task<std::vector<Services::ClassWithRank>> GetUserRanksAsync(Core::UserId, std::vector<Core::ClassId>) override {
        co_return {};
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override {
        // The source is kept unanswered and only its task is handed out, so the screen stays in
        // its loading state until AnswerSeason or a failure completes it.
        Seasons.emplace_back();
        return Seasons.back().GetTask();
    }

    // Records the class and adds the source together, so Classes[i] always tells which class
    // Boards[i] was asked for.
    Task<std::vector<FloorLeaderboardUserData>> Ask(Core::ClassId classId) {
        Classes.push_back(classId);
        Boards.emplace_back();
        return Boards.back().GetTask();
    }

    std::vector<Core::ClassId> Classes;
    // A deque grows at its end without moving the elements already there, so a source whose task
    // is being awaited stays where it is when further asks come in.
    std::deque<CompletionSource<Services::MazeSeasonParameters>> Seasons;
    std::deque<CompletionSource<std::vector<FloorLeaderboardUserData>>> Boards;
};

// Completes every load at once with no snapshots and drops every store, so nothing that reads
// players through it can keep a test waiting.
struct NoPlayers final : State::IMetaStoreService {
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey>, CancellationToken) override {
        co_return {};
    }
    Task<> StoreAsync(std::vector<State::StoreTask>, CancellationToken) override { co_return; }
};

FloorLeaderboardUserData RowOf(std::string name, Core::ClassId classId, int floor) {
    FloorLeaderboardUserData row;
    // The id is built from the first letter of the name, so two rows of one board need names with
    // different first letters to be different users. It must be read before the name is moved into
    // the row below.
    row.UserId = Core::UserId{Guid::FromBytes(std::string(16, name[0]))};
    row.CompletionTime = TimeSpan::FromSeconds(90);
    row.ClassDescription = {.ClassId = classId, .Level = 9, .Rank = 2};
    row.UserName = std::move(name);
    row.Floor = floor;
    return row;
}

// The leaderboard of the sample game for a ranger.
struct LeaderboardScreen : Testing::UITest {
    // Fills the store with the states and the group with the services first and shows the screen
    // last, so the blueprint comes up with everything defined. The current class is the ranger,
    // which is why the first board asked for in the tests is the ranger's.
    LeaderboardScreen() {
        // Set anew for each test, because the first test widens the screen to 2400 and the size is
        // not part of the fixture.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Ranger;
        classes->ClassLevels.Set(Ranger, 9);
        store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::InfoTooltipState>(),
                        InitializeState::Of<UI::LoadingNotificationState>(),
                        InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<State::PlayerTimeState>(), InitializeState::Of<State::CurrencyState>(),
                        InitializeState::Of<State::QuestsState>(), InitializeState(classes));
        group->Define(time);
        const auto me = MakeRef<Model::UserIdProvider>(Me);
        group->Define(me);
        group->Define(MakeRef<Services::RatingProvider>(boards, me));
        group->Define(MakeRef<NoPlayers>());
        group->Define(MakeRef<Testing::OpenReputation>());
        Build<Rules::MulticlassService>();
        Add<Notifiers::ActiveNotifiersProvider>();
        group->Define(
            MakeRef<Rules::GoodsPackProvider>(nullptr, std::vector<Ref<Rules::IGoodsPackElementsCollector>>{}));
        screen = Show(R"(<Use from="ui/leaderboards/leaderboard"/>)");
        StepFrame();
    }

    // Goes through the store's event and not through the screen object, and steps a frame so that
    // the screen has reacted when the call returns.
    void Open() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Leaderboard});
        StepFrame();
    }
    void Close() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
        StepFrame();
    }
    // The call is the zero-based number of the ask, counted over the whole test, and must already
    // have been made. The season ends three days after the clock's time at the moment of the
    // answer, whatever the status.
    void AnswerSeason(int call, Services::MazeSeasonStatus status) {
        boards->Seasons[static_cast<std::size_t>(call)].SetResult(Services::MazeSeasonParameters{
            .Status = status, .SeasonConfig = {.EndTime = time->Current() + TimeSpan::FromDays(3)}});
        // Half a second of frames lets the waiting code run on; after a started season the ask for
        // the board is made within this step, so a test can call AnswerBoard right afterwards.
        StepSeconds(0.5);
    }
    void AnswerBoard(int call, std::vector<FloorLeaderboardUserData> rows) {
        boards->Boards[static_cast<std::size_t>(call)].SetResult(std::move(rows));
        StepSeconds(0.5);
    }
    // Picks an entry by the text the player sees and confirms it with "Show". The panel must be
    // closed beforehand, since the first tap is on its opening button.
    void ChooseInFilter(std::string_view shown) {
        Testing::Player::Tap(*Named("Filter").FindChild("Open"));
        Testing::Player::TapText(shown);
        Testing::Player::TapText("Show");
    }

    // The clock and the boards are made by member initialisers, which run before the constructor's
    // body hands them to the group.
    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
    Ref<HeldBoards> boards = MakeRef<HeldBoards>();
    Handle<SceneObject> screen;
};

TEST_F(LeaderboardScreen, OpensOnTheCurrentClassWithTheSeasonsCountdownAndKeepsItsBoard) {
    Open();
    EXPECT_TRUE(IsShown("View"));
    ASSERT_EQ(boards->Seasons.size(), 1u);
    AnswerSeason(0, Services::MazeSeasonStatus::Started);
    // One ask, for the current class, and only after the season was answered.
    EXPECT_EQ(boards->Classes, std::vector{Ranger});
    AnswerBoard(0, {RowOf("Ysolde", Ranger, 6), RowOf("Corvin", Ranger, 8)});

    EXPECT_TRUE(Testing::Player::FindText("Corvin"));
    EXPECT_TRUE(Testing::Player::FindText("Ysolde"));
    EXPECT_TRUE(Testing::Player::FindText("The season ends in"));
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
    Testing::Picture::Take("leaderboard");
    // 2400 by 1080 is 20 by 9, against 16 by 9 before; the texts must fit in both shapes, and the
    // new size needs a frame to be laid out.
    Render::Screen::SetSize(2400, 1080);
    StepFrame();
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
    Testing::Picture::Take("leaderboard_20x9");

    // Closed by its own button and not by Close(), to see that the tap itself sets the active
    // screen to None. The state changes at once, while the view is hidden only after the next
    // frame.
    Testing::Player::Tap(*Named("View").FindChild("Panel/Close"));
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
    Open();
    EXPECT_EQ(boards->Seasons.size(), 1u) << "the board of the class is kept";
    EXPECT_TRUE(Testing::Player::FindText("Corvin"));

    // The season's end shows within a frame.
    time->JumpTo(time->Current() + TimeSpan::FromDays(4));
    // The season was given three days, so a jump of four is past its end. No new answer arrives
    // here; the text has to change from the clock alone.
    StepFrame();
    EXPECT_TRUE(Testing::Player::FindText("The season has ended"));
}

// A season in which nobody has climbed yet says so in place of a blank board.
TEST_F(LeaderboardScreen, ASeasonWithNoClimbSaysThatNobodyHasClimbed) {
    constexpr std::string_view nobody = "No one has climbed a floor this season yet.";
    Open();
    AnswerSeason(0, Services::MazeSeasonStatus::Started);
    // The season has come and its board has been asked for but not answered. Not yet loaded and
    // loaded empty must look different.
    EXPECT_FALSE(Testing::Player::FindText(nobody)) << "said while the board is still loading";
    AnswerBoard(0, {});
    EXPECT_TRUE(Testing::Player::FindText(nobody));
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
}

// A failed board is asked for again at the next opening, and a slow answer for a class chosen before is dropped.
TEST_F(LeaderboardScreen, AFailedBoardIsAskedAgainAndOnlyTheLatestIsShown) {
    Open();
    // Declared before the failure so that it is in place when the error is logged.
    const Testing::ExpectedLog failed(LogLevel::Error, "down");
    // The ask fails at the season, so no board is asked for at the first opening and Boards stays
    // empty.
    boards->Seasons[0].SetException(std::make_exception_ptr(std::runtime_error("down")));
    StepSeconds(0.5);
    Close();
    Open();
    ASSERT_EQ(boards->Seasons.size(), 2u) << "the failed board is asked for again";
    AnswerSeason(1, Services::MazeSeasonStatus::Started);
    // The season is the second one asked for but the board is the first, hence 1 above and 0 here.
    AnswerBoard(0, {RowOf("Rowan", Ranger, 9)});
    EXPECT_TRUE(Testing::Player::FindText("Rowan"));

    // This choice makes the season ask number 2 and the one for the warden below makes number 3;
    // both stay open for now.
    ChooseInFilter("All classes");
    // The filter is worked by hand this time so that the picture is taken while it is open.
    Testing::Player::Tap(*Named("Filter").FindChild("Open"));
    Testing::Picture::Take("leaderboard_filter");
    Testing::Player::TapText("Warden");
    Testing::Player::TapText("Show");
    ASSERT_EQ(boards->Seasons.size(), 4u);
    // Answered in reverse: season 3 leads to board 1 for the warden, then season 2 leads to board
    // 2 for all classes.
    AnswerSeason(3, Services::MazeSeasonStatus::Started);
    AnswerSeason(2, Services::MazeSeasonStatus::Started);
    // The boards are asked for once their seasons have come.
    EXPECT_EQ(boards->Classes, (std::vector{Ranger, Warden, Core::ClassId()}));
    AnswerBoard(1, {RowOf("Warrick", Warden, 4)});
    // The answer for the choice already left arrives last, and must not replace the warden's rows.
    AnswerBoard(2, {RowOf("Anyone", Ranger, 9)});
    EXPECT_TRUE(Testing::Player::FindText("Warrick"));
    EXPECT_FALSE(Testing::Player::FindText("Anyone"));
}

// The screen goes with its scene while its board loads; the answers that come after find nothing to show.
TEST_F(LeaderboardScreen, ABoardThatComesAfterTheScreenHasGoneIsDropped) {
    Open();
    // The season is still unanswered here, so the waiting code outlives the screen it was started
    // for.
    screen->Destroy();
    StepFrame();
    AnswerSeason(0, Services::MazeSeasonStatus::Started);
    // The load runs on without the screen and still asks for its board once the season has come.
    // The check also guards the index used in the next call.
    ASSERT_EQ(boards->Boards.size(), 1u);
    AnswerBoard(0, {RowOf("Rowan", Ranger, 9)});
    EXPECT_FALSE(Testing::Player::FindText("Rowan"));
}

} // namespace
} // namespace Orvane::Client::Leaderboards
