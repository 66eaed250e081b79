#include <chrono>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "client/battle_hud/hud_root.h"
#include "client/chat/chat_screen.h"
#include "client/chat/chat_widgets.h"
#include "client/match_making/fast_party_search.h"
#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/chat/chat_message.h"
#include "model/chat/chat_state.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/base/process_state.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "services/rooms/room_services_grpc.h"
#include "state/friends/friend_list_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_group_search.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_party.h"
#include "support/backend/backend_users.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"
#include "support/render/picture.h"
#include "support/robustness/client_processes.h"

// Three players, each the real client in a process of its own, on one backend: two form a party while the third
// declines, and the two enter its match together and talk there.

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Testing::ClientProcess;
using Testing::Player::FindText;
namespace ClientProcessChild = Testing::ClientProcessChild;
using Testing::Player::Tap;
using Testing::Player::TapText;

constexpr std::string_view Leader = "Aldric";
constexpr std::string_view Follower = "Brannoc";
constexpr std::string_view Third = "Cerdic";
// The two who find each other by the quick group search on the map.
constexpr std::string_view FirstSearcher = "Dunstan";
constexpr std::string_view SecondSearcher = "Edric";

const Core::ChatChannelId PartyChannel = Core::IdOf<Core::ChatChannelId>("party");
const Core::ChatChannelId LocationChannel = Core::IdOf<Core::ChatChannelId>("location");
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("ember_crypt");

// What the test writes once the backend is ready for that client to come back.
Path SeededMarker(const Path& folder, std::string_view name) {
    return folder / fmt::format("{0}.seeded", name);
}

// What the test writes to let a client go on, once another has come so far.
Path GoMarker(const Path& folder, std::string_view step) {
    return folder / fmt::format("{0}.go", step);
}

// Where a client records what it reached, for the road that started it.
Path RecordOf(const Path& folder, std::string_view name) {
    return folder / fmt::format("{0}.reached", name);
}

// The tabs of the chat's channels, by their sorting orders (content/configuration/chatChannel.json).
std::size_t TabOf(Core::ChatChannelId channel) {
    return channel == PartyChannel ? 1 : channel == LocationChannel ? 2 : 0;
}

// One of the two players, in the process of its own that the test below starts.
struct TogetherClient : MapRoad {
    void SetUp() override {
        if (ClientProcessChild::Name().empty()) {
            GTEST_SKIP() << "a client of the test TogetherRoad, which starts it";
        }
        Testing::RoadRecord::BeginInto(RecordOf(ClientProcessChild::Folder(), ClientProcessChild::Name()));
    }

    static Core::BuildSettings Settings() {
        Core::BuildSettings settings;
        settings.LocalPlay = false;
        settings.SignedBuild = true;
        const std::string address = ClientProcessChild::BackendAddress();
        settings.UrlForRu = settings.UrlForUsa = settings.UrlForEurope = settings.UrlForAsia = address;
        return settings;
    }

    // A new player signs in, chooses a class and a name, and comes into the keep; there the client stops, until the
    // backend has made the player one who has been through the tutorial and whose friend the other player is. Then it
    // starts again in the camp.
    void ComeToTheCamp(std::string_view name) {
        Start(Settings());
        StepWithBackendUntil([] { return ShownOnTheStaticCanvas("ServerSelection/Screen"); });
        TapText("Accept");
        StepWithBackendUntil([] { return ShownOnTheStaticCanvas("Privacy/Screen"); });
        TapText("Accept");
        StepUntilFirstScene();
        ClientProcessChild::Reached("signed in");
        WaitForTheLoadingScreen();
        ChooseTheClass("Preview1");
        ASSERT_TRUE(GiveTheName(name));
        TapText("Confirm");
        WaitForTheLocation();
        ClientProcessChild::Reached("user " + Find<Model::IUserIdProvider>()->GetUserId().Guid.ToString());
        ProcessState::Reset();
        ClientProcessChild::Reached("stopped");
        // No client runs here meanwhile: the test's own process seeds the backend.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!File::Exists(SeededMarker(ClientProcessChild::Folder(), name))) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the backend was never readied";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        StartAgain(Settings());
        StepWithBackendUntil([] { return Find<Client::FirstSceneActivator::Completed>() != nullptr; });
        StepUntilFirstScene();
        ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
        WaitForTheLocation();
        ArriveInTheLocation();
        // The diaries that the tutorial's end opened are announced on the first arrival in the camp.
        CloseTheDiaryAnnouncement(600);
        ClientProcessChild::Reached("camp");
    }

