/*
 * Runs the maze entrance, its bonuses and the season result as real windows over a store filled
 * with known state. The fixture initialises the states first, then defines the services that read
 * them, and shows the windows last, since these look both up as they start. A test dispatches
 * events or taps what is in view, steps time so the windows can follow, and then reads the visible
 * texts, the store or the events heard. Leaderboard requests stay open in a fake service until the
 * test answers them, which lets it choose when a board arrives and after which other one.
 */
#include <deque>

#include <gtest/gtest.h>

#include "client/maze/maze_background_group.h"
#include "client/maze/maze_bonus_widgets.h"
#include "client/maze/maze_entrance_screen.h"
#include "client/maze/maze_season_result.h"
#include "client/notifiers/notifiers.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/maze/maze_flow_events.h"
#include "model/maze/maze_runtime_state.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "model/maze/maze_utils.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/user/user_storage.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/completion_source.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/items/armor_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/player_items/player_items.h"
#include "services/ratings/rating_provider.h"
#include "state/classes/player_class_state.h"
#include "state/equipment/equipments_state.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/maze/no_maze_locations.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Maze {
namespace {

using Rules::ScreenType;

const Core::ItemId Gold = Core::IdOf<Core::ItemId>("gold");
// The number by which the sample game knows its warden.
const Core::ClassId Warden(226754721);
// These two stand beside the warden in the season result, to give it classes with other places.
const Core::ClassId Ranger(2080527170);
const Core::ClassId Mystic(-649885286);
// RunOf makes a user id from the first letter of a name, so a capitalised name never yields this
// id of small letters, and no such row counts as the player's own.
const Core::UserId Me{Guid::FromBytes(std::string(16, 'm'))};

// Each board is answered when the test says so, in any order.
struct HeldBoards final : Services::IRatingService {
    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int floor) override {
        // The order of the requests is kept as well as their floors: the entry at one position
        // here belongs to the answer at the same position in Answers.
        Floors.push_back(floor);
        Answers.emplace_back();
        // The task stays pending until the test sets the result of this source, so a screen that
        // has asked is left in its loading state.
        return Answers.back().GetTask();
    }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId) override {
        co_return {};
    }
    Task<std::vector<Services::ClassWithRank>> GetUserRanksAsync(Core::UserId, std::vector<Core::ClassId>) override {
        co_return {};
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override {
        // The season is reported as running, whatever the season states in the store say.
        co_return Services::MazeSeasonParameters{.Status = Services::MazeSeasonStatus::Started};
    }

    // Floor indices from 0, as the service is asked for them; the rows on the screen show the
    // index plus one.
    std::vector<int> Floors;
    // A deque leaves its earlier elements where they are when it grows at the end, so a source
    // whose task is already awaited is not moved by the next request.
    std::deque<CompletionSource<std::vector<Services::TimeLeaderboardUserData>>> Answers;
};

// Loads no snapshots and drops what it is given to store, so no player data outlives or precedes a
// test.
struct NoPlayers final : State::IMetaStoreService {
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey>, CancellationToken) override {
        co_return {};
    }
    Task<> StoreAsync(std::vector<State::StoreTask>, CancellationToken) override { co_return; }
};

// The user id is sixteen copies of the first letter of the name, so names on one board need
// different first letters to count as different users.
Services::TimeLeaderboardUserData RunOf(std::string name, double seconds) {
    // The members in braces are initialised in the order written, so the letter is read here
    // before the last member moves the name away.
    return {.UserId = Core::UserId{Guid::FromBytes(std::string(16, name[0]))},
            .CompletionTime = TimeSpan::FromSeconds(seconds),
            .ClassDescription = {.ClassId = Warden, .Level = 3, .Rank = 1},
            .UserName = std::move(name)};
}

