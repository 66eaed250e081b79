#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/another_player.h"
#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/party/custom_party_screen.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/player_card.h"
#include "client/tooltips/player_tooltip_data.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/chat/chat_message.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/base/time/date_time.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "relay/field_id.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/contracts/meta.moderation.reports.public.pb.h"
#include "state/classes/player_class_state.h"
#include "state/friends/friend_list_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_chat.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_party.h"
#include "support/backend/backend_users.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/relay/loopback_relay.h"
#include "support/render/picture.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::App {
namespace {

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

using matches::ratings::public_::RatingsPublicService;
using Rules::NotificationType;
using Testing::BackendMetaStore;
using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;

// The numbers of the sample game's classes.
constexpr Core::ClassId Warden{226754721};
constexpr Core::ClassId Ranger{2080527170};
constexpr Relay::FieldId::Items ChatLines{1};

// A player signed in to the backend, in the tutorial's keep, and Bram, another player of the backend: a warden of
// level 7 and rank 3 who has also opened the ranger, fourth on the wardens' board and four floors into the maze.
struct CardRoad : AnotherPlayerRoad {
    CardRoad()
        : AnotherPlayerRoad(
              fmt::format(R"({{"MaxRewardPlacePerPlayer": 3, "ClassRewards": {{"Intervals": [)"
                          R"({{"Interval": {{"IncludeStartIndex": 0, "ExcludeEndIndex": 3}}, "Value": {0}}}]}}}})",
                          Core::IdOf<Core::GoodsPackConfigId>("season_laurels").Value)) {}

    void Enter() {
        AnotherPlayerRoad::Enter({State::PlayerClassOpenedEvent{.ClassId = Warden},
                                  State::PlayerClassOpenedEvent{.ClassId = Ranger},
                                  State::PlayerClassChangedEvent{.ClassId = Warden},
                                  State::PlayerClassLevelChangedEvent{.ClassId = Warden, .LevelDelta = 6},
                                  State::PlayerClassRankChangedEvent{.ClassId = Warden, .LevelDelta = 2},
                                  State::MazeFloorOpenedEvent{.Delta = 4}});
        matches::ratings::public_::GetAllRanksForUserResponse ranks;
        auto* rank = ranks.add_ranks();
        rank->set_user_class_id(Warden.Value);
        rank->set_user_rank(4);
        backend.Answer(RatingsPublicService::GetAllRanksForUser, ranks);
    }

    // Bram says something in the global chat, from a client of his own.
    void BramSays(const std::string& text) {
        chatPeer = backend.Get<Testing::BackendChat>().JoinAnotherMember();
        chatPeer->Writer.AddItem(Relay::NetworkObjectId::CreateRoomObjectId(1), ChatLines,
                                 Model::ChatPlayerMessage{.UserId = bram, .UserName = "Bram", .Message = text});
        Testing::LoopbackRelay::Settle();
    }

    static SceneObject& InTheBattleScreens(std::string_view path) {
        const Handle<SceneObject> found = CurrentBattle()->Owner().FindChild(path);
        if (!found) {
            throw InvalidOperationException("Nothing at {0}", path);
        }
        return *found;
    }

    // A visible text that holds these words, such as a chat line with its sender.
    static Handle<Canvas::Text> FindTextWith(std::string_view words) {
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            if (text->GetText().find(words) != std::string::npos) {
                return text;
            }
        }
        return {};
    }

    static Ref<Client::Tooltips::PlayerTooltipData> ShownCard() {
        const Ref<UI::InfoTooltipState> tooltip = Store()->Get<UI::InfoTooltipState>();
        return tooltip ? UI::InfoTooltipNotificationUtils::GetTooltipData<Client::Tooltips::PlayerTooltipData>(*tooltip)
                       : nullptr;
    }

    // A tap on the class of a leaderboard's row, once nothing loads.
    void OpenTheCardOf(const SceneObject& row) {
        StepWithBackendUntil([] { return !UI::LoadingNotificationScope::IsActive(Store()); });
        Tap(*row.FindChild("Profile"));
        WaitForTheCard();
    }

    void WaitForTheCard() {
        StepWithBackendUntil([] { return ShownCard() && FindText("Report"); });
        StepFrames(3);
    }