    // Frames until the condition holds, for as long as the other client may take to get somewhere too.
    static void StepUntilTheOther(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                throw TimeoutException("What the client waits for of the other has not happened");
            }
            StepFrame();
        }
    }

    // At 20:9, and then at 16:9, where the client goes on.
    static void Look(const std::string& name) {
        for (const auto& [width, suffix] : {std::pair{2400, "_wide"}, std::pair{1920, ""}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            Testing::Picture::Take(name + suffix);
        }
    }

    static Core::UserId Friend() {
        const auto& contacts = Store()->Get<State::FriendListState>()->Contacts;
        return contacts.empty() ? Core::UserId() : contacts.front();
    }

    static std::size_t FriendCount() { return Store()->Get<State::FriendListState>()->Contacts.size(); }

    // Until the test says that another client has come as far as this step.
    static void WaitForTheGo(std::string_view step) {
        StepUntilTheOther([&] { return File::Exists(GoMarker(ClientProcessChild::Folder(), step)); });
    }

    // From the side menu's friend list, a party invitation to each of these friends, by the button of their rows.
    static void InviteFromTheFriendList(std::initializer_list<std::string_view> names) {
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        TapText("Friends");
        for (const std::string_view name : names) {
            StepWithBackendUntil([&] { return static_cast<bool>(FindText(name)); });
            Tap(*FindText(name)->Owner().Parent()->Parent()->FindChild("Party"));
            StepFrames(3);
            ClientProcessChild::Reached(fmt::format("invited {0}", name));
        }
        Testing::Player::HitKey(Input::Key::Escape);
    }

    // Until the leader's invitation to the party shows, with its countdown.
    static void WaitForTheLeadersInvitation(const std::string& picture) {
        StepUntilTheOther([] { return ShownOnThePartyCanvas("PartyPopups/Invitation/InvitationView"); });
        EXPECT_TRUE(FindText(fmt::format("{0} invites you to a party", Leader)));
        Look(picture);
    }

    static bool RequestShown() { return ShownOnThePartyCanvas("PartyPopups/LocationRequest/RequestView"); }

    // The other players' units that this client sees in its battle.
    static std::vector<Ecs::Entity> OtherPlayers() {
        return Battle::Query<Battle::With<Battle::Player, Battle::Replica>, Battle::Without<Battle::Self>>(World())
            .Entities();
    }

    static bool ShownOnThePartyCanvas(std::string_view path) {
        return ShownOnTheStaticCanvas(fmt::format("Party/{0}", path));
    }

    // Until the party panel lists the other player.
    static void WaitForTheParty(std::string_view other) {
        StepUntilTheOther(
            [&] { return ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView") && FindText(other); });
        Look(fmt::format("together_party_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("party");
    }

    // The leader's request into the crypt shows with its countdown, and this member declines it: it closes for all.
    static void DeclineTheRequest() {
        StepUntilTheOther(RequestShown);
        Look("together_request_to_decline");
        Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild(
            "Party/PartyPopups/LocationRequest/RequestView/Panel/Buttons/Cancel"));
        StepUntilTheOther([] { return !RequestShown(); });
        StepSeconds(1);
        EXPECT_NE(Scenes::Active().Name(), "ember_crypt");
        ClientProcessChild::Reached("declined the crypt");
    }

    // The request, declined by another member: it closes here too, with the notice of who declined.
    static void SeeTheRequestDeclinedBy(std::string_view member) {
        StepUntilTheOther(RequestShown);
        ClientProcessChild::Reached("request sent");
        StepUntilTheOther([] { return !RequestShown(); });
        const std::string notice = fmt::format("{0} declined to go", member);
        StepUntilTheOther([&] { return std::ranges::count(Notices(PartyChannel), notice) == 1; });
        if (!Store()->Get<Model::ChatState>()->IsExpanded) {
            Tap(OnTheChat("View/Open"));
            StepFrames(3);
        }
        Tap(*OnTheChat("View").GetComponentsInChildren<Client::Chat::ChatChannelButtonUIComponent>().at(
            TabOf(PartyChannel)));
        StepFrames(3);
        EXPECT_TRUE(FindText(notice)) << "the party's chat does not show who declined";
        Look("together_request_declined");
        StepSeconds(1);
        EXPECT_EQ(Scenes::Active().Name(), "lantern_camp") << "a declined request takes nobody anywhere";
        ClientProcessChild::Reached("saw the decline");
    }

    // Leaving the party counts down in its popup; Stay keeps the player in the party after the countdown's time.
    static void StartToLeaveAndStay(std::string_view other) {
        Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild("PartyMembers/PartyPanel/PanelView/Buttons/Leave"));
        StepFrames(3);
        ASSERT_TRUE(ShownOnThePartyCanvas("PartyPopups/Leaving/LeavingView")) << "no countdown to leaving";
        EXPECT_TRUE(FindText("Leaving the party"));
        Look("together_leaving");
        TapText("Stay");
        StepFrames(3);
        EXPECT_FALSE(ShownOnThePartyCanvas("PartyPopups/Leaving/LeavingView"));
        StepSeconds(6);
        EXPECT_TRUE(Model::HasMembers(*Store()->Get<Model::CustomPartyState>())) << "Stay did not keep the party";
        EXPECT_TRUE(FindText(other));
        ClientProcessChild::Reached("stayed");
    }

    // The other's request into the crypt shows with its countdown; nobody declines, and the party's match loads.
    static void FollowTheRequestIntoTheCrypt(std::string_view leader) {
        StepUntilTheOther(RequestShown);
        const Handle<SceneObject> request = Client::StaticUIActivator::CanvasInstance()->FindChild(
            "Party/PartyPopups/LocationRequest/RequestView/Panel/RequestText");
        EXPECT_TRUE(request->GetComponent<Canvas::Text>()->GetText().starts_with(
            fmt::format("{0} leads the party into Ember Crypt", leader)))
            << request->GetComponent<Canvas::Text>()->GetText();
        Look(fmt::format("together_request_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("request");
        StepWithBackendUntil([] { return InBattle() && Scenes::Active().Name() == "ember_crypt"; });
        WaitForTheLocation();
        ClientProcessChild::Reached("crypt");
    }

    // Until the other's unit has been presented here, which makes them a player met.
    static void WaitToSee(Core::UserId other) {
        StepUntilTheOther([&] {
            const Ref<Battle::RecentPlayersState> met = Store()->Get<Battle::RecentPlayersState>();
            return met && std::ranges::count(met->BattleLocationUserIds, other) > 0;
        });
        StepSeconds(1);
        const Ref<Model::BattlePartyState> battleParty = Store()->Get<Model::BattlePartyState>();
        EXPECT_TRUE(battleParty && battleParty->Members.size() == 1) << "the other is not of the battle's party";
        const std::vector<Ecs::Entity> others = OtherPlayers();
        ASSERT_EQ(others.size(), 1u);
        const Vector3 there = World().Get<Battle::LocalTransform>(others.front()).Position;
        EXPECT_GT(Distance(there, PlayerPosition()), 0.3f) << "both players stand on one spot";
        Look(fmt::format("together_crypt_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("sees the other");
    }

    static SceneObject& OnTheChat(std::string_view path) {
        const Handle<Client::Chat::ChatRootUIComponent> chat =
            CurrentBattle()->Owner().GetComponentInChildren<Client::Chat::ChatRootUIComponent>();
        const Handle<SceneObject> found = chat ? chat->Owner().FindChild(path) : nullptr;
        if (!found) {
            throw InvalidOperationException("The chat has no {0}", path);
        }
        return *found;
    }

    // Opens the chat, takes the channel's tab, and writes the line.
    static void Say(Core::ChatChannelId channel, std::string_view line) {
        if (!Store()->Get<Model::ChatState>()->IsExpanded) {
            Tap(OnTheChat("View/Open"));
            StepFrames(3);
        }
        const auto tabs = OnTheChat("View").GetComponentsInChildren<Client::Chat::ChatChannelButtonUIComponent>();
        Tap(*tabs.at(TabOf(channel)));
        StepFrames(3);
        EXPECT_EQ(Store()->Get<Model::ChatState>()->ActiveChannelId, channel);
        Tap(OnTheChat("View/Expanded/Input/Row/Field"));
        Testing::Player::Type(line);
        Testing::Player::HitKey(Input::Key::Enter);
        StepFrames(3);
    }

    static std::vector<std::string> Lines(Core::ChatChannelId channel, Core::UserId from) {
        std::vector<std::string> lines;
        const Model::ChatChannelState* state = Store()->Get<Model::ChatState>()->FindChannel(channel);
        for (const Model::IChatMessage& message : state ? state->Messages : decltype(state->Messages){}) {
            const auto* line = std::get_if<Model::ChatPlayerMessage>(&message);
            if (line && line->UserId == from) {
                lines.push_back(line->Message);
            }
        }
        return lines;
    }

    // The system's lines in this channel, such as who declined to go.
    static std::vector<std::string> Notices(Core::ChatChannelId channel) {
        std::vector<std::string> notices;
        const Model::ChatChannelState* state = Store()->Get<Model::ChatState>()->FindChannel(channel);
        for (const Model::IChatMessage& message : state ? state->Messages : decltype(state->Messages){}) {
            if (const auto* notice = std::get_if<Ref<const Model::ChatNotificationMessage>>(&message)) {
                notices.push_back((*notice)->Message);
            }
        }
        return notices;
    }

    // The texts of the speech bubbles shown over units.
    static std::vector<std::string> ShownBubbles() {
        std::vector<std::string> shown;
        for (const Handle<Component>& bubble : Scenes::FindComponents(TypeId<Battle::UnitMessageUIComponent>(), true)) {
            const Handle<SceneObject> view = bubble->Owner().FindChild("View");
            if (view && view->IsActiveInHierarchy()) {
                shown.push_back(view->FindChild("Text")->GetComponent<Canvas::Text>()->GetText());
            }
        }
        return shown;
    }

    // Until the other's line has come in this channel; in the location's, it shows over their unit too.
    static void Hear(Core::ChatChannelId channel, Core::UserId other, std::string_view line) {
        StepUntilTheOther([&] { return !Lines(channel, other).empty(); });
        EXPECT_EQ(Lines(channel, other), std::vector<std::string>{std::string(line)}) << "once, as written";
        if (channel == LocationChannel) {
            const auto said = Store()->Get<Battle::UnitsMessageState>();
            const bool overTheUnit = said && std::ranges::any_of(said->LastMessages, [&](const auto& entry) {
                                         return entry.second.Text == line;
                                     });
            EXPECT_TRUE(overTheUnit) << "no bubble over the speaker's unit";
            StepFrames(2);
            EXPECT_EQ(ShownBubbles(), std::vector<std::string>{std::string(line)});
        }
        Look(fmt::format("together_heard_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached(fmt::format("heard {0}", line));
    }
};

// The leader: asks both friends into a party from the friend list, and the party into the crypt, twice, as the
// follower declines the first request; says hello there.
TEST_F(TogetherClient, DISABLED_Leader) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Leader));
    StepUntilTheOther([] { return FriendCount() == 2; });
    InviteFromTheFriendList({Follower, Third});
    WaitForTheParty(Follower);

    WaitForTheGo("stayed");
    const Model::CustomPartyMatchmakingRequest crypt{.LocationId = Crypt, .LocationTier = 1, .LocationRank = 1};
    StaticGroup::Instance()->Send(crypt);
    SeeTheRequestDeclinedBy(Follower);
    StaticGroup::Instance()->Send(crypt);
    FollowTheRequestIntoTheCrypt(Leader);
    const Core::UserId follower = Store()->Get<Model::CustomPartyState>()->Members.front();
    WaitToSee(follower);
    Say(LocationChannel, "well met");
    Hear(PartyChannel, follower, "onward");
}

// The follower: accepts the invitation, starts to leave and stays, declines the first request into the crypt and
// follows the second, hears the leader over the leader's unit, answers in the party's chat, and finds the leader among
// the players met.
TEST_F(TogetherClient, DISABLED_Follower) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Follower));
    WaitForTheLeadersInvitation("together_invitation");
    TapText("Accept");
    ClientProcessChild::Reached("accepted");
    WaitForTheParty(Leader);
    ASSERT_NO_FATAL_FAILURE(StartToLeaveAndStay(Leader));

    DeclineTheRequest();
    FollowTheRequestIntoTheCrypt(Leader);
    const Core::UserId leader = Store()->Get<Model::CustomPartyState>()->Members.front();
    WaitToSee(leader);
    Hear(LocationChannel, leader, "well met");
    Say(PartyChannel, "onward");
    StepSeconds(1);

    if (!Store()->Get<Model::ChatState>()->IsExpanded) {
        Tap(OnTheChat("View/Open"));
        StepFrames(3);
    }
    Tap(OnTheChat("View/Expanded/Tabs/Recent"));
    StepFrames(3);
    EXPECT_TRUE(FindText(Leader)) << "the leader is not among the players met";
    Look("together_players_met");
    ClientProcessChild::Reached("met the leader");
}

// The quick group search of the global map: its button, the search's window, and the location that it finds.
struct QuickGroup : TogetherClient {
    static Handle<Client::MatchMaking::FastPartySearchRootUIComponent> Button() {
        const auto found = Scenes::FindComponents(TypeId<Client::MatchMaking::FastPartySearchRootUIComponent>());
        return found.empty() ? nullptr : found.front().As<Client::MatchMaking::FastPartySearchRootUIComponent>();
    }

    static bool ButtonShown() {
        const auto button = Button();
        return button && button->Owner().FindChild("View")->IsActiveInHierarchy();
    }

    static bool Searching() { return ShownOnTheStaticCanvas("GroupSearch/View/Panel/Searching"); }

    // From the camp to the map, by the minimap and "Where to?", until the button shows.
    static void GoToTheMap() {
        Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Minimap"));
        StepFrames(10);
        Look(fmt::format("together_quick_group_where_to_{0}", ClientProcessChild::Name()));
        TapText("World map");
        StepFrames(30);
        Look(fmt::format("together_quick_group_leaving_{0}", ClientProcessChild::Name()));
        StepUntilTheOther([] { return Scenes::Active().Name() == "GlobalMap"; });
        WaitForTheMap();
        Look(fmt::format("together_quick_group_map_{0}", ClientProcessChild::Name()));
        const auto map = Store()->Get<State::GlobalMapState>();
        const State::NodeState* pines = map->NodeStates.Find(Core::IdOf<Core::GlobalMapNodeId>("whispering_pines"));
        ASSERT_TRUE(pines && pines->IsEnabled && !pines->IsLocked) << "the pines are not open on the map";
        ASSERT_TRUE(Button()) << "the map has no quick group button";
        StepUntilTheOther(ButtonShown);
        ClientProcessChild::Reached("on the map");
    }

    static void Search() {
        Tap(*Button()->Owner().FindChild("View/Search"));
        StepUntilTheOther(Searching);
    }

    // Until the search has found the others, and the location it found has loaded with the other player in it.
    static void MeetTheOther() {
        StepUntilTheOther([] { return !Searching(); });
        StepWithBackendUntil([] { return InBattle(); });
        WaitForTheLocation();
        ClientProcessChild::Reached(fmt::format("entered {0}", Scenes::Active().Name()));
        EXPECT_FALSE(Store()->Get<State::PlayerLocationState>()->IsGlobalMapActive) << "the map is still active here";
        StepUntilTheOther([] { return OtherPlayers().size() == 1; });
        StepSeconds(1);
        Look(fmt::format("together_quick_group_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("met by the search");
    }
};

// The first searcher: searches alone, where the count of searchers says one; cancels; and searches again, until the
// second comes.
TEST_F(TogetherClient, DISABLED_FirstSearcher) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(FirstSearcher));
    ASSERT_NO_FATAL_FAILURE(QuickGroup::GoToTheMap());
    QuickGroup::Search();
    StepUntilTheOther([] {
        return QuickGroup::Button()
                   ->Owner()
                   .FindChild("View/Search/Count/Value")
                   ->GetComponent<Canvas::Text>()
                   ->GetText() == "1";
    });
    Look("together_quick_group_searching");
    TapText("Cancel");
    StepUntilTheOther([] { return !QuickGroup::Searching(); });
    ClientProcessChild::Reached("cancelled");
    StepSeconds(1);
    QuickGroup::Search();
    ClientProcessChild::Reached("searching again");
    QuickGroup::MeetTheOther();
}

// The second searcher: searches once the first searches again, and meets the first in the location found.
TEST_F(TogetherClient, DISABLED_SecondSearcher) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(SecondSearcher));
    ASSERT_NO_FATAL_FAILURE(QuickGroup::GoToTheMap());
    WaitForTheGo("searching again");
    QuickGroup::Search();
    ClientProcessChild::Reached("searching");
    QuickGroup::MeetTheOther();
}