// The tower of the sample game over an empty screen, for a warden who has opened floor index 2 (shown as 3), whose
// fee is ten gold.
struct MazeEntrance : Testing::UITest {
    MazeEntrance() {
        // Some tests leave the screen 2400 wide, so the size is set for each test before anything
        // is laid out.
        Render::Screen::SetSize(1920, 1080);
        // The registries that DefineServices casts out of the group come from this content, so it
        // has to be defined before that call.
        Testing::DefineBuiltContent(*group);
        auto progress = MakeRef<State::MazeProgressState>();
        progress->OpenedFloorIndex = 2;
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        // The states must be in the store before DefineServices, which takes the equipment,
        // storage and currency states from it to build the player's items.
        store->Dispatch(
            InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
            InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<Model::PopupState>(),
            InitializeState::Of<Model::YesNoNotificationState>(), InitializeState::Of<UI::InfoTooltipState>(),
            InitializeState::Of<UI::LoadingNotificationState>(), InitializeState::Of<State::ActiveNotifiersState>(),
            InitializeState::Of<State::MazeSeasonProgressState>(),
            InitializeState::Of<Model::MazeSeasonRewardsUIState>(), InitializeState::Of<Model::MazeRuntimeState>(),
            InitializeState::Of<State::PlayerState>(), InitializeState::Of<State::LocationEnterPriceState>(),
            InitializeState::Of<State::PlayerInventoryState>(), InitializeState::Of<State::CurrencyState>(),
            InitializeState::Of<State::EquipmentsState>(), InitializeState::Of<State::PlayerStorageState>(),
            InitializeState(progress), InitializeState(classes));
        DefineServices();
        // Listens from before the first tap, so an empty list of events means that no entrance was
        // requested, not that one was missed.
        requests = Add<Testing::Heard<Model::MazeEntranceRequested>>();
        ShowTheScreens();
    }

    // Again when a test changes what the screens read once, at their start.
    void ShowTheScreens() {
        // Empty on the call from the constructor, when there is nothing to take down yet.
        if (windows) {
            windows->Destroy();
            // The frame lets the old windows go before new ones of the same names appear;
            // otherwise a search by name could find the old ones.
            StepFrame();
        }
        windows =
            Show(R"(<UICanvas name="Windows" order="50"><Use from="ui/maze/background"/><Use from="ui/maze/entrance"/>)"
                 R"(<Use from="ui/maze/bonuses"/>)"
                 R"(<Use from="ui/maze/season_result"/></UICanvas>)");
        // The components start within this frame, so a test may use them as soon as the method
        // returns.
        StepFrame();
        // Fetched again on each showing, since a handle from before would point into the windows
        // just destroyed.
        screen = Named("MazeEntrance").GetComponent<MazeEntranceScreenRootUIComponent>();
    }

