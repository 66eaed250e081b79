/*
 * Drives the maze controllers through a real store and message group, with hand-written services
 * in place of the backend. A test sends an event or switches the screen, looks at what the fake
 * service was asked, then completes the pending answer and checks the resulting popup,
 * notification or state. The fixtures build on each other: MazeFlow sets up the player, texts and
 * popups, while MazeSeasonEnd and MazeFloorEnd add the services of one flow each. Fakes have to be
 * defined before the controller that uses them is added, and StepFrame is called where a result
 * needs a frame to come through.
 */
#include <gtest/gtest.h>

#include "client/maze/client_maze_reward_services.h"
#include "client/maze/maze_entrance_controllers.h"
#include "client/maze/maze_floor_flow_controllers.h"
#include "client/maze/maze_season_result_controller.h"
#include "model/locations/current_location_id.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_result_notification_state.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "model/maze/maze_utils.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/completion_source.h"
#include "platform/base/exception.h"
#include "relay/codecs/codec_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/ratings/rating_provider.h"
#include "services/rooms/room_services.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_resurrection_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/player_items/test_player.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Maze {
namespace {

using Services::MazeSeasonRewardResult;

// Keeps each entrance request pending until the test completes Answer. Every call replaces Answer,
// so a request has to be answered before the next one is made, or the test loses its means of
// completing it.
struct HeldRooms final : Services::IMazeRoomsMatchmakingService {
    Task<Services::EnterMazeResponse> EnterAsync(int floorIndex) override {
        Floors.push_back(floorIndex);
        Answer = {};
        return Answer.GetTask();
    }

    std::vector<int> Floors;
    CompletionSource<Services::EnterMazeResponse> Answer;
};

// Fills the match switcher dependency for the online entrance tests, whose requests end in an
// error or an exception and so give no match to go to.
struct NoMatches final : Model::IMatchSwitcher {
    Task<> GoToMatchAsync(Model::GoToMatch) override { return {}; }
    Task<> GoToGlobalMapAsync() override { return {}; }
    Task<> SwitchStageAsync(Core::LocationId) override { return {}; }
};

// Works like HeldRooms: the count shows how often the reward was requested, and Answer belongs to
// the latest request only.
struct HeldSeasonApi final : Services::IMazeSeasonRewardServiceApi {
    Task<MazeSeasonRewardResult> CollectMazeSeasonRewardAsync() override {
        ++Calls;
        Answer = {};
        return Answer.GetTask();
    }

    int Calls = 0;
    CompletionSource<MazeSeasonRewardResult> Answer;
};

// Answers without waiting, from the fields as they stand at the moment of the call. A test that
// changes Status or Times therefore affects later calls, not results already handed out.
struct HeldRatings final : Services::IRatingService {
    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int) override { co_return Times; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId) override {
        co_return {};
    }
    Task<std::vector<Services::ClassWithRank>> GetUserRanksAsync(Core::UserId, std::vector<Core::ClassId>) override {
        co_return {};
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override {
        co_return Services::MazeSeasonParameters{.Status = Status};
    }

    Services::MazeSeasonStatus Status = Services::MazeSeasonStatus::Started;
    std::vector<Services::TimeLeaderboardUserData> Times;
};

struct NobodyId final : Model::IUserIdProvider {
    Core::UserId GetUserId() const override { return {}; }
};

// Has to equal the NameStringId given to gold in the MazeFlow constructor, since that number is
// the link from the item to its text.
constexpr Core::UILocalizationId GoldNameId{2};

// Each text reads as its id's name.
struct NamedTexts final : Configuration::ILocalizationProvider {
    // Returns a reference, so the strings are static and outlive the call. The fee text keeps a
    // placeholder, which lets a test see that the item's name was filled in: "no {0}" becomes "no
    // gold".
    const std::string& GetLocalizedString(Core::UILocalizationId id) const override {
        static const std::string closed = "closed", noFee = "no {0}", gold = "gold", other = "other";
        return id == FloorClosedId ? closed : id == FloorFeeLackingId ? noFee : id == GoldNameId ? gold : other;
    }
};

// Common ground for the tests below: a player who can be given items, gold with a visible name,
// and initialised popup and entrance price states.
struct MazeFlow : Testing::ContainerTest {
    MazeFlow() {
        player.DefineIn(*group);
        DefineNew<NamedTexts>();
        Configure<Rules::ItemVisualRegistry>(R"({"gold": {"VisualParameters": {"NameStringId": 2}}})");
        store->Dispatch(InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<State::LocationEnterPriceState>());
    }

