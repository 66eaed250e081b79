#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/together_road.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "client/battle_hud/hud_root.h"
#include "client/chat/chat_screen.h"
#include "client/chat/chat_widgets.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/nodes/node_view.h"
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
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene_object.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "services/rooms/room_services_grpc.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_state.h"
#include "state/energy/energy_state.h"
#include "state/friends/friend_list_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_group_search.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_party.h"
#include "support/backend/backend_raid_room.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seat_wire.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"
#include "support/render/picture.h"
#include "support/robustness/client_processes.h"

// Three players, each the real client in a process of its own, on one backend: two form a party while the third
// declines, and the two enter its match together and talk there.

// Each test of this file is a CTest entry of its own; each takes the room of 4 jobs, for its three clients and itself.

namespace Orvane::App {
namespace {

using Testing::ClientProcess;
using Testing::Player::FindText;
namespace ClientProcessChild = Testing::ClientProcessChild;
using Testing::Player::Tap;
using Testing::Player::TapText;
using namespace Together;

// The leader: asks both friends into a party from the friend list, and the party into the crypt, twice, as the
// follower declines the first request; says hello there.
TEST_F(TogetherClient, DISABLED_Leader) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Leader));
    StepUntilTheOther([] { return FriendCount() == 2; }, "both friends in the friend list");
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

