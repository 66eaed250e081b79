#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "client/battle_hud/hud_root.h"
#include "client/chat/chat_screen.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/match_making/fast_party_search.h"
#include "client/party/custom_party_members_state.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/side_menu/side_menu.h"
#include "client/start/content_start_activators.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/chat/chat_state.h"
#include "model/match/location_requests.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/math/rect.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "state/global_map/global_map_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The party's panel with two others in the party, one of whom fights in a raid: its column at the left edge of a
// location, and its form folded into the hub's top row on the global map.
struct PartyPanelRoad : MapRoad {
    static SceneObject& OnTheStaticCanvas(std::string_view path) {
        const Handle<SceneObject> found = Client::StaticUIActivator::CanvasInstance()->FindChild(path);
        if (!found) {
            throw KeyNotFoundException(fmt::format("The static canvas has no {0}", path));
        }
        return *found;
    }

    // What the panel shows of itself: its members and its buttons.
    static std::vector<const SceneObject*>
    PartsOf(std::string_view panel, std::initializer_list<std::string_view> buttons, std::string_view members) {
        std::vector<const SceneObject*> parts;
        for (const std::string_view button : buttons) {
            parts.push_back(&OnTheStaticCanvas(fmt::format("PartyMembers/{0}/PanelView/{1}", panel, button)));
        }
        for (const Ref<SceneObject>& member :
             OnTheStaticCanvas(fmt::format("PartyMembers/{0}/PanelView/{1}", panel, members)).Children()) {
            parts.push_back(&*member);
        }
        return parts;
    }

    static void AddMember(const char* user, const char* name, std::string_view location) {
        const Core::UserId id{Guid::Parse(user)};
        Store()->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = id});
        Store()->Dispatch(Client::Party::CustomPartyMemberStateAddedEvent{
            .UserId = id,
            .MemberState = {.Name = name,
                            .LocationState = {.LocationId = Core::IdOf<Core::LocationId>(location)},
                            .HealthState = {.CurrentHealth = 100, .MaxHealth = 100}}});
    }
    static constexpr const char* BramsId = "0a5c1e9d-7b42-4f18-9c3e-2d6b8a1f4e70";
    static void AddBram() { AddMember(BramsId, "Bram", "ember_crypt"); }
    static void AddWren() { AddMember("5e2b7c40-91d3-4a6f-8b15-c37a0d9e2f64", "Wren", "lantern_camp"); }

    // Two others join the party: Bram, who fights in the crypt's raid, and Wren, who is at home.
    static void AddTwoMembers() {
        AddBram();
        AddWren();
    }

    // The camera over the node, as the map opens when the player comes out of its location.
    static void OpenTheMapOver(std::string_view node) {
        MapCamera()->CameraTargetTransform->SetPosition(NodePosition(node));
        StepFrames(2);
    }

    static const OrderedMap<Core::GlobalMapNodeId, Handle<Client::GlobalMap::GlobalMapNodeUIComponent>>& Nodes() {
        return MapDrag()->Cast<Client::GlobalMap::GlobalMapNodesState>()->Nodes;
    }

    // The parts of each node that a player reads it by, its disc, name, rank and renown badge, that the rectangle
    // covers.
    static std::vector<std::string> NodesUnder(const Rect& area, const std::vector<std::string>& nodes) {
        std::vector<std::string> covered;
        for (const std::string& node : nodes) {
            for (const std::string_view part :
                 {"View/Button", "View/Name", "View/Rank", "View/Button/Icon/Marks/Reputation"}) {
                const Handle<SceneObject> shown = Node(node)->Owner().FindChild(part);
                const Rect rect = shown ? Testing::Player::ScreenRectOf(*shown) : Rect();
                if (shown && shown->IsActiveInHierarchy() && rect.Overlaps(area)) {
                    covered.push_back(fmt::format("{0} {1} from {2} {3} to {4} {5}", node, part, rect.X, rect.Y,
                                                  rect.X + rect.Width, rect.Y + rect.Height));
                }
            }
        }
        return covered;
    }

    // The hub's widgets of the top row, each of them, whether it shows now or not: a season's panel, the pass, a
    // download, the lootboxes and a special offer come and go.
    static std::vector<const SceneObject*> TheHubsTopRow() {
        const SceneObject& toggler =
            *Scenes::FindComponent<Client::GlobalMap::GlobalMapRootUIComponent>()->Owner().FindChild("Toggler");
        std::vector<const SceneObject*> parts{&*toggler.FindChild("Reputations"),
                                              &*toggler.FindChild("AstralTide/TidePanel"),
                                              &*toggler.FindChild("BattlePass")};
        for (const Ref<SceneObject>& inTop : toggler.FindChild("Top")->Children()) {
            parts.push_back(&*inTop);
        }
        return parts;
    }
};