    // Copies the queued texts in order, so that a test can compare the whole queue and would also
    // notice an extra message.
    std::vector<std::string> Messages() const {
        std::vector<std::string> said;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            said.push_back(message.Message);
        }
        return said;
    }

    // Goes through None first, so that each call is a real change to the floors screen even if
    // that screen is already active. Without this step a repeated call might not count as opening
    // it again.
    void OpenFloors() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::MazeFloors});
    }

    Rules::NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Testing::TestPlayer player{store};
};

TEST_F(MazeFlow, TheOnlineEntranceSendsOneCallAtATimeAndHearsAgainAfterAFailure) {
    const auto rooms = DefineNew<HeldRooms>();
    DefineNew<NoMatches>();
    group->Define(Relay::CodecRegistryBuilder::Build());
    Add<OnlineMazeEntranceController>();

    // The request for floor 3 is still pending when 4 is asked for, so 4 is dropped rather than
    // queued: it is missing from the later lists as well.
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(3));
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(4));
    EXPECT_EQ(rooms->Floors, std::vector{3});
    // An error response ends the request just as a success would. Floor 5 is sent with no frame in
    // between, so the controller has to be ready again as soon as the answer is set.
    rooms->Answer.TrySetResult({.IsError = true});
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(5));
    EXPECT_EQ(rooms->Floors, (std::vector{3, 5}));
    {
        // This time the task itself fails. The exception has to be logged as an error and must
        // still release the controller, or floor 6 would never be sent.
        const Testing::ExpectedLog failed(LogLevel::Error, "the rooms are down");
        rooms->Answer.TrySetException(InvalidOperationException("the rooms are down"));
        StepFrame();
    }
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(6));
    EXPECT_EQ(rooms->Floors, (std::vector{3, 5, 6}));
}

// A floor that the backend refuses says why: for want of the fee set aside for it, named as the entrance screen names
// it, or as closed. Nothing is entered.
TEST_F(MazeFlow, ARefusedFloorSaysWhyOnline) {
    const auto rooms = DefineNew<HeldRooms>();
    DefineNew<NoMatches>();
    group->Define(Relay::CodecRegistryBuilder::Build());
    Add<OnlineMazeEntranceController>();
    store->Dispatch(State::SetMazeEntranceFeeEvent{.Price = {.Id = Testing::ItemIdOf("gold"), .Count = 10}});
    player.Give("gold", 9);
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(1));
    rooms->Answer.TrySetResult({.IsError = true});
    EXPECT_EQ(Messages(), std::vector<std::string>{"no gold"}) << "9 gold of the 10 set aside";
    // The queue keeps old messages, so it is emptied before the second attempt; otherwise "no
    // gold" would still stand ahead of "closed".
    store->Dispatch(Model::PopupMessagesClearedEvent{});
    // Brings the player from 9 to exactly 10 gold, which shows that holding just the fee is enough
    // to rule it out as the reason.
    player.Give("gold", 1);
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(1));
    rooms->Answer.TrySetResult({.IsError = true});
    EXPECT_EQ(Messages(), std::vector<std::string>{"closed"}) << "the fee is held: the floor is not open";
}

// Sets up the season reward flow with a rating provider over HeldRatings and the real client
// reward service over HeldSeasonApi. The result controller is not added here but in EndSeason,
// once the season's state is in place.
struct MazeSeasonEnd : MazeFlow {
    MazeSeasonEnd() {
        ratings = MakeRef<HeldRatings>();
        group->Define(MakeRef<Services::RatingProvider>(ratings, MakeRef<NobodyId>()));
        api = DefineNew<HeldSeasonApi>();
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        Install([](DependencyTree& tree) { tree.Register<ClientMazeSeasonRewardService>(); });
        store->Dispatch(InitializeState(store->Get<State::MazeSeasonProgressState>()),
                        InitializeState(store->Get<State::MazeProgressState>()));
    }

    // Opens three floors, rolls two back and completes the season with the same delta of -2. The
    // controller is added last, so it starts with a season that has already ended. A seasonId of
    // -1 stands for a season without rewards.
    void EndSeason(int seasonId) {
        store->Dispatch(State::MazeFloorOpenedEvent{.Delta = 3}, State::MazeFloorRollbackEvent{.Delta = -2},
                        State::MazeSeasonCompletedEvent{.Delta = -2, .SeasonId = seasonId});
        controller = Add<MazeSeasonResultController>();
    }

    const Model::MazeSeasonRewardsUIState& Display() const { return *store->Get<Model::MazeSeasonRewardsUIState>(); }

    Ref<HeldRatings> ratings;
    Ref<HeldSeasonApi> api;
    Handle<MazeSeasonResultController> controller;
};