// The follower: accepts the invitation, starts to leave and stays, declines the first request into the crypt over the
// friend list and sees the second over the settings, closes them and follows it, hears the leader over the leader's
// unit, answers in the party's chat, and finds the leader among the players met.
TEST_F(TogetherClient, DISABLED_Follower) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Follower));
    WaitForTheLeadersInvitation("together_invitation");
    TapText("Accept");
    ClientProcessChild::Reached("accepted");
    WaitForTheParty(Leader);
    ASSERT_NO_FATAL_FAILURE(StartToLeaveAndStay(Leader));

    ASSERT_NO_FATAL_FAILURE(OpenFromTheSideMenu("Friends"));
    const Rules::NotificationType friends = Store()->Get<Model::NotificationState>()->ActiveNotification;
    DeclineTheRequest();
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, friends)
        << "the tap on Decline went through to the friend list";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheSideMenu("Settings"));
    SeeTheRequestOver("Settings");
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

    // The search's window leaves the map's counters, its buttons and every node in view, on both shapes of screen.
    static void ExpectTheSearchBesideTheMap() {
        const std::array front = {
            Client::StaticUIActivator::CanvasInstance()->FindChild("GroupSearch/View/Panel").Lock()};
        const Ref<SceneObject> hub = &Scenes::FindComponent<Client::GlobalMap::GlobalMapRootUIComponent>()->Owner();
        std::vector<Ref<SceneObject>> under = {Button()->Owner().FindChild("View").Lock()};
        for (const std::string_view part :
             {"Toggler/Top/Keys", "Toggler/Top/Currencies", "Toggler/Top/Shop", "Toggler/Reputations"}) {
            under.push_back(hub->FindChild(part).Lock());
        }
        std::size_t nodes = 0;
        for (const Handle<Component>& node :
             Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapNodeUIComponent>())) {
            if (node->Owner().IsActiveInHierarchy()) {
                under.push_back(&node->Owner());
                ++nodes;
            }
        }
        EXPECT_GT(nodes, 3u) << "the map shows too few nodes to be looked at";
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
            Render::Screen::SetSize(width, height);
            StepFrames(3);
            EXPECT_THAT(Testing::Player::FindCoverings(front, under), testing::IsEmpty()) << width << "x" << height;
        }
    }

    // From the camp to the map, by the minimap and "Where to?", until the button shows; first the windows of the pass
    // that begins on arrival are put away, once the backend has begun it: this client's clock runs on while the
    // backend of another process answers.
    static void GoToTheMap() {
        StepUntilTheOther([] { return State::HasBattlePass(*Store()->Get<State::BattlePassState>()); },
                          "the pass to begin on arrival");
        CloseWhatTheArrivalOpens();
        GoFromTheCampToTheMap("together_quick_group");
        const auto map = Store()->Get<State::GlobalMapState>();
        const State::NodeState* pines = map->NodeStates.Find(Core::IdOf<Core::GlobalMapNodeId>("whispering_pines"));
        ASSERT_TRUE(pines && pines->IsEnabled && !pines->IsLocked) << "the pines are not open on the map";
        ASSERT_TRUE(Button()) << "the map has no quick group button";
        StepUntilTheOther(ButtonShown, "the quick group button on the map");
        ClientProcessChild::Reached("on the map");
    }

    // Until the search shows, or has already ended in a match: a searcher that finds the other waiting may be seated
    // before a frame ever shows it searching.
    static void Search() {
        Tap(*Button()->Owner().FindChild("View/Search"));
        StepUntilTheOther([] { return Searching() || InBattle(); }, "the search's window, or the location it found");
    }

    // Until the search has found the others, and the location it found has loaded with the other player in it.
    static void MeetTheOther() {
        StepUntilTheOther([] { return !Searching(); }, "the search to find the other");
        StepUntilTheOther(InBattle, "the location that the search found");
        WaitForTheLocation();
        ClientProcessChild::Reached(fmt::format("entered {0}", Scenes::Active().Name()));
        EXPECT_FALSE(Store()->Get<State::PlayerLocationState>()->IsGlobalMapActive) << "the map is still active here";
        StepFrames(3);
        EXPECT_NE(PlayersCounted(), "0") << "the count under the map leaves out the player who stands there";
        StepUntilTheOther([] { return OtherPlayers().size() == 1; }, "the other player's unit");
        // The count under the map follows the players of the farm, as the backend tells them on its next asking.
        StepUntilTheOther([] { return PlayersCounted() == "2"; },
                          "the count under the map to say the farm's two players");
        Look(fmt::format("together_quick_group_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("met by the search");
        // A player who leaves takes its unit out of the room, and the other's count would fall back to one.
        WaitForTheGo("both met");
        // The search is the pass's errand of the week, which the backend pays.
        CollectThePassQuest("pass_weekly_group", "Weekly", "Look for a quick group on the map 1 time");
        ClientProcessChild::Reached("collected the search");
    }
};

// The first searcher: searches alone, where the count of searchers says one; cancels; and searches again, until the
// second comes.
TEST_F(TogetherClient, DISABLED_FirstSearcher) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(FirstSearcher));
    ASSERT_NO_FATAL_FAILURE(QuickGroup::GoToTheMap());
    QuickGroup::Search();
    ClientProcessChild::Reached("searching alone");
    StepUntilTheOther(
        [] {
            return QuickGroup::Button()
                       ->Owner()
                       .FindChild("View/Search/Count/Value")
                       ->GetComponent<Canvas::Text>()
                       ->GetText() == "1";
        },
        "the count of searchers to say one");
    ClientProcessChild::Reached("counted alone");
    QuickGroup::ExpectTheSearchBesideTheMap();
    Look("together_quick_group_searching");
    TapText("Cancel");
    StepUntilTheOther([] { return !QuickGroup::Searching(); }, "the cancelled search's window to close");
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
    EXPECT_FALSE(InvitationShown());
    StepSeconds(2);
    const Ref<Model::CustomPartyState> party = Store()->Get<Model::CustomPartyState>();
    EXPECT_FALSE(party && Model::HasMembers(*party)) << "a declined invitation made a party";
    EXPECT_FALSE(ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView"));
    ClientProcessChild::Reached("declined");
}

// The inviter: asks the friend into a party, and, once that has run out, twice in a row.
TEST_F(TogetherClient, DISABLED_Inviter) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Inviter));
    StepUntilTheOther([] { return FriendCount() == 1; }, "the friend in the friend list");
    InviteFromTheFriendList({Invitee});
    ClientProcessChild::Reached("invited");
    WaitForTheGo("ran out");
    InviteFromTheFriendList({Invitee, Invitee});
    ClientProcessChild::Reached("invited twice");
    WaitForTheParty(Invitee);
    EXPECT_EQ(Store()->Get<Model::CustomPartyState>()->Members.size(), 1u);
}