// Bram, in the party, asks it into the crypt's raid.
struct PartyRequestRoad : PartyPanelRoad {
    static constexpr std::string_view RequestView = "Party/PartyPopups/LocationRequest/RequestView";

    static SceneObject& Decline() { return OnTheStaticCanvas(fmt::format("{0}/Panel/Buttons/Cancel", RequestView)); }
    static bool RequestShown() { return OnTheStaticCanvas(RequestView).IsActiveInHierarchy(); }

    static void BramAsksIntoTheCrypt() {
        Store()->Dispatch(Model::CustomPartyLocationIncomingRequestAddedEvent{
            .LocationId = Core::IdOf<Core::LocationId>("ember_crypt"),
            .LocationTier = 1,
            .LocationRank = 1,
            .Name = "Bram",
            .StartTime = Find<Core::ITimeProvider>()->Current(),
            .Id = {Guid::New()}});
        StepFrames(3);
    }

    // Declines by a tap on the request's button, which leaves open whatever window is open.
    static void DeclineOver(std::string_view window) {
        const Rules::ScreenType screen = Screen();
        const Rules::NotificationType notification = Active();
        Testing::Player::Tap(Decline());
        StepFrames(3);
        EXPECT_FALSE(RequestShown()) << "the request stayed after its Decline over " << window;
        EXPECT_EQ(Screen(), screen) << "the tap on Decline went through to " << window;
        EXPECT_EQ(Active(), notification) << "the tap on Decline went through to " << window;
    }

    // Opens the side menu from the HUD, and from it the window of its button; false when the menu has no such button.
    static bool OpenFromTheSideMenu(std::string_view button) {
        Testing::Player::Tap(
            *CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
                "Root/Buttons/SideMenu"));
        StepFrames(10);
        const Handle<SceneObject> found =
            Scenes::FindComponent<Client::SideMenu::SideMenuNotificationRootUIComponent>()->Owner().FindChild(
                fmt::format("View/Panel/{0}", button));
        if (!found || !found->IsActiveInHierarchy()) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
            return false;
        }
        Testing::Player::Tap(*found);
        StepFrames(10);
        return true;
    }

    // Back to the camp with no window open.
    static void CloseTheWindows() {
        for (int tries = 0;
             tries < 4 && (Screen() != Rules::ScreenType::None || Active() != Rules::NotificationType::None); ++tries) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
        }
    }
};