    // Needs the built content in the group and the states in the store. The update contexts are
    // built first because the player's items are made of them.
    void DefineServices() {
        DefineNew<Testing::TestTime>();
        const auto inventory = Build<Rules::PlayerInventoryUpdateContexts>();
        const auto equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
            store, group->Cast<Configuration::ItemRegistry>(), group->Cast<Rules::EquipmentItemRegistry>(),
            group->Cast<Rules::EquipmentConfigRegistry>(), group->Cast<Rules::ContainerSlotsConfigRegistry>(),
            store->Get<State::EquipmentsState>());
        const auto storage =
            MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
        group->Define(
            MakeRef<Services::PlayerItems>(*store, equipment, inventory, storage, store->Get<State::CurrencyState>()));
        // The rating provider gets the same object that the group hands out, so both agree on who
        // the player is.
        const auto me = MakeRef<Model::UserIdProvider>(Me);
        group->Define(me);
        group->Define(MakeRef<Services::RatingProvider>(boards, me));
        group->Define(MakeRef<NoPlayers>());
        // The fixture keeps its own reference, so a test can change the floors here and call
        // ShowTheScreens to have them read.
        group->Define(locations);
        Build<Rules::RarityProvider>();
        // Kept in a handle so that a test can ask whether a dot is lit without looking for its
        // picture.
        notifiers = Add<Notifiers::ActiveNotifiersProvider>();
        group->Define(
            MakeRef<Rules::GoodsPackProvider>(nullptr, std::vector<Ref<Rules::IGoodsPackElementsCollector>>{}));
    }

    // The event makes the tower the active screen, and the step gives it time to appear. It also
    // sends the first board request, for the floor the tower opens on, so that request is call 0
    // of Answer.
    void Open() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::MazeFloors});
        StepSeconds(0.3);
    }
    // The call is the position of the request and not a floor: after opening on index 2 and
    // tapping floor 1, call 1 answers index 0. That request must have been made already, as the
    // index is not checked.
    void Answer(int call, std::vector<Services::TimeLeaderboardUserData> rows) {
        boards->Answers[call].SetResult(std::move(rows));
        StepSeconds(0.3);
    }
    // The amount is a change and not a balance, so two calls add up.
    void GiveGold(int amount) {
        store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Gold, .Delta = amount});
        StepFrame();
    }
    // The rows of the tower that are in view, from the top.
    std::vector<std::string> ShownFloors() {
        // The label inside a row is found by the name of its object. Rows scrolled out of view are
        // left out, so this tells what the player sees and not how many floors the tower holds.
        std::vector<std::string> numbers;
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            if (text->Owner().Name() == "Number") {
                numbers.push_back(text->GetText());
            }
        }
        return numbers;
    }
    // Takes the number as shown, so "1" is floor index 0, and returns the parent of the label,
    // which is the row to tap. A floor out of view throws, which ends the test there instead of
    // tapping something else.
    SceneObject& FloorRow(std::string_view number) {
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            if (text->Owner().Name() == "Number" && text->GetText() == number) {
                return *text->Owner().Parent();
            }
        }
        throw std::logic_error("no such floor in view");
    }
    // The root object is found whether its window is open or not, so it is the View beneath it
    // that tells.
    bool Shown(std::string_view root) { return Named(root).FindChild("View")->IsActiveInHierarchy(); }
    // Tells whether the button looks usable: 1 for a floor that may be entered, 0.5 for one that
    // may not or while the roll-back plays.
    float EnterAlpha() { return Named("Enter").GetComponent<Canvas::CanvasGroup>()->Alpha(); }
    ScreenType Screen() { return store->Get<Model::ScreenState>()->ActiveScreen; }

    // The two fakes are made with the fields, before the constructor's body runs, because
    // DefineServices hands them on from there.
    Ref<HeldBoards> boards = MakeRef<HeldBoards>();
    Ref<Testing::NoMazeLocations> locations = MakeRef<Testing::NoMazeLocations>();
    Handle<SceneObject> windows;
    Handle<Testing::Heard<Model::MazeEntranceRequested>> requests;
    Handle<MazeEntranceScreenRootUIComponent> screen;
    Handle<Notifiers::ActiveNotifiersProvider> notifiers;
};

TEST_F(MazeEntrance, OpensOnTheCurrentFloorAndEntersItForItsFee) {
    // The windows exist from the start but stay hidden until their screen becomes the active one.
    EXPECT_FALSE(Shown("MazeEntrance"));
    Open();
    ASSERT_TRUE(Shown("MazeEntrance"));
    ASSERT_TRUE(Shown("MazeBackground"));
    // The floors opened and the next, the highest at the top.
    EXPECT_EQ(ShownFloors(), (std::vector<std::string>{"4", "3", "2", "1"}));
    // Opening asks for one board, that of the opened floor, and not for one board per row.
    EXPECT_EQ(boards->Floors, std::vector<int>{2});

    // Ten gold for the floor, and the player has none: the tap does nothing.
    Testing::Player::TapText("Enter");
    EXPECT_TRUE(requests->Events.empty());
    EXPECT_FALSE(store->Get<State::LocationEnterPriceState>()->MazeLocationEnterPrice);

    // More than the fee on purpose: had the ten been spent, the balance at the end would read 5
    // and not 15.
    GiveGold(15);
    Testing::Player::TapText("Enter");
    const auto fee = store->Get<State::LocationEnterPriceState>()->MazeLocationEnterPrice;
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->Id, Gold);
    EXPECT_EQ(fee->Count, 10u);
    ASSERT_EQ(requests->Events.size(), 1u);
    // Index 2 is the floor shown as 3, the one selected on opening, since no row was tapped.
    EXPECT_EQ(requests->Events[0].RequestedFloorIndex, 2);
    // Set aside, not spent.
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.At(Gold), 15u);
}