// The invitee: lets the first invitation run out, and takes the next in the last seconds of its countdown, while the
// third waits behind it.
TEST_F(TogetherClient, DISABLED_Invitee) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Invitee));
    WaitForTheInvitationOf(Inviter);
    StepUntilTheOther([] { return !InvitationShown(); }, "the unanswered invitation to run out");
    StepSeconds(1);
    EXPECT_FALSE(Model::HasMembers(*Store()->Get<Model::CustomPartyState>()))
        << "an unanswered invitation made a party";
    ClientProcessChild::Reached("ran out");

    WaitForTheInvitationOf(Inviter);
    StepSeconds(8);
    ASSERT_TRUE(InvitationShown()) << "the invitation ran out before its countdown";
    TapText("Accept");
    ClientProcessChild::Reached("accepted");
    WaitForTheParty(Inviter);
    StepSeconds(2);
    EXPECT_FALSE(InvitationShown()) << "the invitation behind the accepted one showed in the party";
    EXPECT_FALSE(FindText("The invitation is no longer valid"));
    EXPECT_FALSE(FindText("That party no longer exists"));
}

// The inviter again: forms the party, leaves it in the camp, and asks the same friend in once more.
TEST_F(TogetherClient, DISABLED_InviterAfterLeaving) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Inviter));
    StepUntilTheOther([] { return FriendCount() == 1; }, "the friend in the friend list");
    InviteFromTheFriendList({Invitee});
    WaitForTheParty(Invitee);
    ASSERT_NO_FATAL_FAILURE(StartToLeaveAndStay(Invitee));
    Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild("PartyMembers/PartyPanel/PanelView/Buttons/Leave"));
    StepSeconds(7);
    ASSERT_FALSE(Model::HasMembers(*Store()->Get<Model::CustomPartyState>())) << "the countdown did not leave";
    ClientProcessChild::Reached("left");
    WaitForTheGo("alone");
    InviteFromTheFriendList({Invitee});
    ClientProcessChild::Reached("invited again");
    WaitForTheParty(Invitee);
    ClientProcessChild::Reached("party again");
}

// The invitee again: takes the first invitation, is left alone when the inviter leaves, and takes the next.
TEST_F(TogetherClient, DISABLED_InviteeAfterLeaving) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Invitee));
    WaitForTheInvitationOf(Inviter);
    TapText("Accept");
    WaitForTheParty(Inviter);
    StepUntilTheOther([] { return !Model::HasMembers(*Store()->Get<Model::CustomPartyState>()); },
                      "the party to break up as the inviter leaves");
    ClientProcessChild::Reached("alone");
    WaitForTheInvitationOf(Inviter);
    TapText("Accept");
    ClientProcessChild::Reached("accepted again");
    WaitForTheParty(Inviter);
    EXPECT_FALSE(FindText("The invitation is no longer valid"));
    EXPECT_FALSE(FindText("That party no longer exists"));
    ClientProcessChild::Reached("party again");
}

// The test's own process is the backend of the clients that each test starts.
struct TogetherRoad : TogetherBackend {};

// An invitation that runs out makes no party; of two sent one after the other, the first taken late in its countdown
// does, and the other is given up.
TEST_F(TogetherRoad, AnInvitationTakenLateWithAnotherBehindItFormsTheParty) {
    const Path folder = device / "clients";
    ClientProcess inviter(std::string(Inviter), "TogetherClient.DISABLED_Inviter", backend, folder);
    ClientProcess invitee(std::string(Invitee), "TogetherClient.DISABLED_Invitee", backend, folder);
    const std::array clients = {&inviter, &invitee};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (invitee.HasReached("ran out") && !File::Exists(GoMarker(folder, "ran out"))) {
            EXPECT_FALSE(party.GroupOf(UserOf(invitee).value())) << "the backend formed a party that nobody accepted";
            File::Write(GoMarker(folder, "ran out"), "");
        }
        SeedOnceAllStopped(folder, clients, true);
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("party")) << client->Name();
    }
    EXPECT_TRUE(inviter.HasReached("invited twice"));
    const Testing::BackendParty::Group* group = party.GroupOf(UserOf(inviter).value());
    ASSERT_TRUE(group) << "no party formed";
    EXPECT_EQ(group->Members, (std::vector{UserOf(inviter).value(), UserOf(invitee).value()}));
}