// Whatever window of the side menu is open when Bram's request comes, the request stands over it and its Decline is
// tapped there, with the window left open under it: the friend list, the settings, the diaries, the daily rewards, the
// season's leaderboard and, once it opens, the shop (a member has six seconds to answer with Decline). A
// request that comes while the next place loads waits under the stage transition, and is seen and declined once the
// place has loaded; so does another player's invitation.
TEST_F(PartyRequestRoad, AMembersRequestIsAnsweredOverEveryWindowAndWaitsOutTheLoad) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndHoldItsGolem();
    FinishTheKeepsFirstTrial();
    GoHomeThroughTheWonKeepsPortal();
    AddBram();
    StepFrames(5);

    std::vector<std::string_view> opened;
    for (const std::string_view window : {"Friends", "Settings", "Diary", "DailyRewards", "Leaderboard", "Shop"}) {
        if (!OpenFromTheSideMenu(window)) {
            continue;
        }
        opened.push_back(window);
        EXPECT_TRUE(Screen() != Rules::ScreenType::None || Active() != Rules::NotificationType::None)
            << window << " opened nothing";
        BramAsksIntoTheCrypt();
        ASSERT_TRUE(RequestShown()) << "no request over " << window;
        EXPECT_TRUE(Testing::Player::CanReach(Decline())) << "the request's Decline lies under " << window;
        if (window == "Friends") {
            for (const int width : {1920, 2400}) {
                Render::Screen::SetSize(width, 1080);
                StepFrames(3);
                EXPECT_TRUE(Testing::Player::CanReach(Decline())) << "under the friend list at " << width;
                Testing::Picture::Take(width == 1920 ? "road_party_request_over_the_friends_16x9"
                                                     : "road_party_request_over_the_friends_20x9");
            }
            Render::Screen::SetSize(1920, 1080);
            StepFrames(3);
        }
        DeclineOver(window);
        CloseTheWindows();
    }
    for (const std::string_view always : {"Friends", "Settings", "Diary", "Leaderboard"}) {
        EXPECT_TRUE(std::ranges::count(opened, always) == 1) << "the side menu did not open " << always;
    }

    const Handle<Battle::BattleGroup> camp = CurrentBattle();
    StaticGroup::Instance()->Send(
        Model::LocationMatchMakingRequest{.LocationId = Core::IdOf<Core::LocationId>("hollow_crypt")});
    StepUntil([] { return ShownOnTheStaticCanvas("StageTransition/Root"); }, 600);
    ASSERT_TRUE(ShownOnTheStaticCanvas("StageTransition/Root")) << "no stage transition on the way to the crypt";
    BramAsksIntoTheCrypt();
    ASSERT_TRUE(RequestShown()) << "the request that came on the way did not stay";
    EXPECT_FALSE(Testing::Player::CanReach(Decline())) << "the request shows over the stage transition";
    const DateTime asked = Find<Core::ITimeProvider>()->Current();
    StepUntil(
        [&] {
            return !camp && CurrentBattle() && Find<Model::LoadCompleted>() &&
                   !ShownOnTheStaticCanvas("StageTransition/Root");
        },
        6000);
    ASSERT_FALSE(ShownOnTheStaticCanvas("StageTransition/Root")) << "the crypt did not load";
    ASSERT_TRUE(RequestShown()) << "the request ran out under the transition, after "
                                << (Find<Core::ITimeProvider>()->Current() - asked).TotalSeconds() << " s";
    EXPECT_TRUE(Testing::Player::CanReach(Decline())) << "the request is not seen once the crypt has loaded";
    Testing::Picture::Take("road_party_request_after_the_load");
    DeclineOver("the crypt");
    EXPECT_EQ(Scenes::Active().Name(), "hollow_crypt");

    // Out of the party, another player's invitation that comes on the way back to the camp waits under the stage
    // transition too, and is declined once the camp has loaded.
    Store()->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Core::UserId{Guid::Parse(BramsId)}});
    CompleteTheTutorial();
    const Handle<Battle::BattleGroup> crypt = CurrentBattle();
    StaticGroup::Instance()->Send(
        Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
    StepUntil([] { return ShownOnTheStaticCanvas("StageTransition/Root"); }, 600);
    ASSERT_TRUE(ShownOnTheStaticCanvas("StageTransition/Root")) << "no stage transition on the way to the camp";
    Store()->Dispatch(Model::CustomPartyInvitationAddedEvent{.Invitation = {.Name = "Sorrel"}});
    StepFrames(3);
    const SceneObject& invitation = OnTheStaticCanvas("PartyInvitation/PartyInvitation/Invitation/InvitationView");
    const SceneObject& refuse = *invitation.FindChild("Panel/Answer/Buttons/Decline");
    ASSERT_TRUE(invitation.IsActiveInHierarchy()) << "the invitation that came on the way did not stay";
    EXPECT_FALSE(Testing::Player::CanReach(refuse)) << "the invitation shows over the stage transition";
    StepUntil(
        [&] {
            return !crypt && CurrentBattle() && Find<Model::LoadCompleted>() &&
                   !ShownOnTheStaticCanvas("StageTransition/Root");
        },
        6000);
    ASSERT_TRUE(invitation.IsActiveInHierarchy()) << "the invitation ran out under the transition";
    EXPECT_TRUE(Testing::Player::CanReach(refuse)) << "the invitation is not seen once the camp has loaded";
    Testing::Player::Tap(refuse);
    StepFrames(3);
    EXPECT_FALSE(invitation.IsActiveInHierarchy()) << "the declined invitation stayed";
}

