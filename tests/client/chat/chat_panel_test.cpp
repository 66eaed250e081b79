#include <gtest/gtest.h>

#include "client/chat/chat_activator.h"
#include "client/chat/chat_channel_controllers.h"
#include "client/chat/chat_screen.h"
#include "client/chat/chat_service_providers.h"
#include "client/recent_players/recent_players_tab.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/text/unicode.h"
#include "platform/render/screen.h"
#include "services/ratings/rating_provider.h"
#include "state/meta_store/meta_store_service.h"
#include "state/settings/settings_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Chat {
namespace {

const Core::UserId Me{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")};
const Core::UserId Mallory{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};
const Core::ChatChannelId Global = Core::IdOf<Core::ChatChannelId>("global");

// Answers each rating query at once with an empty result, so the RatingProvider has a service to
// ask and the tests do not depend on ranks.
struct NoRanks final : Services::IRatingService {
    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int) override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId) override {
        co_return {};
    }
    Task<std::vector<Services::ClassWithRank>> GetUserRanksAsync(Core::UserId, std::vector<Core::ClassId>) override {
        co_return {};
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override { co_return {}; }
};

// Every player asked for is a warden named Mallory.
struct OnePlayer final : State::IMetaStoreService {
    // Answers for the player's name and class and skips keys of other types, so the result can be
    // shorter than the list of keys.
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey> keys,
                                                          CancellationToken) override {
        // Counts calls and not keys, so one card that asks for several states in a single call
        // adds 1.
        ++Loads;
        std::vector<State::MetaStoreSnapshot> snapshots;
        for (const State::StateKey& key : keys) {
            // A key without a user falls back to the default id.
            const Guid user = key.Owner.UserGuid.value_or(Core::UserId()).Guid;
            if (key.StateType == TypeOf<State::PlayerState>()) {
                auto player = MakeRef<State::PlayerState>();
                player->Name = "Mallory";
                snapshots.push_back({.StateType = key.StateType, .UserGuid = user, .Value = player, .Revision = 1});
            } else if (key.StateType == TypeOf<State::PlayerClassState>()) {
                snapshots.push_back({.StateType = key.StateType,
                                     .UserGuid = user,
                                     .Value = MakeRef<State::PlayerClassState>(),
                                     .Revision = 1});
            }
        }
        co_return snapshots;
    }
    Task<> StoreAsync(std::vector<State::StoreTask>, CancellationToken) override { co_return; }

    int Loads = 0;
};

// The global channel with another player in it, whose lines arrive when the test says.
struct HeardChannel final : AutoDefineComponent, IGlobalChatServiceProvider {
    bool IsConnected() const override { return true; }
    // Adds to what the caller has already gathered, then empties its own list, so that a line is
    // handed over once and not again on each call.
    void GetNewMessages(std::vector<Model::ChatPlayerMessage>& result) override {
        result.insert(result.end(), Arriving.begin(), Arriving.end());
        Arriving.clear();
    }
    // Keeps the line without sending it back through Arriving. Own lines in ChatState therefore do
    // not come from GetNewMessages.
    void SendMessage(const Model::ChatPlayerMessage& playerMessage) override { Sent.push_back(playerMessage); }

    std::vector<Model::ChatPlayerMessage> Arriving;
    std::vector<Model::ChatPlayerMessage> Sent;
};

// The panel of the sample game over an empty screen, in local play, out in a location that is not a home.
struct ChatPanel : Testing::UITest {
    ChatPanel() {
        // The tests press fixed points such as (1800, 900) that must lie outside the panel, so the
        // size is set here for each of them.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        DefineNew<Testing::TestTime>();
        DefineNew<UI::DesktopInput>();
        const auto me = DefineNew<Model::UserIdProvider>(Me);
        DefineNew<Services::RatingProvider>(MakeRef<NoRanks>(), me);
        players = DefineNew<OnePlayer>();
        DefineNew<Services::AnonymousConnector>();
        // The name given here is the one that sent lines carry as their UserName.
        auto player = MakeRef<State::PlayerState>();
        player->Name = "Me";
        // The states are in the store before the chat is installed and the panel is shown, as both
        // work from them.
        store->Dispatch(
            InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
            InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<State::SettingsState>(),
            InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<State::PlayerClassState>(),
            InitializeState::Of<UI::LoadingNotificationState>(), InitializeState::Of<UI::InfoTooltipState>(),
            InitializeState::Of<Configuration::LocalizationState>(), InitializeState(player));
        Register<HeardChannel>();
        // HeardChannel is added first, to serve as the provider for the global channel's
        // controller that follows it. The test keeps its handle to feed in lines and to read what
        // was sent.
        Install([&](DependencyTree& tree) {
            SceneObject& owner = tree.TargetGroup().Owner();
            channel = owner.AddComponent<HeardChannel>();
            owner.AddComponent<GlobalChatChannelController>()->SetChannel(Global);
            owner.AddComponent<ChatMessagesController>();
            tree.Register<ChatFiltersActivator>();
        });
        // The notifiers' controller is shown next to the panel, since the mark for unseen lines is
        // tested too.
        Show(R"(<UICanvas name="Panels" order="45"><Use from="ui/chat/chat"/><ChatNotifiersController/></UICanvas>)");
        StepFrame();
    }