// The third: declines the leader's invitation, and stays out of the party.
TEST_F(TogetherClient, DISABLED_Third) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Third));
    WaitForTheLeadersInvitation("together_invitation_to_decline");
    TapText("Decline");
    StepFrames(3);
    EXPECT_FALSE(ShownOnThePartyCanvas("PartyPopups/Invitation/InvitationView"));
    StepSeconds(2);
    const Ref<Model::CustomPartyState> party = Store()->Get<Model::CustomPartyState>();
    EXPECT_FALSE(party && Model::HasMembers(*party)) << "a declined invitation made a party";
    EXPECT_FALSE(ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView"));
    ClientProcessChild::Reached("declined");
}

// The test's own process is the backend: it starts the two clients, makes them friends once both have names, and reads
// from their logs how far each came.
struct TogetherRoad : Testing::ClientStartTest {
    TogetherRoad() {
        ServeTheClient(backend);
        namespace ratings = matches::ratings::public_;
        backend.Answer(ratings::RatingsPublicService::GetAllRanksForUser, ratings::GetAllRanksForUserResponse());
        backend.Answer(meta::moderation::blocked::public_::BlockedPublicService::IsCurrentUserBlocked,
                       meta::moderation::blocked::public_::IsCurrentUserBlockedResponse());
    }