// With every place of the map revealed, the map opened over any of them, on a common screen and on a long one: the
// panel, folded into the top row with the button that follows Bram into his raid, leaves every node clear, and the
// hub's widgets too, even those that show only at times; so does the chat's last line. A tap unfolds the members and
// the Leave button below the row, and another folds them away.
TEST_F(PartyPanelRoad, ThePanelAndTheChatsLineLeaveTheMapsNodesClearWhereverTheMapOpens) {
    ComeOntoTheMapPastTheKeepsTrial();

    AddTwoMembers();
    std::vector<std::string> nodes;
    for (const auto& [id, node] : Nodes()) {
        Store()->Dispatch(State::NodeEnabledEvent{.NodeId = id});
        nodes.push_back(node->Owner().Name());
    }
    StepFrames(5);
    EXPECT_FALSE(OnTheStaticCanvas("PartyMembers/PartyPanel").IsActiveInHierarchy())
        << "the column of a location shows on the map";
    const SceneObject& join = OnTheStaticCanvas("PartyMembers/MapPartyPanel/PanelView/Row/Join");
    ASSERT_TRUE(join.IsActiveInHierarchy()) << "the panel does not offer to follow the member into the raid";
    const SceneObject& unfolded = OnTheStaticCanvas("PartyMembers/MapPartyPanel/PanelView/Unfolded");
    EXPECT_FALSE(unfolded.IsActiveInHierarchy()) << "the map opens with the members unfolded";

    // A line in the chat's selected channel, which the collapsed chat shows as its last.
    const Core::ChatChannelId channel = Store()->Get<Model::ChatState>()->ActiveChannelId;
    ASSERT_NE(channel, Core::ChatChannelId()) << "the map's chat has no channel selected";
    Model::ChatMessageAddedEvent said;
    said.ChannelId = channel;
    said.Message = Model::ChatPlayerMessage{.UserName = "Bram", .Message = "the crypt, anyone?"};
    Store()->Dispatch(said);
    StepFrames(3);
    const Handle<Client::Chat::ChatRootUIComponent> chat = Scenes::FindComponent<Client::Chat::ChatRootUIComponent>();
    ASSERT_TRUE(chat) << "the map has no chat";
    const SceneObject& line = *chat->Owner().FindChild("View/Collapsed/Last");
    EXPECT_TRUE(line.IsActiveInHierarchy()) << "the map's chat shows no last line";

    std::vector<const SceneObject*> parts = PartsOf("MapPartyPanel", {"Row/Fold", "Row/Join"}, "Unfolded/Members");
    parts.push_back(&line);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const std::string& over : nodes) {
            OpenTheMapOver(over);
            for (const SceneObject* part : parts) {
                if (!part->IsActiveInHierarchy()) {
                    continue;
                }
                const Rect rect = Testing::Player::ScreenRectOf(*part);
                EXPECT_EQ(NodesUnder(rect, nodes), std::vector<std::string>{})
                    << part->Name()
                    << fmt::format(" ({:.0f} {:.0f} {:.0f} {:.0f})", rect.X, rect.Y, rect.Width, rect.Height)
                    << " lies over nodes when the map opens over " << over << " at " << width;
            }
        }
        const Rect row = Testing::Player::ScreenRectOf(OnTheStaticCanvas("PartyMembers/MapPartyPanel"));
        for (const SceneObject* hub : TheHubsTopRow()) {
            EXPECT_FALSE(row.Overlaps(Testing::Player::ScreenRectOf(*hub)))
                << "the panel's row lies on the hub's " << hub->Name() << " at " << width;
        }
        const Rect lineRect = Testing::Player::ScreenRectOf(line);
        for (const SceneObject* button :
             {&*chat->Owner().FindChild("View/Open"),
              &Scenes::FindComponent<Client::MatchMaking::FastPartySearchRootUIComponent>()->Owner()}) {
            EXPECT_FALSE(lineRect.Overlaps(Testing::Player::ScreenRectOf(*button)))
                << "the chat's line lies on " << button->Name() << " at " << width;
        }
        OpenTheMapOver("lantern_camp");
        Testing::Picture::Take(width == 1920 ? "road_party_panel_on_the_map_16x9" : "road_party_panel_on_the_map_20x9");
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    Testing::Player::Tap(OnTheStaticCanvas("PartyMembers/MapPartyPanel/PanelView/Row/Fold"));
    StepFrames(3);
    ASSERT_TRUE(unfolded.IsActiveInHierarchy()) << "the tap unfolds nothing";
    EXPECT_TRUE(Testing::Player::FindText("Bram")) << "the unfolded panel lists no Bram";
    EXPECT_TRUE(Testing::Player::FindText("Wren")) << "the unfolded panel lists no Wren";
    EXPECT_TRUE(OnTheStaticCanvas("PartyMembers/MapPartyPanel/PanelView/Unfolded/Leave").IsActiveInHierarchy());
    Testing::Picture::Take("road_party_panel_unfolded_on_the_map");
    Testing::Player::Tap(OnTheStaticCanvas("PartyMembers/MapPartyPanel/PanelView/Row/Fold"));
    StepFrames(3);
    EXPECT_FALSE(unfolded.IsActiveInHierarchy()) << "a second tap does not fold the members away";
}