TEST_F(MazeEntrance, AFloorAboveTheOpenedOneIsShownAndCannotBeEntered) {
    GiveGold(50);
    // The leader has come further, so the tower shows a floor more.
    store->Dispatch(Model::UpdateMaxServerOpenedFloorEvent{.MaxServerOpenedFloorIndex = 4});
    Open();
    // The leader's index 4 is shown as 5. Without it the tower would end at 4, one above the
    // player's own floor 3.
    EXPECT_EQ(ShownFloors(), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // The tower still opens on the player's own floor, and the fifty gold cover its fee, so the
    // button starts out usable.
    EXPECT_FLOAT_EQ(EnterAlpha(), 1.0f);
    Testing::Player::Tap(FloorRow("5"));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(EnterAlpha(), 0.5f);
    Testing::Player::TapText("Enter");
    // The gold would cover a fee, so it is the closed floor that stops the tap here and not the
    // price.
    EXPECT_TRUE(requests->Events.empty());

    // Tapping the selected floor again asks for no board; a floor below asks again, and may be entered.
    Testing::Player::Tap(FloorRow("5"));
    Testing::Player::Tap(FloorRow("1"));
    StepSeconds(0.2);
    // Opening asked for index 2, the first tap on "5" for 4, and "1" for 0. The second tap on "5"
    // would have added another 4 before the 0.
    EXPECT_EQ(boards->Floors, (std::vector<int>{2, 4, 0}));
    EXPECT_FLOAT_EQ(EnterAlpha(), 1.0f);
    Testing::Player::TapText("Enter");
    ASSERT_EQ(requests->Events.size(), 1u);
    EXPECT_EQ(requests->Events[0].RequestedFloorIndex, 0);
}

TEST_F(MazeEntrance, ABoardThatComesLateForAnEarlierFloorIsDropped) {
    Open();
    Testing::Player::Tap(FloorRow("1"));
    StepSeconds(0.2);
    ASSERT_EQ(boards->Floors, (std::vector<int>{2, 0}));
    // Call 1 belongs to the floor now selected, so its rows appear although call 0 is still open.
    Answer(1, {RunOf("Brannoc", 40), RunOf("Ysolde", 90.5), RunOf("Tamsin", 91.5)});
    // This one is for index 2, which was left before its answer came; were it shown, floor 1 would
    // carry the times of another floor.
    Answer(0, {RunOf("Slowpoke", 300)});
    EXPECT_TRUE(Testing::Player::FindText("Brannoc"));
    EXPECT_FALSE(Testing::Player::FindText("Slowpoke"));
    // Places from 1, minutes and seconds with the ties to the even second.
    EXPECT_TRUE(Testing::Player::FindText("00:40"));
    // 90.5 seconds lies midway between 90 and 91 and goes to the even 90, while 91.5 goes to 92.
    // Rounding halves upwards would give 01:31 here.
    EXPECT_TRUE(Testing::Player::FindText("01:30"));
    EXPECT_TRUE(Testing::Player::FindText("01:32"));
    EXPECT_TRUE(Testing::Player::FindText("3"));
}

// A floor that nobody has finished says so instead of leaving the board blank, and only once its answer is in.
TEST_F(MazeEntrance, ABoardWithNoTimesSaysThatNobodyHasOne) {
    constexpr std::string_view nobody = "No one has a time on this floor yet. Climb it first!";
    Open();
    EXPECT_FALSE(Testing::Player::FindText(nobody)) << "said while the board is still loading";
    // An answer without rows is a finished answer, which is what sets it apart from the open
    // request above.
    Answer(0, {});
    EXPECT_TRUE(Testing::Player::FindText(nobody));

    Testing::Player::Tap(FloorRow("1"));
    StepSeconds(0.2);
    Answer(1, {RunOf("Brannoc", 40)});
    EXPECT_TRUE(Testing::Player::FindText("Brannoc"));
    // The sentence has to go again when a floor with times follows an empty one.
    EXPECT_FALSE(Testing::Player::FindText(nobody));
}

// Each row takes the look of its place, and a row shown again for another place changes its look with it.
TEST_F(MazeEntrance, TheFirstThreePlacesAreGoldSilverAndBronzeAndTheRestPlain) {
    Open();
    Answer(0, {RunOf("Brannoc", 40), RunOf("Ysolde", 50), RunOf("Tamsin", 60), RunOf("Odo", 70)});
    // Lists the looks that are on, row by row. A row with two looks on adds two entries and one
    // with none adds nothing, so comparing the list also shows that each row has exactly one.
    const auto looks = [&] {
        std::vector<std::string> shown;
        for (const auto& row : Named("MazeEntrance").GetComponentsInChildren<MazeLeaderboardItemUIComponent>()) {
            // A row view that the list holds in reserve is switched off by its group.
            if (!row->Owner().IsActiveInHierarchy() || !row->ViewGroup().IsInteractable()) {
                continue;
            }
            for (const std::string_view look : {"Golden", "Silver", "Bronze", "Default"}) {
                // Reads the look's own switch, as the row around it is already known to be in
                // view.
                if (row->Owner().FindChild(look)->IsActiveSelf()) {
                    shown.emplace_back(look);
                }
            }
        }
        return shown;
    };
    EXPECT_EQ(looks(), (std::vector<std::string>{"Golden", "Silver", "Bronze", "Default"}));

    Testing::Player::Tap(FloorRow("1"));
    StepSeconds(0.2);
    Answer(1, {RunOf("Odo", 70), RunOf("Tamsin", 80)});
    // Odo was fourth and plain and now leads in gold. The board shrinks from four rows to two, and
    // the rows left over must not be counted with their old looks.
    EXPECT_EQ(looks(), (std::vector<std::string>{"Golden", "Silver"}));
}

// The map was left while the board of the floor was still on its way: its answer finds no screen and is dropped.
TEST_F(MazeEntrance, ABoardThatComesAfterTheScreenIsGoneIsDropped) {
    Open();
    ASSERT_EQ(boards->Floors, std::vector<int>{2});
    Named("Windows").Destroy();
    StepFrame();
    // The source belongs to the fixture and not to the screen, so the request can still be
    // completed after the windows are gone. The continuation then runs without a screen to write
    // to.
    Answer(0, {RunOf("Brannoc", 40)});
    EXPECT_FALSE(Testing::Player::FindText("Brannoc"));
}

TEST_F(MazeEntrance, ASeasonsEndShowsTheFloorReachedThenRollsBackAndTellsTheFloorsLost) {
    // The backend rolled floor 7 back to floor 2, and stores the five floors lost as -5.
    store->Dispatch(State::MazeFloorOpenedEvent{.Delta = 5}, State::MazeFloorRollbackEvent{.Delta = -5},
                    State::MazeSeasonCompletedEvent{.Delta = -5, .SeasonId = 3});
    StepFrame();
    Open();
    // The stored floor is back at 2 + 5 - 5 = 2, yet the tower adds the five lost floors and stays
    // at index 7 until the season's reward is collected.
    EXPECT_EQ(screen->GetCurrentFloorIndex(), 7);
    EXPECT_EQ(ShownFloors().front(), "8");
    // Only the stored floor may be entered.
    EXPECT_FLOAT_EQ(EnterAlpha(), 0.5f);

    // Collecting the reward is what starts the roll-back; until then the tower holds the floor
    // reached.
    store->Dispatch(Model::AddMazeSeasonRewardEvent{}, Model::MazeSeasonRewardCollectedUIEvent{});
    StepFrame();
    // The current floor changes at once, ahead of the animation, so the index alone does not tell
    // that the roll-back has ended.
    EXPECT_EQ(screen->GetCurrentFloorIndex(), 2);
    // The five floors lost stay in the tower and close there, as it scrolls down to the floor kept.
    ASSERT_EQ(ShownFloors().front(), "8") << "the floors lost vanished before they closed";
    // Climbs from the row of floor 8 to the object that holds the closing animation. The name is
    // asserted next, so a change in the nesting fails there and not in a search for the player
    // component.
    const SceneObject& closing = *FloorRow("8").Parent()->Parent()->Parent();
    ASSERT_EQ(closing.Name(), "Closed");
    EXPECT_TRUE(closing.GetComponent<Animation::TimelinePlayer>()->IsPlaying());
    StepSeconds(0.5);
    // The roll-back plays: nothing leaves or enters meanwhile.
    screen->Back();
    // Gives a wrongly accepted Back the frame it needs to show its effect, so the unchanged screen
    // below means something.
    StepFrame();
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    EXPECT_FLOAT_EQ(EnterAlpha(), 0.5f);

    // Long enough for the closing and the scroll to end, after which the dialog comes up.
    StepSeconds(5);
    const Model::YesNoNotificationState& dialog = *store->Get<Model::YesNoNotificationState>();
    EXPECT_TRUE(dialog.IsActive);
    // Five is the difference between index 7 and index 2, told as a count of floors.
    EXPECT_NE(dialog.Parameters.DescriptionValue.find("5 floors"), std::string::npos)
        << dialog.Parameters.DescriptionValue;
    EXPECT_FALSE(store->Get<Model::MazeSeasonRewardsUIState>()->IsCompleted);
    // The same call that was ignored during the roll-back now leaves the map.
    screen->Back();
    StepFrame();
    EXPECT_EQ(Screen(), ScreenType::None);
}

TEST_F(MazeEntrance, TheSeasonsResultShowsAsManyPlacesAsAreRewardedAndClosesIntoTheRollBack) {
    store->Dispatch(State::MazeFloorOpenedEvent{.Delta = 5}, State::MazeFloorRollbackEvent{.Delta = -5},
                    State::MazeSeasonCompletedEvent{.Delta = -5, .SeasonId = 3});
    Open();
    // Places and floors count from 0 here and from 1 on the window: place 4 on floor 3 reads as
    // "Place 5" and "Floor 4".
    OrderedMap<Core::ClassId, State::ClassInfo> places;
    places.Add(Warden, {.Place = 0, .Floor = 6});
    places.Add(Ranger, {.Place = 4, .Floor = 3});
    places.Add(Mystic, {.Place = 12, .Floor = 1});
    // The limit of two places is set before the window is shown. With three classes placed, it
    // keeps the warden's and the ranger's and leaves out the mystic's, the worst of them.
    store->Dispatch(
        State::MazeSeasonRewardsChangedEvent{.Place = 0, .ClassId = Warden, .MaxRewardPlacePerPlayer = 2},
        Model::AddMazeSeasonRewardEvent{.ClassToInfo = places, .IsLimited = true},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MazeSeasonResult});
    StepSeconds(0.3);
    ASSERT_TRUE(Shown("MazeSeasonResult"));
    // Two places are rewarded: the warden's first, golden, and the ranger's fifth, plain.
    EXPECT_TRUE(Testing::Player::FindText("Place 1"));
    EXPECT_TRUE(Testing::Player::FindText("Place 5"));
    EXPECT_FALSE(Testing::Player::FindText("Place 13"));
    EXPECT_TRUE(Testing::Player::FindText("Floor 7"));
    EXPECT_TRUE(Testing::Player::FindText("Only your best 2 classes are rewarded."));
    const auto rows = Named("MazeSeasonResult").GetComponentsInChildren<MazeLeaderboardItemUIComponent>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->Owner().FindChild("Golden")->IsActiveSelf());
    // The look follows the place on the leaderboard and not the position in this window: the
    // second row is a fifth place, so it is plain and not silver.
    EXPECT_TRUE(rows[1]->Owner().FindChild("Default")->IsActiveSelf());
    EXPECT_EQ(screen->GetCurrentFloorIndex(), 7) << "the tower waits for the window to close";
    // The window is as high as its two rows and the note beneath them, all within it.
    EXPECT_THAT(Testing::Player::FindTextFaults(Named("MazeSeasonResult")), testing::IsEmpty());
    Testing::Picture::Take("maze_season_result_places");

    // A tap beside the window closes it as its cross does.
    Testing::Player::Tap(Vector2{60, 1000});
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("MazeSeasonResult"));
    EXPECT_TRUE(store->Get<Model::MazeSeasonRewardsUIState>()->IsNotificationCompleted);
    // Closing the window counts as collecting, so the tower drops from 7 to 2 just as in the test
    // before.
    EXPECT_EQ(screen->GetCurrentFloorIndex(), 2);
}