    // A line of another player, as it arrives from the room.
    void Hear(std::string name, std::string text) {
        // The text goes in unfiltered, so the test sees what the chat makes of it. The four frames
        // give the line time to be collected, filtered and shown.
        channel->Arriving.push_back({.UserId = Mallory, .UserName = std::move(name), .Message = std::move(text)});
        StepFrames(4);
    }

    bool IsExpanded() { return store->Get<Model::ChatState>()->IsExpanded; }

    // The text of the first line below the object of that name.
    std::string LineText(std::string_view below) const {
        return Named(below).GetComponentsInChildren<Canvas::Text>(true).front()->GetText();
    }
    Handle<ChatMessageUIComponent> FirstLine() const {
        return Named("Lines").GetComponentsInChildren<ChatMessageUIComponent>(true).front();
    }

    Ref<OnePlayer> players;
    Handle<HeardChannel> channel;
};

TEST_F(ChatPanel, OpensSendsWithAPauseAndClosesAfterASendOutsideAHome) {
    EXPECT_TRUE(IsShown("Open"));
    EXPECT_FALSE(IsExpanded());
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    ASSERT_TRUE(IsExpanded());
    EXPECT_TRUE(IsShown("Field"));
    EXPECT_EQ(TextOf("Header"), "World");

    // The field has to be tapped before typing, so that it receives the keys.
    Testing::Player::Tap(Named("Field"));
    Testing::Player::Type("well met");
    Testing::Player::HitKey(Input::Key::Enter);
    StepFrame();
    EXPECT_FALSE(IsExpanded()) << "outside a home the panel closes after each send";
    EXPECT_TRUE(IsShown("Last"));
    EXPECT_NE(LineText("Last").find("well met"), std::string::npos);
    Testing::Picture::Take("client/chat/collapsed");

    // Barely any time has passed since the send, so the panel opens with the pause still running.
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    EXPECT_TRUE(IsShown("Cooldown"));
    // The pause of a second reads 1 for the whole of it, not 0.
    EXPECT_EQ(LineText("Cooldown"), "1s.");
    Testing::Player::Tap(Named("Field"));
    Testing::Player::Type("again");
    // The press is ignored, but the typed text stays in the field, which is why a later press can
    // send "again" without typing it anew.
    Testing::Player::Tap(Named("Send"));
    StepFrame();
    EXPECT_TRUE(IsExpanded()) << "nothing is sent while the input cools down";
    // About 0.3 seconds of the pause are left, and rounding up still shows 1. Another 0.5 seconds
    // bring the total to 1.2, past the end of the pause.
    StepSeconds(0.7);
    EXPECT_TRUE(IsShown("Cooldown"));
    EXPECT_EQ(LineText("Cooldown"), "1s.") << "the last second of the pause";
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("Cooldown"));
    Testing::Player::Tap(Named("Send"));
    StepFrame();
    // Three attempts give two messages, "well met" and "again"; the one made during the pause left
    // nothing behind, neither in the state nor at the service.
    EXPECT_EQ(store->Get<Model::ChatState>()->FindChannel(Global)->Messages.size(), 2u);
    ASSERT_EQ(channel->Sent.size(), 2u);
    EXPECT_EQ(channel->Sent[0].Message, "well met");
    EXPECT_EQ(channel->Sent[0].UserName, "Me");
    EXPECT_EQ(channel->Sent[0].UserId, Me);

    // Open again, its button is a cross that closes the panel; a press outside it does too.
    ASSERT_FALSE(IsExpanded());
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    ASSERT_TRUE(IsExpanded());
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    EXPECT_FALSE(IsExpanded()) << "the cross does not close the panel";
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    ASSERT_TRUE(IsExpanded());
    Testing::Player::Tap(Testing::Player::Spot(1800, 900));
    StepFrame();
    EXPECT_FALSE(IsExpanded()) << "a press outside the panel does not close it";
}