TEST_F(MazeSeasonEnd, CollectsOnceShowsTheResultAndOffersItAgainAfterARefusal) {
    EndSeason(7);
    EXPECT_TRUE(Display().IsCompleted);

    // The second opening comes while the first request is unanswered, and the single call shows
    // that it is not repeated.
    OpenFloors();
    OpenFloors();
    EXPECT_EQ(api->Calls, 1);
    {
        // The service replied, but the goods could not be unpacked. That is logged as a warning,
        // not an error, and neither the window nor the class results may appear.
        const Testing::ExpectedLog refused(LogLevel::Warning, "not unpacked");
        api->Answer.TrySetResult({.UnpackingResult = {.Status = Rules::GoodsPackUnpackStatus::NoResources}});
        StepFrame();
    }
    EXPECT_EQ(Notification(), Rules::NotificationType::None);
    EXPECT_TRUE(Display().ClassToInfo.empty());

    // The refusal must leave the season collectable, so opening the screen again sends a second
    // request, with a fresh Answer to complete.
    OpenFloors();
    EXPECT_EQ(api->Calls, 2);
    MazeSeasonRewardResult result{.UnpackingResult = {.Status = Rules::GoodsPackUnpackStatus::Success},
                                  .IsLimited = true};
    // The place and the limited flag have to travel from the service's result into the UI state
    // that the window reads.
    result.ClassToInfo.Add(Core::ClassId(1), {.Place = 4, .Floor = 9});
    api->Answer.TrySetResult(result);
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::MazeSeasonResult);
    EXPECT_EQ(Display().ClassToInfo.At(Core::ClassId(1)).Place, 4);
    EXPECT_TRUE(Display().IsLimited);
}

// The map was left while the reward was on its way: the reward is kept, and no window opens over the next scene.
TEST_F(MazeSeasonEnd, ARewardThatComesAfterTheMapIsLeftOpensNothing) {
    EndSeason(7);
    OpenFloors();
    ASSERT_EQ(api->Calls, 1);
    // The owner is destroyed and a frame passes while the request is still open, so the successful
    // answer arrives with nobody left to show it.
    controller->Owner().Destroy();
    StepFrame();
    api->Answer.TrySetResult({.UnpackingResult = {.Status = Rules::GoodsPackUnpackStatus::Success}});
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::None);
}

TEST_F(MazeSeasonEnd, ASeasonWithoutRewardsIsMarkedCollectedWithoutARequest) {
    // With -1 there is nothing to fetch: the progress state is cleared and the notification marked
    // as done locally, with no service call.
    EndSeason(-1);
    OpenFloors();
    EXPECT_EQ(api->Calls, 0);
    EXPECT_FALSE(store->Get<State::MazeSeasonProgressState>()->IsCompleted);
    EXPECT_TRUE(Display().IsNotificationCompleted);
}

TEST_F(MazeSeasonEnd, NothingIsCollectedOnceAFloorWasOpenedAfterTheRollBack) {
    EndSeason(7);
    // One more floor opened means that the progress no longer matches the rollback, so the first
    // opening must not collect although the season has status Started.
    store->Dispatch(State::MazeFloorOpenedEvent{.Delta = 1});
    OpenFloors();
    // The extra floor is then taken back, which restores the earlier progress, but the season is
    // now Stopped. The final check covers both openings, as the call count is never reset.
    ratings->Status = Services::MazeSeasonStatus::Stopped;
    store->Dispatch(State::MazeFloorRollbackEvent{.Delta = -1});
    OpenFloors();
    EXPECT_EQ(api->Calls, 0);
}

// Counts notifications of a state change, not the marks within it, which is how the biome test
// tells one batch from several dispatches.
struct ChangeCounter final : Object {
    void OnChange(IMutableState&) { ++Count; }
    int Count = 0;
};

// Serves fixed maze data: GetLocations returns Stages for whatever floor is asked, and Rows holds
// the biomes by lowest floor index. Tests fill in only what their path reads.
struct FixedFloors final : Rules::IMazeLocationsProvider {
    const LocationSet& AllLocations() const override { return all; }
    const OrderedMap<Rules::MazeStage, LocationSet>& StageToLocations() const override { return stages; }
    const std::vector<Rules::MazeFloorParameters>& FloorLocationsData() const override { return Rows; }
    Task<> InitializeAsync() override { return {}; }
    std::vector<Core::LocationId> GetLocations(std::uint16_t) override { return Stages; }

    std::vector<Core::LocationId> Stages;
    LocationSet all;
    OrderedMap<Rules::MazeStage, LocationSet> stages;
    std::vector<Rules::MazeFloorParameters> Rows;
};