// In a location whose task counts its opponents, with a party of two and then of three, on a common screen and on a
// long one: the column folds into a row beside the task's bar, which stays uncovered, as do the kills still to the
// final group, the modifiers, the quest cards and the rest of the HUD; a tap unfolds the members, another folds them.
TEST_F(PartyPanelRoad, ThePanelFoldsBesideTheLocationsTaskWithTwoAndThreeMembers) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndHoldItsGolem();
    FinishTheKeepsFirstTrial();
    GoHomeThroughTheWonKeepsPortal();
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("hollow_crypt"), "hollow_crypt"));
    const SceneObject& hud =
        *CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    const SceneObject& task = *hud.FindChild("LocationProgress/View");
    StepUntil([&] { return task.IsActiveInHierarchy(); }, 600);
    ASSERT_TRUE(task.IsActiveInHierarchy()) << "the crypt's task does not show";
    std::vector<Ref<SceneObject>> covered = HUDParts();
    for (const std::string_view path :
         {"LocationProgress/View", "KillToSpawnProgress/View", "LocationModifiers/View", "DownloadButton"}) {
        covered.push_back(hud.FindChild(path).Lock());
    }
    const SceneObject& fold = OnTheStaticCanvas("PartyMembers/TaskPartyPanel/PanelView/Row/Fold");
    for (const auto& [add, members] : {std::pair{&AddBram, 1}, std::pair{&AddWren, 2}}) {
        add();
        StepFrames(5);
        EXPECT_FALSE(OnTheStaticCanvas("PartyMembers/PartyPanel").IsActiveInHierarchy())
            << "the column shows over the task with " << members + 1 << " in the party";
        ASSERT_TRUE(fold.IsActiveInHierarchy()) << "no folded row beside the task";
        const std::vector<const SceneObject*> parts =
            PartsOf("TaskPartyPanel", {"Row/Fold", "Row/Join"}, "Unfolded/Members");
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            for (const SceneObject* part : parts) {
                if (!part->IsActiveInHierarchy()) {
                    continue;
                }
                const Rect partRect = Testing::Player::ScreenRectOf(*part);
                for (const Ref<SceneObject>& widget : covered) {
                    if (widget->IsActiveInHierarchy()) {
                        EXPECT_FALSE(partRect.Overlaps(Testing::Player::ScreenRectOf(*widget)))
                            << part->Name() << " lies on the HUD's " << widget->Name() << " at " << width << " with "
                            << members + 1 << " in the party";
                    }
                }
            }
            Testing::Picture::Take(
                fmt::format("road_party_panel_beside_the_task_{0}_{1}", members + 1, width == 1920 ? "16x9" : "20x9"));
        }
        Render::Screen::SetSize(1920, 1080);
        Testing::Player::Tap(fold);
        StepFrames(5);
        const SceneObject& unfolded = OnTheStaticCanvas("PartyMembers/TaskPartyPanel/PanelView/Unfolded/Members");
        std::size_t shown = 0;
        for (const Ref<SceneObject>& member : unfolded.Children()) {
            shown += member->IsActiveInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shown, static_cast<std::size_t>(members)) << "the unfolded row does not list every other member";
        Testing::Player::Tap(fold);
        StepFrames(5);
        EXPECT_FALSE(unfolded.IsActiveInHierarchy()) << "a second tap does not fold the members away";
    }
}