    // The user that the client said it signed in as.
    static std::optional<Core::UserId> UserOf(const ClientProcess& client) {
        static const std::regex said(R"(\[reached\] user ([0-9a-f-]{36})\n)");
        std::smatch match;
        const std::string log = client.Log();
        if (!std::regex_search(log, match, said)) {
            return {};
        }
        return Core::UserId{Guid::Parse(match[1].str())};
    }

    // What the clients that this road started reached is its record, for RoadRecords.
    void TearDown() override {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::vector<Path> records;
        for (const std::string_view name : {Leader, Follower, Third, FirstSearcher, SecondSearcher}) {
            records.push_back(RecordOf(device / "clients", name));
        }
        Testing::RoadRecord::Merge(fmt::format("{0}.{1}", test.test_suite_name(), test.name()), records);
    }

    // A player who has been through the tutorial, who stands in the camp, and whose friends the others are. The map's
    // crypt and pines are open, as they are once the way to them has been found.
    void Seed(Core::UserId user, const std::vector<Core::UserId>& others) {
        auto& meta = backend.Get<Testing::BackendMetaStore>();
        StoreEvents events = {
            State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
            State::TutorialCompletedEvent{},
            State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId},
            State::GlobalMapIsActiveStateChangedEvent{.IsActive = false},
            State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()},
            // Today's reward for coming back is collected: the test backend hands out none.
            State::EnterRewardCollectedEvent{.CollectedTime = DateTime::UtcNow(), .Version = 1, .Day = 1},
            State::NodeInitEvent{
                .NodeId = Core::IdOf<Core::GlobalMapNodeId>("ember_crypt"), .StartRank = 6, .IsEnabled = true},
            State::NodeInitEvent{
                .NodeId = Core::IdOf<Core::GlobalMapNodeId>("whispering_pines"), .StartRank = 1, .IsEnabled = true}};
        for (const Core::UserId other : others) {
            events.push_back(State::FriendAddedEvent{.User = other});
        }
        meta.Change(user, events, Testing::BackendMetaStore::Notice::Withheld);
    }

    Testing::TestBackend backend;
    Testing::BackendParty& party = backend.Get<Testing::BackendParty>();
};