TEST_F(MazeEntrance, ASeasonWithoutAPlaceSaysSo) {
    // No class is given a place, and the window is shown without the tower having been opened.
    store->Dispatch(
        Model::AddMazeSeasonRewardEvent{},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MazeSeasonResult});
    StepSeconds(0.3);
    EXPECT_TRUE(Testing::Player::FindText("None of your classes made this season's leaderboard."));
    // The search covers row views that are switched off too, so none may be made at all, not
    // merely hidden.
    EXPECT_TRUE(Named("MazeSeasonResult").GetComponentsInChildren<MazeLeaderboardItemUIComponent>().empty());
}

// On a screen of 16:9 and on a long one of 20:9, nothing spills out of its place or overlaps.
TEST_F(MazeEntrance, TheTowerFitsAWideAndALongScreen) {
    GiveGold(50);
    Open();
    Answer(0, {RunOf("Brannoc", 40), RunOf("Ysolde", 90.5), RunOf("Tamsin", 91.5)});
    // Both widths are tried on the same open window, so the layout has to follow a change of size
    // and not just a start at that size.
    for (const auto& [width, name] : {std::pair{1920, "maze_tower_16x9"}, std::pair{2400, "maze_tower_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        EXPECT_THAT(Testing::Player::FindTextFaults(Named("MazeEntrance")), testing::IsEmpty()) << name;
        Testing::Picture::Take(name);
    }
}

TEST_F(MazeEntrance, PickingABonusAtThePlayersFloorTellsItAndClearsItsDot) {
    // The notifiers of this section are told apart by rarity, so the number of the rarity serves
    // as the id of the dot.
    const auto epic = static_cast<std::int64_t>(Core::RarityType::Epic);
    // Lit before the screen opens, so the bonus list finds it already there.
    store->Dispatch(State::NotifierAddedEvent::Of(Model::MazeUtils::MazeNotifierSectionId, epic));
    Open();
    Testing::Player::TapText("Bonuses");
    StepSeconds(0.3);
    ASSERT_TRUE(Shown("MazeBonuses"));
    // Rare abilities from the first floor, and epic ones at half from the sixth on; at the player's floor both.
    EXPECT_TRUE(Testing::Player::FindText("+50%"));
    EXPECT_TRUE(Testing::Player::FindText("Next bonus in 3 floors"));
    EXPECT_TRUE(Testing::Player::FindText("Pick a bonus to read about it."));
    // Asks the provider anew on each call, so it can be used before and after the tap.
    const auto isLit = [&] { return notifiers->IsNotifierActive(Model::MazeUtils::MazeNotifierSectionId, epic); };
    ASSERT_TRUE(isLit());

    // Children count from 0, so this is the second bonus of the list, the epic one.
    Testing::Player::Tap(Named("MazeBonuses").FindChild("View/Now/List/Content")->Child(1));
    StepSeconds(0.3);
    EXPECT_FALSE(isLit()) << "picking the epic bonus did not clear its dot";
    EXPECT_FALSE(Testing::Player::FindText("Pick a bonus to read about it."));
}

// A biome that brings a modifier shows the modifier's icon in the indent before its text, inside its own card, in both
// rows and at both widths.
TEST_F(MazeEntrance, ABiomesModifierIconStandsInTheIndentOfItsOwnCard) {
    // The screens read the floors once, when they start, so this change has no effect until
    // ShowTheScreens builds them again.
    locations->floors = {{.MinFloorIndex = 0, .BiomIds = {Core::IdOf<Core::MazeBiomId>("sunken_stair")}}};
    ShowTheScreens();
    Open();
    Testing::Player::TapText("Bonuses");
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        Render::Screen::SetSize(width, height);
        StepSeconds(0.3);
        int icons = 0;
        // Cards held back and cards without a modifier come along in this search, so they are
        // passed over below before anything is measured.
        for (const auto& card : Named("MazeBonuses").GetComponentsInChildren<MazeBonusPreviewUIComponent>()) {
            const SceneObject& icon = *card->Owner().FindChild("Effect/Icon");
            if (!card->Owner().IsActiveInHierarchy() || !icon.IsActiveInHierarchy()) {
                continue;
            }
            ++icons;
            const Rect shown = Testing::Player::ScreenRectOf(icon);
            const Rect cardRect = Testing::Player::ScreenRectOf(card->Owner());
            auto& description = *card->Owner().FindChild("Description")->GetComponent<Canvas::Text>();
            const auto& descriptionRect = *description.Owner().GetComponent<Canvas::RectTransform>();
            // The box of the first letter marks where the text begins, which the rectangle of the
            // text object would not show because of the indent.
            const Rect first = description.CharacterBox(0);
            // The middle of that letter's left edge, on the screen: its x bounds the icon on the
            // right, and its y stands for the first line.
            const Vector2 firstLeft = descriptionRect.LocalToScreen({first.X, first.Y + first.Height / 2});
            EXPECT_GE(shown.Min().x, cardRect.Min().x) << width;
            EXPECT_LE(shown.Max().x, firstLeft.x) << width << ": the icon runs into the text";
            // Together with the check above, this keeps the whole icon within 48 units to the left
            // of the first letter.
            EXPECT_GE(shown.Min().x, firstLeft.x - 48) << width << ": the icon stands outside the indent";
            // With the next check, the height of the icon must span the middle of the first line,
            // so an icon centred on a later line fails.
            EXPECT_LE(shown.Min().y, firstLeft.y) << width;
            EXPECT_GE(shown.Max().y, firstLeft.y) << width << ": the icon is not on the first line";
            // The picture's own icon of the modifier keeps clear of the mark of a floor reached or locked.
            const Rect onPicture =
                Testing::Player::ScreenRectOf(*card->Owner().FindChild("Picture/Biom/Root/Modifier"));
            for (const std::string_view mark : {"Opened", "Closed"}) {
                const SceneObject& shownMark = *card->Owner().FindChild(mark);
                // Just a mark that is switched on can cover the icon, so an overlap with a hidden
                // one is let pass.
                EXPECT_FALSE(shownMark.IsActiveInHierarchy() &&
                             onPicture.Overlaps(Testing::Player::ScreenRectOf(shownMark)))
                    << width << ": the modifier's icon lies under the mark " << mark;
            }
        }
        // The loop skips cards without an icon, so without this count it would pass even if no
        // icon were shown.
        EXPECT_EQ(icons, 2) << width << ": the sunken stair's card in each row";
    }
}

TEST_F(MazeEntrance, TheTabsSwitchBetweenTheTowerAndItsBonusesAndBackClosesBoth) {
    Open();
    Testing::Player::TapText("Bonuses");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeProgress);
    // The background and its close button belong to both tabs, so they stay while the content in
    // front changes.
    EXPECT_TRUE(Shown("MazeBackground"));
    EXPECT_FALSE(Shown("MazeEntrance"));
    Testing::Player::TapText("Floors");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    // Pressed from the tower after a visit to the bonuses: it must leave the map at once and not
    // step back to the tab seen before.
    Testing::Player::Tap(Named("MazeBackground").FindChild("View/Close"));
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::None);
    EXPECT_FALSE(Shown("MazeBackground"));
}

} // namespace
} // namespace Orvane::Client::Maze