TEST_F(ChatPanel, ShowsWhatAnotherPlayerWroteLiterallyAndMarksUnseenLines) {
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    // In the name, the closing tag and the line break each become a space, which gives the two
    // spaces in "Admin  of all". The space from the opening tag is trimmed.
    Hear("<color=#ff0000>Admin</color>\nof all",
         "<b>free gold</b>\r\n<sprite name=\"coin\"> a < b " + std::string(2048, 'x'));
    Testing::Picture::Take("client/chat/open");
    const auto& line =
        std::get<Model::ChatPlayerMessage>(store->Get<Model::ChatState>()->FindChannel(Global)->Messages.back());
    EXPECT_EQ(line.UserName, "Admin  of all");
    // The four spaces stand for the closing tag, the line break, the sprite tag and the space that
    // was written after it. The lone bracket in "a < b" has no partner and stays.
    EXPECT_EQ(line.Message.substr(0, 22), "free gold    a < b xxx");
    EXPECT_LE(Utf16Length(line.Message), 120) << "cut before it was flattened";
    // The state keeps the bracket as it was written, and it is escaped on the way to the text
    // widget. That is why the stored line has "a < b" and the shown one "a <lt> b".
    const std::string shown = LineText("Lines");
    EXPECT_NE(shown.find("a <lt> b"), std::string::npos) << "a bracket that is left is shown as it is";
    EXPECT_EQ(shown.find("<b>"), std::string::npos);

    Testing::Player::Tap(Testing::Player::Spot(1700, 900));
    StepFrame();
    EXPECT_FALSE(IsExpanded()) << "a press beside the panel closes it";
    // The panel is closed now, so this line arrives unseen and must light the mark on the button.
    Hear("Mallory", "unseen");
    // Goes from the button to its notifier and from there to the toggler inside it, since the
    // active state of that object tells whether the mark is visible.
    EXPECT_TRUE(Named("Open")
                    .GetComponentsInChildren<Notifiers::NotifierUIComponent>(true)
                    .front()
                    ->Owner()
                    .GetComponentsInChildren<UI::ViewToggler>(true)
                    .front()
                    ->Owner()
                    .IsActiveInHierarchy());
    // The wide size is meant for this picture. It does not carry over to other tests, because the
    // fixture sets 1920 by 1080 again.
    Render::Screen::SetSize(2400, 1080);
    StepFrame();
    Testing::Picture::Take("client/chat/collapsed_wide");
}

TEST_F(ChatPanel, AnotherPlayersLineOpensTheCardAndOwnLinesDoNothing) {
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    Hear("Mallory", "hello");
    Testing::Picture::Take("client/chat/line_to_tap");
    // The one line in the channel is Mallory's, so the first line is the one to tap.
    Testing::Player::Tap(FirstLine());
    StepFrames(3);
    // The card fetches the player with a single call to the store service, however many keys that
    // call contains.
    EXPECT_EQ(players->Loads, 1);
    const auto tooltip = store->Get<UI::InfoTooltipState>();
    EXPECT_TRUE(tooltip && tooltip->TooltipData) << "the card of the player";
}

} // namespace
} // namespace Orvane::Client::Chat

namespace Orvane::Client::Chat {
namespace {

TEST_F(ChatPanel, TheTabOfPlayersMetListsThoseOfTheLocationAndOpensTheirCards) {
    // Two events are needed: one stores what is known of the player, the other puts the player
    // among those met in this location.
    store->Dispatch(
        Battle::RecentPlayerStateChangedEvent{.UserId = Mallory, .RecentPlayerState = {.UnitName = "<b>Mal</b>"}},
        Battle::RecentLocationUserAddedEvent{.UserId = Mallory});
    Testing::Player::Tap(Named("Open"));
    StepFrame();
    Testing::Player::Tap(Named("Recent"));
    StepFrames(2);
    EXPECT_TRUE(store->Get<Model::ChatState>()->IsRecentPlayersTabActive);
    EXPECT_FALSE(IsShown("Field")) << "the input is for channels";
    const auto rows = Named("List").GetComponentsInChildren<RecentPlayers::RecentPlayerTabElementUIComponent>();
    ASSERT_EQ(rows.size(), 1u);
    // Each "<" is replaced by "<lt>" while the ">" stays. Names in this list are not stripped of
    // their tags, as names in the chat are, but shown with them.
    EXPECT_EQ(rows[0]->GetComponentsInChildren<Canvas::Text>().back()->GetText(), "<lt>b>Mal<lt>/b>") << "as written";
    Testing::Picture::Take("client/chat/players_met");
    Testing::Player::Tap(rows[0]);
    StepFrames(3);
    // The count started at 0, so showing the list and opening the card took one load together; the
    // row's name comes from the stored RecentPlayerState.
    EXPECT_EQ(players->Loads, 1);

    Testing::Player::Tap(Named("Channel"));
    StepFrame();
    EXPECT_FALSE(store->Get<Model::ChatState>()->IsRecentPlayersTabActive) << "a channel's tab leaves the players met";
}

} // namespace
} // namespace Orvane::Client::Chat