// A party that broke up when its leader left in the camp forms again on his next invitation.
TEST_F(TogetherRoad, APartyThatBrokeUpFormsAgainOnTheNextInvitation) {
    const Path folder = device / "clients";
    ClientProcess inviter(std::string(Inviter), "TogetherClient.DISABLED_InviterAfterLeaving", backend, folder);
    ClientProcess invitee(std::string(Invitee), "TogetherClient.DISABLED_InviteeAfterLeaving", backend, folder);
    const std::array clients = {&inviter, &invitee};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (invitee.HasReached("alone") && !File::Exists(GoMarker(folder, "alone"))) {
            EXPECT_FALSE(party.GroupOf(UserOf(invitee).value())) << "the backend kept the party that was left";
            File::Write(GoMarker(folder, "alone"), "");
        }
        SeedOnceAllStopped(folder, clients, true);
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("party again")) << client->Name();
    }
    const Testing::BackendParty::Group* group = party.GroupOf(UserOf(inviter).value());
    ASSERT_TRUE(group) << "no party formed again";
    EXPECT_EQ(group->Members, (std::vector{UserOf(inviter).value(), UserOf(invitee).value()}));
}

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
    // Dropped out of the raid, the first player gets its seat back, and the second cannot take it.
    const auto back = first->ReconnectAsync(*crypt.Result()->Connection, {});
    await(back);
    ASSERT_TRUE(back.Result() && back.Result()->Connection);
    EXPECT_FALSE(back.Result()->IsError);
    EXPECT_EQ(back.Result()->Connection->MemberId, crypt.Result()->Connection->MemberId);
    // A restarted client kept only the seat's room and key: what comes back names its member and connection again.
    auto kept = *crypt.Result()->Connection;
    kept.MemberId = 0;
    kept.ConnectionId = 0;
    const auto restarted = first->ReconnectAsync(kept, {});
    await(restarted);
    ASSERT_TRUE(restarted.Result() && restarted.Result()->Connection);
    EXPECT_EQ(restarted.Result()->Connection->MemberId, crypt.Result()->Connection->MemberId);
    EXPECT_EQ(restarted.Result()->Connection->ConnectionId, crypt.Result()->Connection->ConnectionId);
    const auto taken = second->ReconnectAsync(*crypt.Result()->Connection, {});
    await(taken);
    EXPECT_TRUE(taken.Result() && taken.Result()->IsError);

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

    // The pines are a farm location: a client that dropped out of a group seated there returns through the farm's
    // rooms, which is where it asks.
    const auto farmer = MakeRef<Services::ClusterConnector>(backend.Address(), 5);
    farmer->SetUserToken(users.IssueToken(users.Register()));
    const auto farming = MakeRef<Services::GroupRoomsMatchmakingServiceGrpc>(farmer);
    const auto partner = player();
    const auto met = farming->MatchAsync({{.Id = pines, .Tier = 1, .LocationUserRank = 1}}, {});
    const auto joining = partner->MatchAsync({{.Id = pines, .Tier = 1, .LocationUserRank = 1}}, {});
    await(met);
    await(joining);
    ASSERT_TRUE(met.Result() && met.Result()->Connection);
    const auto returned =
        MakeRef<Services::FarmRoomsMatchmakingServiceGrpc>(farmer)->ReconnectAsync(*met.Result()->Connection, {});
    await(returned);
    ASSERT_TRUE(returned.Result() && returned.Result()->Connection) << "the farm's rooms know no such seat";
    EXPECT_EQ(returned.Result()->Connection->RoomId, met.Result()->Connection->RoomId);
}