// The group search of the backend, as the client's own service asks it, for three players at once: two who search for
// the crypt are given seats in one room, and one who searches for the pines alone waits until the search is withdrawn.
TEST_F(TogetherRoad, TwoWhoSearchForTheCryptShareARoomAndAWithdrawnSearchEnds) {
    auto& users = backend.Get<Testing::BackendUsers>();
    auto& search = backend.Get<Testing::BackendGroupSearch>();
    const auto player = [&] {
        const auto connector = MakeRef<Services::ClusterConnector>(backend.Address(), 5);
        connector->SetUserToken(users.IssueToken(users.Register()));
        return MakeRef<Services::GroupRoomsMatchmakingServiceGrpc>(connector);
    };
    const auto await = [](const auto& task) {
        for (int frame = 0; frame < 3000 && !task.IsCompleted(); ++frame) {
            Testing::TestBackend::StepFrame();
        }
        EXPECT_TRUE(task.IsCompleted()) << "the backend did not answer";
    };
    const Core::LocationId pines = Core::IdOf<Core::LocationId>("whispering_pines");
    const auto first = player();
    const auto alone = player();
    const auto second = player();
    CancellationTokenSource withdrawn;
    const auto crypt = first->MatchAsync({{.Id = Crypt, .Tier = 1, .LocationUserRank = 1}}, {});
    const auto wood = alone->MatchAsync({{.Id = pines, .Tier = 1, .LocationUserRank = 1}}, withdrawn.Token());
    for (int frame = 0; frame < 120; ++frame) {
        Testing::TestBackend::StepFrame();
    }
    EXPECT_FALSE(crypt.IsCompleted()) << "one player is no group";
    const auto count = first->GetCountTickets();
    await(count);
    EXPECT_EQ(count.Result(), 2u);

    const auto joined = second->MatchAsync({{.Id = Crypt, .Tier = 1, .LocationUserRank = 1}}, {});
    await(crypt);
    await(joined);
    ASSERT_TRUE(crypt.Result() && joined.Result());
    EXPECT_EQ(crypt.Result()->LocationId, Crypt);
    ASSERT_TRUE(crypt.Result()->Connection && joined.Result()->Connection);
    EXPECT_EQ(crypt.Result()->Connection->RoomId, joined.Result()->Connection->RoomId);
    EXPECT_NE(crypt.Result()->Connection->MemberId, joined.Result()->Connection->MemberId);
    EXPECT_FALSE(wood.IsCompleted());

    withdrawn.Cancel();
    for (int frame = 0; frame < 3000 && !wood.IsCompleted(); ++frame) {
        Testing::TestBackend::StepFrame();
    }
    EXPECT_THROW(wood.Result(), OperationCanceledException);
    const auto none = alone->GetCountTickets();
    await(none);
    EXPECT_EQ(none.Result(), 0u) << "the withdrawn ticket still waits";
    EXPECT_EQ(std::ranges::count_if(search.Tickets,
                                    [](const auto& entry) {
                                        return entry.second.State ==
                                               Testing::BackendGroupSearch::Ticket::Stage::Cancelled;
                                    }),
              1);
}