    static NotificationType ActiveNotification() {
        return Store()->Get<Model::NotificationState>()->ActiveNotification;
    }
    static const State::FriendListState& Friends() { return *Store()->Get<State::FriendListState>(); }

    Ref<Relay::NetworkClient> chatPeer;
};

// Bram's line in the chat opens his card: his warden with its level, rank and place, both his classes and his maze
// badge. What is not there says so below the card, an invitation waits for the tutorial, a report for the third
// level, and a friend request goes to the backend and closes the card.
TEST_F(CardRoad, TheSenderOfAChatLineHasACardThatAsksForFriendship) {
    Enter();
    BramSays("well met, keeper");
    Tap(InTheBattleScreens("BattleScreens/Chat/View/Open"));
    StepWithBackendUntil([] { return static_cast<bool>(FindTextWith("well met, keeper")); });
    Tap(FindTextWith("well met, keeper"));
    WaitForTheCard();
    ASSERT_EQ(ShownCard()->UserId, bram);
    EXPECT_EQ(ShownCard()->Source, "chat");
    EXPECT_TRUE(FindText("Bram"));
    EXPECT_TRUE(FindText("7")) << "the warden's level";
    EXPECT_TRUE(FindText("4")) << "the maze's deepest floor";
    EXPECT_FALSE(FindText("Unfriend"));
    EXPECT_FALSE(FindText("Moderate")) << "only moderators see it";
    LookAtBothSizes("road_card_chat");

    TapText("Profile");
    StepFrames(3);
    EXPECT_TRUE(FindText("Not here yet."));
    TapText("Mute");
    StepFrames(3);
    EXPECT_TRUE(FindText("Not here yet."));
    TapText("Invite");
    StepFrames(3);
    EXPECT_TRUE(FindText("Finish your first steps to form a party."));
    TapText("Report");
    StepFrames(3);
    EXPECT_TRUE(FindText("A class of level 3 may report players."));
    EXPECT_TRUE(backend.Calls(meta::moderation::reports::public_::UserReportsService::CanSubmitReport).empty());
    ASSERT_TRUE(ShownCard()) << "refusals leave the card open";

    TapText("Befriend");
    StepWithBackendUntil([&] { return !Meta().Get<State::FriendListState>(bram)->Incoming.empty(); });
    EXPECT_EQ(Meta().Get<State::FriendListState>(self)->Outgoing.at(0).UserId, bram);
    EXPECT_FALSE(ShownCard());
}