// A player whose withdrawal of a search is still on its way when it searches again is not grouped with itself: the
// new ticket replaces the old, and meets the other player's.
TEST_F(TogetherRoad, ASearchAgainBeforeTheWithdrawalHasArrivedMeetsTheOtherPlayer) {
    namespace rooms = matches::grouprooms;
    auto& users = backend.Get<Testing::BackendUsers>();
    const auto& tickets = backend.Get<Testing::BackendGroupSearch>().Tickets;
    const Core::UserId one = users.Register();
    const Core::UserId two = users.Register();
    const auto search = [&](Core::UserId user) {
        const auto connector = MakeRef<Services::ClusterConnector>(backend.Address(), 5);
        connector->SetUserToken(users.IssueToken(user));
        rooms::LocationRules rules;
        rules.add_locations()->set_locationid(Crypt.Value);
        const auto created = connector->Call(rooms::GroupRoomsMatchmaking::CreateTicket, rules);
        for (int frame = 0; frame < 3000 && !created.IsCompleted(); ++frame) {
            Testing::TestBackend::StepFrame();
        }
        return created.Result().id();
    };
    const std::string withdrawn = search(one);
    const std::string again = search(one);
    EXPECT_EQ(tickets.at(withdrawn).State, Testing::BackendGroupSearch::Ticket::Stage::Cancelled);
    EXPECT_EQ(tickets.at(again).State, Testing::BackendGroupSearch::Ticket::Stage::Waiting) << "grouped with itself";
    const std::string other = search(two);
    ASSERT_EQ(tickets.at(again).State, Testing::BackendGroupSearch::Ticket::Stage::Ready);
    ASSERT_EQ(tickets.at(other).State, Testing::BackendGroupSearch::Ticket::Stage::Ready);
    EXPECT_EQ(tickets.at(again).Seat.RoomId, tickets.at(other).Seat.RoomId);
}

// Each member counts the seconds to decline a location request in on its own clock, so the backend seats no member
// before every other has asked to join too: a decline that comes after one member's join stops the request for all.
TEST_F(TogetherRoad, AJoinWaitsForTheOthersAndADeclineBehindItStopsTheRequestForAll) {
    namespace group = matches::customparty::group;
    namespace match = matches::customparty::match;
    auto& users = backend.Get<Testing::BackendUsers>();
    const Core::UserId one = users.Register();
    const Core::UserId two = users.Register();
    const auto connectorOf = [&](Core::UserId user) {
        const auto connector = MakeRef<Services::ClusterConnector>(backend.Address(), 5);
        connector->SetUserToken(users.IssueToken(user));
        return connector;
    };
    const auto leader = connectorOf(one);
    const auto follower = connectorOf(two);
    const auto await = [](const auto& task, int frames = 3000) {
        for (int frame = 0; frame < frames && !task.IsCompleted(); ++frame) {
            Testing::TestBackend::StepFrame();
        }
        return task.IsCompleted();
    };
    group::SendInviteRequest invite;
    invite.mutable_target()->set_user(two.Guid.ToByteString());
    ASSERT_TRUE(await(leader->Call(group::CustomPartyGroupService::SendInvite, invite)));
    ASSERT_TRUE(party.AcceptFor(two));
    match::SendInvitesToGroupRequest request;
    request.mutable_location()->set_id(Crypt.Value);
    request.set_locationtier(1);
    request.set_locationrank(1);
    const auto ask = [&] {
        const auto sent = leader->Call(match::CustomPartyMatchService::SendInvitesToGroup, request);
        EXPECT_TRUE(await(sent));
        EXPECT_EQ(sent.Result().status(), match::OK);
        return party.GroupOf(one)->LastRequest->Invite;
    };

    const Guid first = ask();
    const auto early = leader->Call(match::CustomPartyMatchService::JoinMatch, {});
    EXPECT_FALSE(await(early, 120)) << "the leader was answered before the follower";
    match::DeclineMatchInviteRequest decline;
    decline.mutable_inviteguid()->set_guid(first.ToByteString());
    ASSERT_TRUE(await(follower->Call(match::CustomPartyMatchService::DeclineMatchInvite, decline)));
    ASSERT_TRUE(await(early));
    EXPECT_EQ(early.Result().status(), match::MatchNotFound);
    EXPECT_TRUE(party.MatchSeats.empty()) << "a member was seated in a declined match";

    ask();
    const auto leading = leader->Call(match::CustomPartyMatchService::JoinMatch, {});
    EXPECT_FALSE(await(leading, 120));
    const auto following = follower->Call(match::CustomPartyMatchService::JoinMatch, {});
    ASSERT_TRUE(await(leading) && await(following));
    EXPECT_EQ(leading.Result().status(), match::Ok);
    EXPECT_EQ(following.Result().status(), match::Ok);
    ASSERT_EQ(party.MatchSeats[one].size(), 1u);
    ASSERT_EQ(party.MatchSeats[two].size(), 1u);
    EXPECT_EQ(party.MatchSeats[one].front().RoomId, party.MatchSeats[two].front().RoomId);

    // A member who dropped out of the match gets that seat back, and nobody else's.
    const auto reconnect = [&](const Ref<Services::ClusterConnector>& connector,
                               const Relay::ConnectionParameters& seat) {
        const auto answer =
            connector->Call(matches::grouprooms::GroupRoomsMatchmaking::ReconnectToBattle, Testing::WireOf(seat));
        EXPECT_TRUE(await(answer));
        return answer.Result();
    };
    const auto back = reconnect(follower, party.MatchSeats[two].front());
    ASSERT_TRUE(back.has_connection());
    EXPECT_EQ(back.connection().roomid(), party.MatchSeats[two].front().RoomId);
    EXPECT_TRUE(reconnect(leader, party.MatchSeats[two].front()).error()) << "the leader took the follower's seat";
}