// For playing together by hand, in two or three windows of the game on this backend, until it is killed: it says how
// to start them. A player who has chosen a class and a name and then closed the game is made one who has been through
// the tutorial, in the camp, and a friend of every player made so before; the next start comes to the camp.
TEST_F(TogetherRoad, DISABLED_ServesWindowsForHandPlay) {
    const Path settings = device / "online_settings.json";
    File::Write(settings, fmt::format(R"({{"LocalPlay": false, "SignedBuild": true, "UrlForRu": "{0}", )"
                                      R"("UrlForUsa": "{0}", "UrlForEurope": "{0}", "UrlForAsia": "{0}"}})",
                                      backend.Address()));
    std::fprintf(stdout, "serving: start each window with ./run --settings %s\n", settings.c_str());
    std::fflush(stdout);
    auto& users = backend.Get<Testing::BackendUsers>();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    auto& streams = backend.Get<Testing::BackendNotifications>();
    std::vector<Core::UserId> made;
    for (;;) {
        Testing::TestBackend::Serve(std::chrono::milliseconds(10));
        for (const Core::UserId user : users.Registered) {
            if (std::ranges::count(made, user) > 0 || meta.Get<State::PlayerState>(user)->Name.empty() ||
                streams.HasStream(user)) {
                continue;
            }
            Seed(user, made);
            for (const Core::UserId other : made) {
                meta.Change(other, {State::FriendAddedEvent{.User = user}});
            }
            made.push_back(user);
            std::fprintf(stdout, "%s has been through the tutorial\n",
                         meta.Get<State::PlayerState>(user)->Name.c_str());
            std::fflush(stdout);
        }
    }
}