// Home in the camp with the two in the party: the panel's column, the members with the Leave and Join buttons under
// them, stands clear of the quest cards under it, on a common screen and on a long one, and of a full screen.
TEST_F(PartyPanelRoad, TwoMembersLeaveTheQuestCardsClearInTheCamp) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndHoldItsGolem();
    FinishTheKeepsFirstTrial();
    GoHomeThroughTheWonKeepsPortal();
    AddTwoMembers();
    StepFrames(5);
    EXPECT_FALSE(OnTheStaticCanvas("PartyMembers/MapPartyPanel").IsActiveInHierarchy())
        << "the map's form shows in the camp";
    ASSERT_TRUE(OnTheStaticCanvas("PartyMembers/PartyPanel/PanelView/Buttons/Leave").IsActiveInHierarchy())
        << "the panel offers no Leave";
    const Handle<Client::Quests::TutorialQuestTrackingRootUIComponent> quests =
        Scenes::FindComponent<Client::Quests::TutorialQuestTrackingRootUIComponent>();
    ASSERT_TRUE(quests) << "the camp's HUD follows no quests";
    const SceneObject& tracking = *quests->Owner().Parent();
    const std::vector<const SceneObject*> parts = PartsOf("PartyPanel", {"Buttons/Leave", "Buttons/Join"}, "Members");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        std::size_t cards = 0;
        for (const Ref<SceneObject>& card : tracking.Children()) {
            if (!card->IsActiveInHierarchy() || !card->Name().ends_with("View")) {
                continue;
            }
            ++cards;
            const Rect cardRect = Testing::Player::ScreenRectOf(*card);
            for (const SceneObject* part : parts) {
                if (part->IsActiveInHierarchy()) {
                    EXPECT_FALSE(Testing::Player::ScreenRectOf(*part).Overlaps(cardRect))
                        << part->Name() << " lies on the quest card " << card->Name() << " at " << width;
                }
            }
        }
        EXPECT_GT(cards, 0u) << "no quest card shows in the camp at " << width;
        Testing::Picture::Take(width == 1920 ? "road_party_panel_in_the_camp_16x9"
                                             : "road_party_panel_in_the_camp_20x9");
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    // The panel's canvas is over the screens: while the diaries are open, the column is gone, and it comes back as
    // they close.
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
    StepFrames(10);
    EXPECT_FALSE(OnTheStaticCanvas("PartyMembers/PartyPanel").IsActiveInHierarchy()) << "the panel lies on the diaries";
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(3);
    EXPECT_TRUE(OnTheStaticCanvas("PartyMembers/PartyPanel/PanelView").IsActiveInHierarchy());
}

} // namespace
} // namespace Orvane::App