// For playing together by hand, in two or three windows of the game on this backend, until it is killed: it says how
// to start them. A player who has chosen a class and a name and then closed the game is made one who has been through
// the tutorial, in the camp, with the market seen, gold for a raid's fee and gems for premium, and a friend of every
// player made so before; the next start comes to the camp. The backend also runs the group search, the pass, the
// diaries and the shop. Lines written to the file "orders" beside the settings are carried out and the file removed:
// "moderator NAME" makes that player a moderator of the chat; "veteran NAME" gives them the keep's golem fallen, for
// the prompt to rate the game, and their class's level 3, for reports. Either needs a restart of that window. The
// party's matches are computed here, stage by stage: "fell NAME" makes the foes of that player's party's match fall
// on each stage once the whole party stands in it, for the chests of the crypt's depths; "nokeys NAME" spends all of
// that player's keys as of now; "supplies NAME" opens the Hollow Crypt to them at rank 1 and gives them the gold,
// bones, ingots and crystals of its raises to rank 4, for its ranks and its door that opens at rank 3 (a restart of
// that window shows them).
TEST_F(TogetherRoad, DISABLED_ServesWindowsForHandPlay) {
    party.ComputesTheMatches = true;
    backend.Get<Testing::BackendGroupSearch>();
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const Path orders = device / "orders";
    const auto carryOut = [&](const std::vector<Core::UserId>& made) {
        const std::optional<std::string> written = Testing::TakeOrders(orders);
        if (!written) {
            return;
        }
        std::istringstream lines(*written);
        std::string order;
        std::string name;
        while (lines >> order >> name) {
            const auto player = std::ranges::find_if(
                made, [&](Core::UserId user) { return meta.Get<State::PlayerState>(user)->Name == name; });
            if (player == made.end()) {
                std::fprintf(stdout, "no player is named %s\n", name.c_str());
            } else if (order == "moderator") {
                backend.Get<Testing::BackendBasics>().Moderators.insert(*player);
            } else if (order == "veteran") {
                const auto classes = meta.Get<State::PlayerClassState>(*player);
                meta.Change(*player,
                            {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::CatacombCompleted},
                             State::PlayerClassLevelChangedEvent{.ClassId = classes->CurrentClassId, .LevelDelta = 2}});
            } else if (order == "fell") {
                const Testing::BackendParty::Group* group = party.GroupOf(*player);
                Testing::RaidRoomMember* member = group ? party.MemberOf(*group) : nullptr;
                if (!member) {
                    std::fprintf(stdout, "%s is in no match of a party\n", name.c_str());
                    continue;
                }
                member->FellTheFoesOnceThereAre(static_cast<int>(group->Members.size()));
            } else if (order == "supplies") {
                meta.Change(*player,
                            {State::NodeInitEvent{.NodeId = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt"),
                                                  .StartRank = 1,
                                                  .IsEnabled = true,
                                                  .IsFogDisabled = true},
                             State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 400}});
                Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), *player);
                Rules::RouteToInventoryOrStorage(supplies.Items(),
                                                 {State::Item{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 3},
                                                  State::Item{.Id = Core::IdOf<Core::ItemId>("iron_ingot"), .Count = 2},
                                                  State::Item{.Id = Core::IdOf<Core::ItemId>("crystal"), .Count = 2}},
                                                 0, "", "");
                supplies.Commit();
            } else if (order == "nokeys") {
                const Ref<State::EnergyState> energy = meta.Get<State::EnergyState>(*player);
                meta.Change(*player, {State::EnergyKeysChangedEvent{.Delta = -(energy ? energy->Keys : 0)},
                                      State::EnergyLastRestoreTimeChangedEvent{.Value = DateTime::UtcNow()}});
            } else {
                std::fprintf(stdout, "no order is called %s\n", order.c_str());
                continue;
            }
            std::fprintf(stdout, "%s %s: done\n", order.c_str(), name.c_str());
        }
        std::fflush(stdout);
    };
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json",
        [&](Core::UserId user, const std::vector<Core::UserId>& made) {
            Seed(user, made);
            meta.Change(user,
                        {// The market counts as seen, so that the battle pass begins.
                         State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
                         State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 500},
                         State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 300}},
                        Testing::BackendMetaStore::Notice::Withheld);
            for (const Core::UserId other : made) {
                meta.Change(other, {State::FriendAddedEvent{.User = user}});
            }
        },
        [&](const std::vector<Core::UserId>& made) {
            StepTheRoom();
            carryOut(made);
        });
}