// A moderator of the third level opens Bram's card from the wardens' board: the report panel sends a report, the
// moderation panel opens from the card, and a friend is unfriended.
TEST_F(CardRoad, ALeaderboardRowOpensTheCardThatReportsModeratesAndUnfriends) {
    Enter();
    backend.Get<Testing::BackendBasics>().Moderators.insert(self);
    Meta().Change(self, {State::PlayerClassLevelChangedEvent{
                            .ClassId = Store()->Get<State::PlayerClassState>()->CurrentClassId, .LevelDelta = 2}});
    Meta().Change(self, {State::FriendAddedEvent{.User = bram}});
    Meta().Change(bram, {State::FriendAddedEvent{.User = self}}, BackendMetaStore::Notice::Withheld);
    StartAgain(OnlineSettings(backend));
    WaitForTheLocation();
    StepSeconds(1);
    ASSERT_EQ(Friends().Contacts, std::vector{bram});

    OpenTheSideMenu();
    TapText("Friends");
    StepWithBackendUntil([] { return static_cast<bool>(FindText("Bram")); });
    // From the row that runs across the window, the card stands whole on the screen of each shape.
    for (const auto& [width, picture] :
         {std::pair{2400, "road_friend_card_wide"}, std::pair{1920, "road_friend_card"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Tap(*FindText("Bram")->Owner().Parent()->Parent()->FindChild("Card"));
        WaitForTheCard();
        EXPECT_EQ(ShownCard()->Source, "recent") << "the friend list's card";
        EXPECT_TRUE(FindText("Unfriend"));
        const auto card = Scenes::FindComponent<Client::Tooltips::PlayerInfoTooltipNotificationRootUIComponent>();
        ASSERT_TRUE(card);
        EXPECT_THAT(Testing::Player::FindTextFaults(*card->Owner().FindChild("Root")), testing::IsEmpty()) << width;
        Testing::Picture::Take(picture);
        TapText("Friends");
        StepFrames(5);
        EXPECT_FALSE(ShownCard()) << "a press beside the card closes it";
    }
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_FALSE(ShownOnTheStaticCanvas("Screens/FriendList/View"));

    matches::ratings::public_::GetFloorLeaderboardResponse board;
    auto* entry = board.add_users();
    const Guid::Bytes bytes = bram.Guid.ToBytes();
    entry->set_user_id(std::string(bytes.begin(), bytes.end()));
    entry->set_floor(4);
    entry->set_user_name("Bram");
    entry->mutable_user_class()->set_user_class_id(Warden.Value);
    entry->mutable_user_class()->set_user_class_level(7);
    entry->mutable_user_class()->set_user_class_rank(3);
    backend.Answer(RatingsPublicService::GetFloorLeaderboardByClass, board);
    OpenTheSideMenu();
    Tap(InTheBattleScreens("BattleScreens/SideMenu/View/Panel/Leaderboard"));
    StepWithBackendUntil([] { return static_cast<bool>(FindText("Bram")); });
    // The row look, over the name under its profile button.
    const Handle<SceneObject> row = FindText("Bram")->Owner().Parent()->Parent()->Parent();
    EXPECT_TRUE(FindText("+5")) << "the first of the place's six rewards, and how many more";
    Tap(*row->FindChild("Reward/Packs/Cells/Reward"));
    StepFrames(3);
    const Ref<UI::InfoTooltipState> tooltip = Store()->Get<UI::InfoTooltipState>();
    const auto pack =
        UI::InfoTooltipNotificationUtils::GetTooltipData<Client::Tooltips::GoodsPackGroupTooltipData>(*tooltip);
    ASSERT_TRUE(pack) << "the whole pack, not its first thing";
    EXPECT_EQ(pack->Id, Core::IdOf<Core::GoodsPackConfigId>("season_laurels"));
    EXPECT_TRUE(FindText("Ember Crypt"));
    EXPECT_TRUE(FindText("Lamplighter"));
    LookAtBothSizes("road_leaderboard_reward");
    Tap(*StaticGroup::Instance()->Owner().FindChild("StaticCanvas/Screens/Leaderboard/View/Panel/Title"));
    StepFrames(3);
    EXPECT_FALSE(UI::InfoTooltipNotificationUtils::GetTooltipData<Client::Tooltips::GoodsPackGroupTooltipData>(
        *Store()->Get<UI::InfoTooltipState>()))
        << "a press beside it closes it";
    OpenTheCardOf(*row);
    EXPECT_EQ(ShownCard()->Source, "leaderboard");
    EXPECT_TRUE(FindText("Unfriend"));
    EXPECT_FALSE(FindText("Befriend"));
    EXPECT_TRUE(FindText("Moderate"));
    LookAtBothSizes("road_card_leaderboard");

    TapText("Report");
    StepWithBackendUntil([] { return ActiveNotification() == NotificationType::ReportUserNotification; });
    EXPECT_FALSE(ShownCard()) << "the card gives way to the panel";
    StepFrames(5);
    Tap(*StaticGroup::Instance()->Owner().FindChild("StaticCanvas/SocialWindows/ReportUser/View/Panel/Comment"));
    Testing::Player::Type("keeps shouting");
    Tap(*StaticGroup::Instance()->Owner().FindChild("StaticCanvas/SocialWindows/ReportUser/View/Panel/Send"));
    StepWithBackendUntil([&] { return !backend.Get<Testing::BackendChat>().Reports.empty(); });
    EXPECT_EQ(backend.Get<Testing::BackendChat>().Reports[0].Target, bram);
    EXPECT_EQ(backend.Get<Testing::BackendChat>().Reports[0].Comment, "keeps shouting");
    StepWithBackendUntil([] { return ActiveNotification() == NotificationType::None; });

    OpenTheCardOf(*row);
    TapText("Moderate");
    StepFrames(5);
    EXPECT_EQ(ActiveNotification(), NotificationType::ModerationNotification);
    Testing::Picture::Take("road_card_moderation");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    OpenTheCardOf(*row);
    TapText("Unfriend");
    StepWithBackendUntil([&] { return Friends().Contacts.empty(); });
    EXPECT_TRUE(Meta().Get<State::FriendListState>(bram)->Contacts.empty());
    EXPECT_FALSE(ShownCard());
}

// A player who has been through the tutorial, in the camp, opens Bram's card from his chat line and invites him; Bram
// accepts on his own client, and the party forms: the backend's group holds both, and the panel lists Bram.
TEST_F(CardRoad, TheCardsInvitationFormsAPartyWhenBramAccepts) {
    Enter();
    Meta().Change(
        self, {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
               State::TutorialCompletedEvent{},
               State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId},
               State::GlobalMapIsActiveStateChangedEvent{.IsActive = false},
               State::EnterRewardCollectedEvent{.CollectedTime = DateTime::UtcNow(), .Version = 1, .Day = 1},
               Testing::TheNewCraftsToldOf()});
    StartAgain(OnlineSettings(backend));
    WaitForTheLocation();
    ArriveInTheLocation();
    CloseTheDiaryAnnouncement(600);
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");

    BramSays("a party, anyone?");
    Tap(InTheBattleScreens("BattleScreens/Chat/View/Open"));
    StepWithBackendUntil([] { return static_cast<bool>(FindTextWith("a party, anyone?")); });
    Tap(FindTextWith("a party, anyone?"));
    WaitForTheCard();
    TapText("Invite");
    auto& party = backend.Get<Testing::BackendParty>();
    StepWithBackendUntil([&] { return party.AcceptFor(bram); });
    StepWithBackendUntil([] {
        return ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView") && static_cast<bool>(FindText("Bram"));
    });
    ASSERT_TRUE(party.GroupOf(self));
    EXPECT_EQ(party.GroupOf(self)->Members, (std::vector{self, bram}));
    EXPECT_EQ(Store()->Get<Model::CustomPartyState>()->Members, std::vector{bram});
    LookAtBothSizes("road_card_party");

    // Bram is a member now: his card, opened from the party's panel, no longer offers to ask him in.
    const Handle<SceneObject> members =
        StaticGroup::Instance()->Owner().FindChild("StaticCanvas/PartyMembers/PartyPanel/PanelView/Members");
    const auto shown = std::ranges::find_if(members->Children(), [](const Ref<SceneObject>& row) {
        return row->IsActiveInHierarchy() && row->GetComponent<Client::Party::CustomPartyMemberUIComponent>();
    });
    ASSERT_NE(shown, members->Children().end()) << "the panel lists nobody";
    Tap(**shown);
    WaitForTheCard();
    EXPECT_EQ(ShownCard()->Source, "group");
    LookAtBothSizes("road_card_member");
    const Handle<SceneObject> invite =
        Scenes::FindComponent<Client::Tooltips::PlayerInfoTooltipNotificationRootUIComponent>()->Owner().FindChild(
            "Root/Actions/First/Invite");
    ASSERT_TRUE(invite);
    EXPECT_FALSE(invite->GetComponent<Canvas::Button>()->IsInteractable());
    EXPECT_LT(invite->GetComponent<Canvas::CanvasGroup>()->Alpha(), 1) << "it looks as if it could be pressed";
    const std::size_t invitations =
        backend.Calls(matches::customparty::group::CustomPartyGroupService::SendInvite).size();
    TapText("Invite");
    StepSeconds(1);
    EXPECT_EQ(backend.Calls(matches::customparty::group::CustomPartyGroupService::SendInvite).size(), invitations);
    EXPECT_TRUE(ShownCard());

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Minimap"));
    StepFrames(5);
    ASSERT_TRUE(FindText("Where to?"));
    const auto rightOf = [](const SceneObject& object) {
        return object.GetComponent<Canvas::RectTransform>()->WorldCorners()[2].x;
    };
    const auto leftOf = [](const SceneObject& object) {
        return object.GetComponent<Canvas::RectTransform>()->WorldCorners()[0].x;
    };
    EXPECT_LT(rightOf(*StaticGroup::Instance()->Owner().FindChild("StaticCanvas/PartyMembers/PartyPanel")),
              leftOf(InTheBattleScreens("BattleScreens/LocationExit/View/Panel")))
        << "the party panel reaches under the window at 16:9";
    LookAtBothSizes("road_card_party_where_to");
}

struct LocalCardRoad : Road {

    // A new player in the tutorial's keep opens the leaderboard from the side menu.
    void OpenTheBoardInTheKeep() {
        StartInTheKeep();
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/SideMenu/View/Panel/Leaderboard"));
    }
};

// In local play the players of the made-up boards are players too: a tap on a row of the wardens' board, on its
// player's name as on the class, opens that player's card, with the row's class, level and name, and its buttons
// answer.
TEST_F(LocalCardRoad, ARowOfTheMadeUpBoardOpensItsPlayersCard) {
    OpenTheBoardInTheKeep();
    StepUntil([] { return static_cast<bool>(FindText("user3")); });
    StepUntil([] { return !UI::LoadingNotificationScope::IsActive(Store()); });
    TapText("user3");
    StepUntil([] { return CardRoad::ShownCard() && FindText("Report"); });
    StepFrames(3);
    const Ref<Client::Tooltips::PlayerTooltipData> card = CardRoad::ShownCard();
    EXPECT_EQ(card->Source, "leaderboard");
    EXPECT_EQ(card->PlayerState->Name, "user3");
    EXPECT_EQ(card->PlayerClassState->CurrentClassId, Store()->Get<State::PlayerClassState>()->CurrentClassId)
        << "the board of the player's class";
    EXPECT_EQ(card->LeaderboardRanks.size(), 1u);
    EXPECT_GE(std::ranges::count_if(Testing::Player::VisibleTexts(),
                                    [](const auto& text) { return text->GetText() == "user3"; }),
              2)
        << "the card names the row's player";
    LookAtBothSizes("road_card_local");
    TapText("Invite");
    StepFrames(3);
    EXPECT_TRUE(FindText("Finish your first steps to form a party."));
}

// In local play the wardens' board is made up, and its first place is promised the season's laurels. A tap lists them
// all; each of the things they open, as its own reward widget asks for it, shows its own tooltip: the station, the
// node's tier, the class, the recipe, the place and the shop.
TEST_F(LocalCardRoad, EachThingThatTheSeasonsLaurelsOpenHasATooltipOfItsKind) {
    OpenTheBoardInTheKeep();
    StepUntil([] { return static_cast<bool>(FindText("+5")); });
    Tap(FindText("+5")->Owner().Parent()->Parent()->FindChild("Cells/Reward"));
    StepFrames(3);
    const Handle<SceneObject> list = StaticGroup::Instance()->Owner().FindChild(
        "StaticCanvas/Dialogs/InfoTooltip/TooltipView/GoodsPackGroupInfo/Root/Rows");
    ASSERT_TRUE(list && list->IsActiveInHierarchy());
    struct Kind {
        const char* Root;
        const char* Name;
    };
    const std::vector<Kind> kinds = {{"ClassInfo", "Lamplighter"},         {"NpcShopInfo", "Smith"},
                                     {"LocationInfo", "Ember Crypt"},      {"NodeTierInfo", "Hollow Crypt"},
                                     {"RecipeInfo", "Recipe: Iron sword"}, {"EquipmentInfo", "Workbench"}};
    std::vector<Handle<Client::GoodsPacks::GoodsPackElementUIComponent>> cells;
    for (const Ref<SceneObject>& row : list->Children()) {
        if (row->IsActiveInHierarchy()) {
            cells.push_back(row->FindChild("Cell")->GetComponent<Client::GoodsPacks::GoodsPackElementUIComponent>());
        }
    }
    ASSERT_EQ(cells.size(), kinds.size());
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        SCOPED_TRACE(kinds[index].Root);
        Client::Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*Store(), cells[index].Get());
        StepFrames(3);
        const Handle<SceneObject> kind = StaticGroup::Instance()->Owner().FindChild(
            std::string("StaticCanvas/Dialogs/InfoTooltip/TooltipView/UnlockTooltips/") + kinds[index].Root + "/Root");
        ASSERT_TRUE(kind && kind->IsActiveInHierarchy());
        EXPECT_TRUE(FindText(kinds[index].Name));
        Testing::Picture::Take(std::string("road_tooltip_") + kinds[index].Root);
    }
}

} // namespace
} // namespace Orvane::App