// Two players search for a group by the button on the map, one at first alone and then again after cancelling, and
// the backend's search seats both in one room of one location.
TEST_F(TogetherRoad, TwoFindEachOtherByTheQuickGroupSearch) {
    const auto& tickets = backend.Get<Testing::BackendGroupSearch>().Tickets;
    const Path folder = device / "clients";
    ClientProcess first(std::string(FirstSearcher), "TogetherClient.DISABLED_FirstSearcher", backend, folder);
    ClientProcess second(std::string(SecondSearcher), "TogetherClient.DISABLED_SecondSearcher", backend, folder);
    const std::array clients = {&first, &second};
    bool seeded = false;
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (first.HasReached("searching again") && !File::Exists(GoMarker(folder, "searching again"))) {
            File::Write(GoMarker(folder, "searching again"), "");
        }
        if (seeded || !first.HasReached("stopped") || !second.HasReached("stopped")) {
            return;
        }
        Seed(UserOf(first).value(), {});
        Seed(UserOf(second).value(), {});
        File::Write(SeededMarker(folder, first.Name()), "");
        File::Write(SeededMarker(folder, second.Name()), "");
        seeded = true;
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("met by the search")) << client->Name();
    }
    EXPECT_TRUE(first.HasReached("cancelled"));
    EXPECT_EQ(std::ranges::count_if(tickets,
                                    [](const auto& entry) {
                                        return entry.second.State ==
                                               Testing::BackendGroupSearch::Ticket::Stage::Cancelled;
                                    }),
              1)
        << "the first search was withdrawn";
    std::vector<const Testing::BackendGroupSearch::Ticket*> seated;
    for (const auto& [id, ticket] : tickets) {
        if (ticket.State == Testing::BackendGroupSearch::Ticket::Stage::Ready) {
            seated.push_back(&ticket);
        }
    }
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_EQ(seated[0]->Location, Core::IdOf<Core::LocationId>("whispering_pines").Value);
    EXPECT_EQ(seated[1]->Location, seated[0]->Location);
    EXPECT_EQ(seated[0]->Seat.RoomId, seated[1]->Seat.RoomId);
    EXPECT_NE(seated[0]->User, seated[1]->User);
}