TEST_F(MazeFlow, ALocalFloorWhoseFeeIsNotHeldIsNotEnteredAndSaysWhy) {
    // Counts how often a match was asked for, since without a server the controller goes straight
    // to the match and leaves no request to inspect.
    struct CountedMatches final : Model::IMatchSwitcher {
        Task<> GoToMatchAsync(Model::GoToMatch) override {
            ++Asked;
            return {};
        }
        Task<> GoToGlobalMapAsync() override { return {}; }
        Task<> SwitchStageAsync(Core::LocationId) override { return {}; }
        int Asked = 0;
    };
    // Gives the floor one location to play, so that the missing fee is what stops the first
    // attempt and the second can go through.
    DefineNew<FixedFloors>()->Stages = {Core::LocationId(5)};
    const auto matches = DefineNew<CountedMatches>();
    Add<NoServerMazeEntranceController>();
    store->Dispatch(State::SetMazeEntranceFeeEvent{.Price = {.Id = Testing::ItemIdOf("gold"), .Count = 10}});
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(0));
    EXPECT_EQ(Messages(), std::vector<std::string>{"no gold"});
    EXPECT_EQ(matches->Asked, 0);
    // The same request now succeeds: the refusal left nothing behind that blocks the next attempt.
    player.Give("gold", 10);
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(0));
    EXPECT_EQ(matches->Asked, 1);
}

TEST_F(MazeFlow, ANewFloorMarksItsNewBiomesAndItsBetterChancesInOneBatch) {
    store->Dispatch(InitializeState(store->Get<State::ActiveNotifiersState>()));
    FixedFloors floors;
    // Floor 4 is where both tables change. Biome 2 joins biome 1, and the Epic chance goes from
    // 0.1 to 0.3 while Rare stays at 1.
    floors.Rows = {{.MinFloorIndex = 0, .BiomIds = {Core::MazeBiomId(1)}},
                   {.MinFloorIndex = 4, .BiomIds = {Core::MazeBiomId(1), Core::MazeBiomId(2)}}};
    const auto abilities = Testing::ReadEntry<Rules::MazeAbilitiesEntry>(R"({"RarityDropMultipliersByFloor": {
        "Intervals": [
            {"Interval": {"IncludeStartIndex": 0, "ExcludeEndIndex": 4},
             "Value": {"RarityToChance": [{"RarityType": "Rare", "RarityChance": 1}, {"RarityType": "Epic", "RarityChance": 0.1}]}},
            {"Interval": {"IncludeStartIndex": 4, "ExcludeEndIndex": 100},
             "Value": {"RarityToChance": [{"RarityType": "Rare", "RarityChance": 1}, {"RarityType": "Epic", "RarityChance": 0.3}]}}]}})");
    const auto counter = MakeRef<ChangeCounter>();
    // Held in a named variable so that the subscription lasts through both checks below.
    const Subscription subscription =
        store->Subscribe(StateTypeOf<State::ActiveNotifiersState>(), {counter, &ChangeCounter::OnChange});

    // Floor 3 shares its biomes and chances with the floors before it, so the notifier state must
    // not be touched at all.
    Model::MazeUtils::CheckNewMazeContentAndNotify(*store, floors, abilities, 3);
    EXPECT_EQ(counter->Count, 0);
    Model::MazeUtils::CheckNewMazeContentAndNotify(*store, floors, abilities, 4);
    EXPECT_EQ(counter->Count, 1);
    const auto& marks =
        store->Get<State::ActiveNotifiersState>()->Notifiers.At(Model::MazeUtils::MazeNotifierSectionId);
    // Biome 2 is marked by its own id, and 200 is the mark for the better Epic chance. Biome 1 and
    // the unchanged Rare chance leave none. Both marks arrived in the single change counted above.
    EXPECT_EQ(marks, (OrderedSet<std::int64_t>{2, 200}));
}

// Records which floor and result each reward was requested for, and holds the reward back until
// the test completes the latest Answer.
struct HeldRewards final : Services::IMazeRewardServiceApi {
    Task<Rules::MazeFloorRewards> GiveRewardAsync(std::uint16_t floor,
                                                  Rules::MazeFloorCompletionResult result) override {
        Requests.emplace_back(floor, result);
        Answer = {};
        return Answer.GetTask();
    }

    std::vector<std::pair<int, Rules::MazeFloorCompletionResult>> Requests;
    CompletionSource<Rules::MazeFloorRewards> Answer;
};