// Two players search for a group by the button on the map, one at first alone and then again after cancelling, and
// the backend's search seats both in one room of one location; for each the search is the pass's errand of the week.
TEST_F(TogetherRoad, TwoFindEachOtherByTheQuickGroupSearch) {
    const auto& tickets = backend.Get<Testing::BackendGroupSearch>().Tickets;
    backend.Get<Testing::BackendBattlePass>();
    seedsThePass = true;
    const Path folder = device / "clients";
    ClientProcess first(std::string(FirstSearcher), "TogetherClient.DISABLED_FirstSearcher", backend, folder);
    ClientProcess second(std::string(SecondSearcher), "TogetherClient.DISABLED_SecondSearcher", backend, folder);
    const std::array clients = {&first, &second};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (first.HasReached("searching again") && !File::Exists(GoMarker(folder, "searching again"))) {
            File::Write(GoMarker(folder, "searching again"), "");
        }
        if (first.HasReached("met by the search") && second.HasReached("met by the search") &&
            !File::Exists(GoMarker(folder, "both met"))) {
            File::Write(GoMarker(folder, "both met"), "");
        }
        SeedOnceAllStopped(folder, clients, false);
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    // What one client did is often the cause of what the other saw, so both logs are shown.
    const bool passed = std::ranges::all_of(clients, [](ClientProcess* client) { return client->Passed(); });
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(passed) << client->Name() << "'s log:\n" << client->Log();
        EXPECT_TRUE(client->HasReached("met by the search")) << client->Name();
        EXPECT_TRUE(client->HasReached("collected the search")) << client->Name();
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
    const std::array clients = {&leader, &follower, &third};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        if (follower.HasReached("stayed") && !File::Exists(GoMarker(folder, "stayed"))) {
            File::Write(GoMarker(folder, "stayed"), "");
        }
        SeedOnceAllStopped(folder, clients, true);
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
    ASSERT_EQ(party.MatchSeats[*one].size(), 1u) << "the leader joined the match once";
    ASSERT_EQ(party.MatchSeats[*two].size(), 1u) << "the follower joined the match once";
    EXPECT_EQ(party.MatchSeats[*one].front().RoomId, party.MatchSeats[*two].front().RoomId);
}

} // namespace
} // namespace Orvane::App