TEST_F(TogetherRoad, TwoOfThreeFormAPartyMeetInItsMatchAndTalk) {
    const Path folder = device / "clients";
    ClientProcess leader(std::string(Leader), "TogetherClient.DISABLED_Leader", backend, folder);
    ClientProcess follower(std::string(Follower), "TogetherClient.DISABLED_Follower", backend, folder);
    ClientProcess third(std::string(Third), "TogetherClient.DISABLED_Third", backend, folder);
    bool seeded = false;
    const std::array clients = {&leader, &follower, &third};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (follower.HasReached("stayed") && !File::Exists(GoMarker(folder, "stayed"))) {
            File::Write(GoMarker(folder, "stayed"), "");
        }
        if (seeded || !std::ranges::all_of(clients, [](auto* client) { return client->HasReached("stopped"); })) {
            return;
        }
        std::vector<Core::UserId> users;
        for (const ClientProcess* client : clients) {
            users.push_back(UserOf(*client).value());
        }
        for (std::size_t index = 0; index < users.size(); ++index) {
            std::vector<Core::UserId> others = users;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
            Seed(users[index], others);
        }
        for (const ClientProcess* client : clients) {
            File::Write(SeededMarker(folder, client->Name()), "");
        }
        seeded = true;
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("camp")) << client->Name();
    }
    for (const std::string_view step : {"party", "request", "crypt", "sees the other"}) {
        EXPECT_TRUE(leader.HasReached(step)) << step;
        EXPECT_TRUE(follower.HasReached(step)) << step;
    }
    EXPECT_TRUE(leader.HasReached("invited Cerdic"));
    EXPECT_TRUE(third.HasReached("declined"));
    EXPECT_TRUE(follower.HasReached("stayed"));
    EXPECT_TRUE(follower.HasReached("declined the crypt"));
    EXPECT_TRUE(leader.HasReached("saw the decline"));
    EXPECT_TRUE(leader.HasReached("heard onward"));
    EXPECT_TRUE(follower.HasReached("heard well met"));
    EXPECT_TRUE(follower.HasReached("met the leader"));

    const std::optional<Core::UserId> one = UserOf(leader);
    const std::optional<Core::UserId> two = UserOf(follower);
    ASSERT_TRUE(one && two);
    const Testing::BackendParty::Group* group = party.GroupOf(*one);
    ASSERT_TRUE(group) << "no party formed";
    EXPECT_EQ(group->Members, (std::vector{*one, *two})) << "the third declined";
    ASSERT_TRUE(group->LastRequest);
    EXPECT_EQ(group->LastRequest->Location, Crypt.Value);
    EXPECT_FALSE(group->LastRequest->IsDeclined);
    EXPECT_EQ(party.MatchSeats[*one].size(), 1u) << "the leader joined the match once";
    EXPECT_EQ(party.MatchSeats[*two].size(), 1u) << "the follower joined the match once";
    EXPECT_EQ(party.MatchSeats[*one].front().RoomId, party.MatchSeats[*two].front().RoomId);
}

} // namespace
} // namespace Orvane::App