// Floor 2 of three stages, played in its second, whose leaderboard has a run of 40 s and one of 80 s.
struct MazeFloorEnd : MazeFlow {
    MazeFloorEnd() {
        ratings = MakeRef<HeldRatings>();
        // Filled in before the controller is added, because the fake hands out a copy of the times
        // when it is asked.
        ratings->Times = {{.CompletionTime = TimeSpan::FromSeconds(40)}, {.CompletionTime = TimeSpan::FromSeconds(80)}};
        group->Define(MakeRef<Services::RatingProvider>(ratings, MakeRef<NobodyId>()));
        rewards = DefineNew<HeldRewards>();
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        Install([](DependencyTree& tree) { tree.Register<ClientMazeRewardService>(); });
        store->Dispatch(InitializeState(store->Get<State::MazeProgressState>()),
                        InitializeState(store->Get<State::PlayerResurrectionState>()));
        Configure<Rules::MazeRegistry>(R"({"1": {}})");
        Configure<Rules::MazeAbilitiesRegistry>(R"({"1": {}})");
        DefineNew<FixedFloors>();
        DefineNew<Model::MazeFloorData>(std::uint16_t{2},
                                        std::vector{Core::LocationId(1), Core::LocationId(2), Core::LocationId(3)});
        // Location 2 is the second entry in the floor's list, and that position is what makes the
        // stage Medium in the give-up test.
        DefineNew<Model::CurrentLocationId>(Core::LocationId(2));
        controller = Add<MazeFloorCompletedController>();
        // Gives the controller a frame after it is added, before a test sends it anything.
        StepFrame();
    }

    const Model::MazeResultNotificationState& Result() const {
        return *store->Get<Model::MazeResultNotificationState>();
    }

    Ref<HeldRatings> ratings;
    Ref<HeldRewards> rewards;
    Handle<MazeFloorCompletedController> controller;
};

TEST_F(MazeFloorEnd, AGiveUpEarnsItsStagesShareWithoutAPlace) {
    group->Send(Model::PlayerGiveUpInMazeEvent::Instance());
    ASSERT_EQ(rewards->Requests.size(), 1u);
    // Compares the whole result, so apart from the death stage every field must keep its default,
    // success included.
    EXPECT_EQ(rewards->Requests[0].second, (Rules::MazeFloorCompletionResult{.DeathStage = Rules::MazeStage::Medium}));
    // The loading notification covers the wait for the reward and has to be gone once the answer
    // has been handled.
    EXPECT_TRUE(UI::LoadingNotificationScope::IsActive(store));

    rewards->Answer.TrySetResult({.ExperienceReward = 12});
    StepFrame();
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    EXPECT_EQ(Notification(), Rules::NotificationType::MazeResult);
    // A floor given up has no finishing time, so the result carries -1 for no place and a duration
    // of 0, while the reward itself is still shown.
    EXPECT_EQ(Result().PlaceNumber, -1);
    EXPECT_EQ(Result().FloorDuration, 0);
    EXPECT_EQ(Result().FloorRewards.ExperienceReward, 12);
}

TEST_F(MazeFloorEnd, AFinishedFloorIsPlacedByItsTimeAndAFailedRewardShowsNothing) {
    const struct {
        float duration;
        // Against runs of 40 and 80 s, 30 is first and 40 ties for first, as an equal time does
        // not push the player down. 41 is second, and 90 is slower than both, which gives -1
        // rather than third.
        int place;
    } cases[] = {{30, 1}, {40, 1}, {41, 2}, {90, -1}};
    for (const auto& test : cases) {
        EXPECT_EQ(controller->GetPlayerRatingNumber(test.duration, {.IsSuccess = true}), test.place) << test.duration;
    }

    group->Send(Model::MazeFloorComplete{.Duration = 50, .IsSuccess = true});
    {
        const Testing::ExpectedLog failed(LogLevel::Error, "no reward today");
        // A failed reward has to take the loading notification down as well, or it would stay over
        // the screen with no result to replace it.
        rewards->Answer.TrySetException(InvalidOperationException("no reward today"));
        StepFrame();
    }
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    EXPECT_EQ(Notification(), Rules::NotificationType::None);

    // The same completion is sent again to show that the failure did not block the controller. The
    // reward must be requested during Send, because the next line completes whichever Answer is
    // current.
    group->Send(Model::MazeFloorComplete{.Duration = 50, .IsSuccess = true});
    rewards->Answer.TrySetResult({});
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::MazeResult);
    // 50 s lies between the runs of 40 and 80, hence second place.
    EXPECT_EQ(Result().PlaceNumber, 2);
    EXPECT_EQ(Result().FloorDuration, 50);
}

} // namespace
} // namespace Orvane::Client::Maze
