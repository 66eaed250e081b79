/*
 * Plays one shared session with several game clients, each in a process of its own, against a
 * backend that the test's process serves. A client reports its steps with Reached, and the test
 * lets it go on by writing marker files into a folder that both know. ComeToTheCamp must run
 * first: the client signs in, reports its user id and stops, SeedOnceAllStopped then writes the
 * players' data, and the client starts again in the camp. The party, chat, map and crypt steps
 * build on that running client. Waits for another process are bounded by wall time, since its
 * speed says nothing about the frames here.
 */
#include "app/together_road.h"

#include <array>
#include <chrono>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/battle_hud/hud_root.h"
#include "client/chat/chat_screen.h"
#include "client/chat/chat_widgets.h"
#include "client/location_results/location_task_notification.h"
#include "client/match_making/fast_party_search.h"
#include "client/minimap/minimap_hints.h"
#include "client/npc/npc_spawning.h"
#include "client/rate_us/rate_us_screen.h"
#include "client/side_menu/side_menu.h"
#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/chat/chat_message.h"
#include "model/chat/chat_state.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/user/user_storage.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/key.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/event_queue.h"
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
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"
#include "support/render/picture.h"
#include "support/robustness/client_processes.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::App {

using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;
using namespace Together;
namespace ClientProcessChild = Testing::ClientProcessChild;

namespace Together {

// What the test writes once the backend is ready for that client to come back.
Path SeededMarker(const Path& folder, std::string_view name) {
    // The name is the client's own, so each client waits for its own file. SeedOnceAllStopped
    // writes it and ComeToTheCamp polls for it, and both must build the path here, or the client
    // waits until its limit runs out.
    return folder / fmt::format("{0}.seeded", name);
}

// What the test writes to let a client go on, once another has come so far.
Path GoMarker(const Path& folder, std::string_view step) {
    // The file is named after the step and not after a client, so one file releases each client
    // that waits for that step: "stayed" gives "stayed.go".
    return folder / fmt::format("{0}.go", step);
}

// Can be called on each turn of a loop: the file's existence is the signal and its content stays
// empty, so a repeated call finds the marker and writes nothing.
void GiveTheGo(const Path& folder, std::string_view step) {
    const Path marker = GoMarker(folder, step);
    if (!File::Exists(marker)) {
        File::Write(marker, "");
    }
}

// Where a client records what it reached, for the road that started it.
Path RecordOf(const Path& folder, std::string_view name) {
    // TearDown gathers the records by the extension ".reached", so a change to it here has to be
    // made there too.
    return folder / fmt::format("{0}.reached", name);
}

// The tabs of the chat's channels, by their sorting orders (content/configuration/chatChannel.json).
std::size_t TabOf(Core::ChatChannelId channel) {
    // A channel that is neither the party's nor the location's falls to the first tab instead of
    // failing. OpenTheChatOn notices a wrong tab afterwards, by comparing the active channel with
    // the one it wanted.
    return channel == PartyChannel ? 1 : channel == LocationChannel ? 2 : 0;
}

} // namespace Together

// An empty child name means that no road started this process, as when the whole test binary is
// run by hand. The skip returns at once, so no record is begun, and GoogleTest then leaves out the
// test's body, which would otherwise wait for a backend.
void TogetherClient::SetUp() {
    if (ClientProcessChild::Name().empty()) {
        GTEST_SKIP() << "a client of the test TogetherRoad, which starts it";
    }
    Testing::RoadRecord::BeginInto(RecordOf(ClientProcessChild::Folder(), ClientProcessChild::Name()));
}

Core::BuildSettings TogetherClient::Settings() {
    Core::BuildSettings settings;
    settings.LocalPlay = false;
    settings.SignedBuild = true;
    const std::string address = ClientProcessChild::BackendAddress();
    // The regions share one address, so whichever realm is accepted on the selection screen leads
    // to the test's backend.
    settings.UrlForRu = settings.UrlForUsa = settings.UrlForEurope = settings.UrlForAsia = address;
    return settings;
}

// Starts the client twice. The first run exists to create a user, whose id the backend cannot know
// beforehand; the second loads what was seeded for that id. The name is typed in as the player's
// and also picks the marker to wait for, so it has to equal the name the client process was
// started under.
void TogetherClient::ComeToTheCamp(std::string_view name) {
    // The backend serves every client of the road in one process, which a machine under load may leave waiting.
    Start(Settings());
    StepUntilTheOther([] { return ShownOnTheStaticCanvas("ServerSelection/Screen"); }, "the choice of the realm");
    TapText("Accept");
    StepUntilTheOther([] { return ShownOnTheStaticCanvas("Privacy/Screen"); }, "the terms, once signed in");
    TapText("Accept");
    StepUntilTheOther(FirstSceneLoaded, "the first scene, with the player's data loaded");
    ClientProcessChild::Reached("signed in");
    WaitForTheLoadingScreen();
    ChooseTheClass("Preview1");
    ASSERT_TRUE(GiveTheName(name));
    TapText("Confirm");
    WaitForTheLocation();
    // UserOf reads this line back out of the client's log, so its wording is a contract between
    // the two. It must come before "stopped", because the test looks for the id as soon as the
    // clients have reported that they stopped.
    ClientProcessChild::Reached("user " + Find<Model::IUserIdProvider>()->GetUserId().Guid.ToString());
    // The client is taken down before "stopped" is reported. In the other order the test could
    // write the player's data while this client still ran with the old data.
    ProcessState::Reset();
    ClientProcessChild::Reached("stopped");
    // No client runs here meanwhile: the test's own process seeds the backend.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    // Sleeps instead of stepping frames, as there is no client to step between the reset and the
    // second start. A fatal assertion here returns from this method alone, so the second start is
    // left out but the caller still gets control back.
    while (!File::Exists(SeededMarker(ClientProcessChild::Folder(), name))) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the backend was never readied";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    StartAgain(Settings());
    StepUntilTheOther(FirstSceneLoaded, "the camp, with the seeded player's data loaded");
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    WaitForTheLocation();
    ArriveInTheLocation();
    // The diaries that the tutorial's end opened are announced on the first arrival in the camp.
    CloseTheDiaryAnnouncement(600);
    ClientProcessChild::Reached("camp");
}

// The condition is tested before the first frame, so one that already holds costs no step. Running
// out of time throws instead of asserting: the exception passes through the nested helpers and
// ends the test's body, where a fatal assertion would leave just the innermost method.
void TogetherClient::StepUntilTheOther(const std::function<bool()>& condition, std::string_view what) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            throw TimeoutException("{0}, in {1}, still waits after 5 minutes for {2}", ClientProcessChild::Name(),
                                   Scenes::Active().Name(), what);
        }
        StepFrame();
    }
}

void TogetherClient::WaitUntilStored() {
    const auto queue = Find<Services::MetaStoreEventSourcingMiddleware>();
    // With 3 events queued and 2 sent, the frames go on; at 3 and 3 the wait ends. A missing queue
    // counts as not stored, so it ends in the timeout and does not pass as success.
    StepUntilTheOther([&] { return queue && queue->EventsSent() == queue->EventsQueued(); },
                      "the backend to take every change that the player made");
}

// Takes the wide picture first and the 1920 one last, so the screen is left at 1920x1080 for
// whatever follows. A name "map" gives "map_wide" and "map". The three frames let the layout
// follow the new size before the picture is taken.
void TogetherClient::Look(const std::string& name) {
    for (const auto& [width, suffix] : {std::pair{2400, "_wide"}, std::pair{1920, ""}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name + suffix);
    }
}

// What a popup over the ground must leave of the player's own unit: the points of its body from its feet to its head,
// and its bar with its name.
static std::vector<std::string> OwnUnitCovered(Ecs::World& world, const Rect& popup) {
    // Gathers descriptions instead of a plain yes or no, so that a failing check for an empty list
    // prints which points of the unit were covered.
    std::vector<std::string> covered;
    const std::vector<Ecs::Entity> own =
        Battle::Query<Battle::With<Battle::Player, Battle::UnitTag, Battle::Self>>(world).Entities();
    if (own.empty()) {
        // A missing unit is reported as if it were covered. An empty list here would let the
        // caller's check pass without having looked at anything.
        return {"no unit of the player's own"};
    }
    const Vector3 feet = world.Get<Ecs::LocalTransform>(own.front()).Position;
    // Five points, 0.4 m apart, stand for the body. Each is raised in the world first and
    // projected afterwards, so the spacing on the screen follows the camera's view.
    for (const float height : {0.0f, 0.4f, 0.8f, 1.2f, 1.6f}) {
        const Vector3 seen = Render::Camera::Main()->WorldToScreen(feet + Vector3{0, height, 0});
        if (popup.Contains({seen.x, seen.y})) {
            covered.push_back(fmt::format("the unit's body {0} m above its feet", height));
        }
    }
    // An empty box means that no bar is shown, which leaves nothing to cover.
    if (const Rect bar = Battle::ShownOwnUnitBarBox(); !bar.IsEmpty() && popup.Overlaps(bar)) {
        covered.emplace_back("the unit's bar");
    }
    return covered;
}

// The popup must be open already and must stay open throughout: 3 passes over 4 sizes at 3 frames
// make 36 frames, and the two calls of Look add 12 more. A popup with a countdown has to outlast
// these 48 frames. The view is a path under the static canvas that has a child "Panel".
void TogetherClient::LookAtThePopup(const std::string& name, std::string_view view) {
    const Handle<SceneObject> panel =
        Client::StaticUIActivator::CanvasInstance()->FindChild(fmt::format("{0}/Panel", view));
    ASSERT_TRUE(panel) << view;
    const std::vector<Ref<SceneObject>> shown = HUDParts();
    const std::array front = {panel.Lock()};
    const Ref<SceneObject> button = *std::ranges::find_if(
        shown, [](const Ref<SceneObject>& part) { return part->Path().ends_with("Interaction/View"); });
    const bool wasButtonShown = button->IsActiveInHierarchy();
    const Handle<UI::PopupRise> rise = panel->GetComponent<UI::PopupRise>();
    ASSERT_TRUE(rise);
    // The chat's last line, as it shows while the chat is collapsed, whether or not a line has come yet: it ends before
    // the interact button, and gives way to the popup wherever that comes over it.
    SceneObject& lastLine = OnTheChat("View/Collapsed/Last");
    const Handle<UI::PopupGivesWay> lineGivesWay = lastLine.FindChild("Line")->GetComponent<UI::PopupGivesWay>();
    ASSERT_TRUE(lineGivesWay) << "the chat's last line does not give way to popups";
    const bool wasLineShown = lastLine.IsActiveInHierarchy();
    // The line is forced to show so that the checks also mean something before anybody has
    // written. Its former state is put back at the end.
    lastLine.SetActive(true);
    // With the interact button as it is, hidden and shown, in a small window of each shape and on the full screens
    // that the pictures are taken at: the popup moves only while the button shows under it, and leaves the whole unit
    // clear wherever it stands. At 20:9 it steps aside; at 16:9 the stick and the quests leave it no room beside the
    // button, so it rises into the room between the button's top and the unit's feet, which it is low enough to fit.
    for (const bool buttonShown : {wasButtonShown, !wasButtonShown, wasButtonShown}) {
        // The first and last passes use the state the button was found in, and the middle one its
        // opposite. The loop therefore ends with the button as it was, and needs no separate
        // reset.
        button->SetActive(buttonShown);
        for (const auto& [width, height] :
             {std::pair{1200, 540}, std::pair{1200, 675}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
            Render::Screen::SetSize(width, height);
            StepFrames(3);
            const std::string where =
                fmt::format("{0}x{1}, the interact button {2}", width, height, buttonShown ? "shown" : "hidden");
            EXPECT_THAT(Testing::Player::FindCoverings(front, shown), testing::IsEmpty()) << where;
            // Compares the shape with 16:9 in whole numbers: 1200x540 gives 10800 > 8640 and is
            // wide, while 1200x675 gives 10800 on both sides and is not. The strict comparison
            // keeps exact 16:9 among the shapes where the popup may rise.
            const bool wide = width * 9 > height * 16;
            if (wide || !buttonShown) {
                EXPECT_EQ(rise->Shift().y, 0) << view << " rises at " << where;
            }
            EXPECT_THAT(OwnUnitCovered(World(), Canvas::ShownBoxOnScreen(std::array{panel})), testing::IsEmpty())
                << view << " covers the player's own unit at " << where;
            const Rect line = Testing::Player::ScreenRectOf(lastLine);
            EXPECT_FALSE(buttonShown && line.Overlaps(Testing::Player::ScreenRectOf(*button)))
                << "the chat's last line lies under the interact button at " << where;
            // The equality checks both directions: the line must give way where the popup overlaps
            // it, and must stay visible where it does not.
            EXPECT_EQ(lineGivesWay->IsGivingWay(), line.Overlaps(Canvas::ShownBoxOnScreen(std::array{panel})))
                << "the chat's last line shows under " << view << ", or hides for nothing, at " << where;
        }
        if (buttonShown != wasButtonShown) {
            // Reached in the middle pass alone, where the button's state is the opposite of the
            // found one. Look changes the screen's size, which does no harm, since the next pass
            // sets its own sizes again.
            Look(fmt::format("{0}_button_{1}", name, buttonShown ? "shown" : "hidden"));
        }
    }
    Look(name);
    lastLine.SetActive(wasLineShown);
}

// Checks that the card with the location's name covers neither the HUD, the chat's last line, the
// location's task nor the players' bars. The first three of its views may be hidden at the moment
// of the call, so card, line and task are switched on together for the check and put back
// afterwards.
void TogetherClient::LookAtTheLocationsName(const std::string& name) {
    const Handle<Client::Minimap::MinimapLocationPreviewUIComponent> preview =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Minimap::MinimapLocationPreviewUIComponent>();
    ASSERT_TRUE(preview);
    const Ref<SceneObject> card = preview->Owner().FindChild("Shown").Lock();
    std::vector<Ref<SceneObject>> under = HUDParts();
    // The chat's last line, as it shows while the chat is collapsed, whether or not a line has come yet.
    const Ref<SceneObject> lastLine = &OnTheChat("View/Collapsed/Last");
    under.push_back(lastLine);
    // The location's task, which shows in the same seconds.
    const Handle<Client::LocationResults::LocationTaskNotificationRootUIComponent> task =
        CurrentBattle()
            ->Owner()
            .GetComponentInChildren<Client::LocationResults::LocationTaskNotificationRootUIComponent>();
    ASSERT_TRUE(task);
    const Ref<SceneObject> taskView = task->Owner().FindChild("View").Lock();
    under.push_back(taskView);
    const Ref<Model::BattlePartyState> battleParty = Store()->Get<Model::BattlePartyState>();
    ASSERT_TRUE(battleParty);
    std::vector<Relay::NetworkObjectId> players(battleParty->Members.begin(), battleParty->Members.end());
    // The battle party's members do not include the player: WaitToSee expects one member in a
    // party of two. The own id is added so that the own bar is checked as well; for two players
    // this makes two ids.
    players.push_back(Store()->Get<Model::PlayerInGameState>()->Id);
    std::size_t bars = 0;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
        // Units outside this list have bars as well, and these are passed over, so that the count
        // below compares players with players.
        if (std::ranges::count(players, found.As<Battle::UnitInGameRootUIComponent>()->GetId()) == 0) {
            continue;
        }
        for (const Handle<SceneObject>& part : found->Owner().GetComponent<Battle::UnitWidgetFootprint>()->Parts()) {
            under.push_back(part.Lock());
        }
        ++bars;
    }
    // Without this count, a bar that is not there would leave nothing to cover, and the check
    // below would pass for the wrong reason.
    EXPECT_EQ(bars, players.size()) << "not every player's bar is shown";
    const bool wasShown = card->IsActiveInHierarchy();
    const bool wasLineShown = lastLine->IsActiveInHierarchy();
    const bool wasTaskShown = taskView->IsActiveInHierarchy();
    card->SetActive(true);
    lastLine->SetActive(true);
    taskView->SetActive(true);
    const std::array front = {card};
    for (const auto& [width, height] : {std::pair{1200, 540}, std::pair{1200, 675}, std::pair{2400, 1080}}) {
        Render::Screen::SetSize(width, height);
        StepFrames(3);
        EXPECT_THAT(Testing::Player::FindCoverings(front, under), testing::IsEmpty()) << width << "x" << height;
    }
    Look(name);
    card->SetActive(wasShown);
    lastLine->SetActive(wasLineShown);
    taskView->SetActive(wasTaskShown);
}

// The contacts come from the friends that Seed added, so with two clients this is the other one.
// With no contacts it is a default id, which callers have to tell apart from a real user.
Core::UserId TogetherClient::Friend() {
    const auto& contacts = Store()->Get<State::FriendListState>()->Contacts;
    return contacts.empty() ? Core::UserId() : contacts.front();
}

// Waits by stepping frames and not by sleeping, so this client keeps running and answering while
// the others catch up.
void TogetherClient::WaitForTheGo(std::string_view step) {
    StepUntilTheOther([&] { return File::Exists(GoMarker(ClientProcessChild::Folder(), step)); },
                      fmt::format("the test's go after \"{0}\"", step));
}

// The friend list stays open while the names are worked through, and one Escape at the end closes
// it. Each invitation is recorded separately, so the test can react to one before the next is
// sent.
void TogetherClient::InviteFromTheFriendList(std::initializer_list<std::string_view> names) {
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Friends");
    for (const std::string_view name : names) {
        StepUntilTheOther([&] { return static_cast<bool>(FindText(name)); },
                          fmt::format("{0} in the friend list", name));
        // The name's text lies two levels below its row, and the row holds the "Party" button. The
        // steps up to the parents depend on that nesting: another layer around the name would make
        // the search start at the wrong object.
        Tap(*FindText(name)->Owner().Parent()->Parent()->FindChild("Party"));
        StepFrames(3);
        ClientProcessChild::Reached(fmt::format("invited {0}", name));
    }
    Testing::Player::HitKey(Input::Key::Escape);
}

void TogetherClient::WaitForTheLeadersInvitation(const std::string& picture) {
    WaitForTheInvitationOf(Leader);
    LookAtThePopup(picture, InvitationView);
}

void TogetherClient::WaitForTheInvitationOf(std::string_view inviter) {
    // The wait ends at any invitation, whoever sent it. The text is what ties it to the inviter,
    // and a wrong one is recorded as a failure without stopping the road.
    StepUntilTheOther(InvitationShown, fmt::format("{0}'s invitation to a party", inviter));
    EXPECT_TRUE(FindText(fmt::format("{0} invites you to a party", inviter)));
}

// The pictures carry the client's name at the end, so two clients that make the same journey do
// not overwrite each other's: "road" and a client "Ann" give "road_map_Ann".
void TogetherClient::GoFromTheCampToTheMap(std::string_view pictures) {
    const Handle<SceneObject> minimap =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Minimap");
    Tap(*minimap);
    StepFrames(10);
    // Leaving the camp once past the market may first ask the player to rate the game: the player closes the prompt
    // and leaves again.
    if (const auto prompt = Scenes::FindComponent<Client::RateUs::RateUsNotificationRootUIComponent>(true);
        prompt && FindText("Enjoying Orvane?")) {
        Tap(*prompt->Owner().FindChild("View/Panel/Close"));
        StepFrames(10);
        Tap(*minimap);
        StepFrames(10);
    }
    Look(fmt::format("{0}_where_to_{1}", pictures, ClientProcessChild::Name()));
    TapText("World map");
    StepFrames(30);
    Look(fmt::format("{0}_leaving_{1}", pictures, ClientProcessChild::Name()));
    StepUntilTheOther([] { return Scenes::Active().Name() == "GlobalMap"; }, "the world map");
    WaitForTheMap();
    Look(fmt::format("{0}_map_{1}", pictures, ClientProcessChild::Name()));
}

// Picks the player units that came as replicas and leaves out the own one by its Self tag, so a
// match of two gives one entity.
std::vector<Ecs::Entity> TogetherClient::OtherPlayers() {
    return Battle::Query<Battle::With<Battle::Player, Battle::Replica>, Battle::Without<Battle::Self>>(World())
        .Entities();
}

bool TogetherClient::ShownOnThePartyCanvas(std::string_view path) {
    return ShownOnTheStaticCanvas(fmt::format("Party/{0}", path));
}

// Waits for the panel and the other's name together, because the panel alone does not tell who is
// in the party. It must run in the camp, where there are folk whose plates can be checked.
void TogetherClient::WaitForTheParty(std::string_view other) {
    StepUntilTheOther([&] { return ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView") && FindText(other); },
                      fmt::format("{0} in the party panel", other));
    // The plates of the camp's folk keep out from under the members and the panel's buttons, as from the HUD's panels.
    const Handle<SceneObject> panel =
        Client::StaticUIActivator::CanvasInstance()->FindChild("PartyMembers/PartyPanel/PanelView");
    std::vector<Ref<SceneObject>> members;
    // The children are listed once, before the sizes are tried, so a member who joins later is not
    // part of the check.
    for (const std::string_view row : {"Members", "Buttons"}) {
        const auto shown = panel->FindChild(row)->Children();
        members.insert(members.end(), shown.begin(), shown.end());
    }
    std::vector<Ref<SceneObject>> plates;
    for (const Handle<Client::Npc::NpcGroup>& npc :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>()) {
        plates.push_back(npc->Owner().FindChild("Ui/Canvas/Plate/View").Lock());
    }
    for (const auto& [width, height] : {std::pair{1200, 675}, std::pair{2400, 1080}}) {
        Render::Screen::SetSize(width, height);
        StepFrames(3);
        EXPECT_THAT(Testing::Player::FindCoverings(members, plates), testing::IsEmpty()) << width << "x" << height;
    }
    Look(fmt::format("together_party_{0}", ClientProcessChild::Name()));
    ClientProcessChild::Reached("party");
}

// The member's half of a declined journey; SeeTheRequestDeclinedBy is the leader's half. The
// request has to remain open while LookAtThePopup goes through its sizes, since Cancel is tapped
// after that.
void TogetherClient::DeclineTheRequest() {
    StepUntilTheOther(RequestShown, "the leader's request into the crypt");
    LookAtThePopup("together_request_to_decline", "Party/PartyPopups/LocationRequest/RequestView");
    Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild(
        "Party/PartyPopups/LocationRequest/RequestView/Panel/Buttons/Cancel"));
    StepUntilTheOther([] { return !RequestShown(); }, "the declined request to close");
    // The extra second gives a journey that started in spite of the decline time to change the
    // scene, before the scene is checked.
    StepSeconds(1);
    EXPECT_NE(Scenes::Active().Name(), "ember_crypt");
    ClientProcessChild::Reached("declined the crypt");
}

// The button is named by its object under the menu's panel and not by its visible text, so it does
// not depend on the wording.
void TogetherClient::OpenFromTheSideMenu(std::string_view button) {
    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/SideMenu"));
    StepFrames(10);
    const Handle<SceneObject> found =
        Scenes::FindComponent<Client::SideMenu::SideMenuNotificationRootUIComponent>()->Owner().FindChild(
            fmt::format("View/Panel/{0}", button));
    ASSERT_TRUE(found && found->IsActiveInHierarchy())
        << "the side menu has no " << button << "; the player is "
        << (Store()->Get<State::PlayerState>()->LifeStatus == State::LifeStatus::Knockdown ? "knocked down" : "up");
    Tap(*found);
    StepFrames(10);
    // A button may open a screen or a notification, and either one counts as opened.
    EXPECT_TRUE(Store()->Get<Model::ScreenState>()->ActiveScreen != Rules::ScreenType::None ||
                Store()->Get<Model::NotificationState>()->ActiveNotification != Rules::NotificationType::None)
        << button << " opened nothing";
}

// Expects a window to be open already, as OpenFromTheSideMenu leaves it. The request is not
// answered here: its Decline is tested for being reachable, and Escape is meant for the window
// below.
void TogetherClient::SeeTheRequestOver(std::string_view window) {
    StepUntilTheOther(RequestShown, fmt::format("the leader's request into the crypt over {0}", window));
    EXPECT_TRUE(Testing::Player::CanReach(*Client::StaticUIActivator::CanvasInstance()->FindChild(
        "Party/PartyPopups/LocationRequest/RequestView/Panel/Buttons/Cancel")))
        << "the request's Decline lies under " << window;
    Look(fmt::format("together_request_over_{0}", window));
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None) << window << " stayed open";
}

void TogetherClient::SeeTheRequestDeclinedBy(std::string_view member) {
    const std::string notice = fmt::format("{0} declined to go", member);
    // Wants exactly one such notice. A notice posted twice keeps this false until the wait times
    // out, and so would an earlier decline by the same member that is still in the chat.
    const auto declined = [&] { return std::ranges::count(Notices(PartyChannel), notice) == 1; };
    // A member who declines at once may have done so before a frame here has shown the countdown.
    StepUntilTheOther([&] { return RequestShown() || declined(); }, "the own request's countdown");
    ClientProcessChild::Reached("request sent");
    StepUntilTheOther([] { return !RequestShown(); }, fmt::format("the request to close as {0} declines", member));
    StepUntilTheOther(declined, fmt::format("the party chat's notice \"{0}\"", notice));
    OpenTheChatOn(PartyChannel);
    EXPECT_TRUE(FindText(notice)) << "the party's chat does not show who declined";
    Look("together_request_declined");
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), "lantern_camp") << "a declined request takes nobody anywhere";
    ClientProcessChild::Reached("saw the decline");
}

// Shows that a started leave can be taken back. The leaving popup must still be open after the
// pictures, because "Stay" is tapped after them.
void TogetherClient::StartToLeaveAndStay(std::string_view other) {
    Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild("PartyMembers/PartyPanel/PanelView/Buttons/Leave"));
    StepFrames(3);
    ASSERT_TRUE(ShownOnThePartyCanvas("PartyPopups/Leaving/LeavingView")) << "no countdown to leaving";
    EXPECT_TRUE(FindText("Leaving the party"));
    LookAtThePopup("together_leaving", "Party/PartyPopups/Leaving/LeavingView");
    TapText("Stay");
    StepFrames(3);
    EXPECT_FALSE(ShownOnThePartyCanvas("PartyPopups/Leaving/LeavingView"));
    // Gives a countdown that went on in spite of "Stay" time to take effect, before the party is
    // checked for members.
    StepSeconds(6);
    EXPECT_TRUE(Model::HasMembers(*Store()->Get<Model::CustomPartyState>())) << "Stay did not keep the party";
    EXPECT_TRUE(FindText(other));
    ClientProcessChild::Reached("stayed");
}

// The member agrees by doing nothing: no button is tapped, and the journey begins when the
// countdown ends. LookAtThePopup is not used here; a plain picture costs fewer frames of that
// countdown.
void TogetherClient::FollowTheRequestIntoTheCrypt(std::string_view leader) {
    StepUntilTheOther(RequestShown, fmt::format("{0}'s request into the crypt", leader));
    const Handle<SceneObject> request = Client::StaticUIActivator::CanvasInstance()->FindChild(
        "Party/PartyPopups/LocationRequest/RequestView/Panel/Message/RequestText");
    // Compares just the beginning, so whatever follows the place's name may vary while the request
    // is shown.
    EXPECT_TRUE(request->GetComponent<Canvas::Text>()->GetText().starts_with(
        fmt::format("{0} leads the party into Ember Crypt", leader)))
        << request->GetComponent<Canvas::Text>()->GetText();
    Look(fmt::format("together_request_{0}", ClientProcessChild::Name()));
    ClientProcessChild::Reached("request");
    // The backend seats nobody before every member has joined at the end of the countdown on its own clock, however
    // slowly another client runs.
    StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt"; },
                      "the party's match in the crypt, which the backend seats once every member has joined");
    WaitForTheLocation();
    ClientProcessChild::Reached("crypt");
}

void TogetherClient::WaitToSee(Core::UserId other) {
    // The other's unit comes by the room, however slowly either client runs: met, of the battle's party, and presented.
    StepUntilTheOther(
        [&] {
            const Ref<Battle::RecentPlayersState> met = Store()->Get<Battle::RecentPlayersState>();
            const Ref<Model::BattlePartyState> battleParty = Store()->Get<Model::BattlePartyState>();
            // Both states may still be absent in the first frames, hence the null checks. The
            // sizes of 1 fit a party of two: a third player in the battle would keep this false
            // until the timeout.
            return met && std::ranges::count(met->BattleLocationUserIds, other) > 0 && battleParty &&
                   battleParty->Members.size() == 1 && OtherPlayers().size() == 1;
        },
        "the other player's unit, met and of the battle's party");
    StepSeconds(1);
    const Ref<Model::BattlePartyState> battleParty = Store()->Get<Model::BattlePartyState>();
    const std::vector<Ecs::Entity> others = OtherPlayers();
    // Fatal, because the next line takes the first entry. The unit could have gone again during
    // the second that was just stepped.
    ASSERT_EQ(others.size(), 1u) << "the other player's unit went";
    const Vector3 there = World().Get<Battle::LocalTransform>(others.front()).Position;
    EXPECT_GT(Distance(there, PlayerPosition()), 0.3f) << "both players stand on one spot";
    // Side by side, near the top buttons, neither player's plate lies on the other's, at either width.
    const std::array players = {Store()->Get<Model::PlayerInGameState>()->Id, *battleParty->Members.begin()};
    const auto plates = [&] {
        std::vector<Rect> shown;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            if (std::ranges::count(players, found.As<Battle::UnitInGameRootUIComponent>()->GetId()) == 0) {
                continue;
            }
            const Rect plate = Battle::ShownBoxOnScreen(*found->Owner().GetComponent<Battle::UnitWidgetFootprint>());
            // A plate without a visible box is left out, so the wait below goes on until both
            // plates really show on the screen.
            if (!plate.IsEmpty()) {
                shown.push_back(plate);
            }
        }
        return shown;
    };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepUntilTheOther([&] { return plates().size() == 2; }, fmt::format("both players' plates at {0}", width));
        // The spread of the plates settles on this client's own clock.
        StepSeconds(1);
        // Measured again after the settling second, since the boxes that ended the wait may have
        // been taken in mid-movement. The size is asserted before two entries are read by index.
        const std::vector<Rect> settled = plates();
        ASSERT_EQ(settled.size(), 2u) << "a plate went at " << width;
        EXPECT_FALSE(settled[0].Overlaps(settled[1]))
            << "the plates overlap at " << width << ": " << settled[0].X << " " << settled[0].Y << " "
            << settled[0].Width << " " << settled[0].Height << " and " << settled[1].X << " " << settled[1].Y << " "
            << settled[1].Width << " " << settled[1].Height;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Look(fmt::format("together_crypt_{0}", ClientProcessChild::Name()));
    LookAtTheLocationsName(fmt::format("together_crypt_name_{0}", ClientProcessChild::Name()));
    ClientProcessChild::Reached("sees the other");
}

// A missing chat and a missing path both throw, so callers can use the reference without checking
// it. The path starts at the object that owns the chat's root component.
SceneObject& TogetherClient::OnTheChat(std::string_view path) {
    const Handle<Client::Chat::ChatRootUIComponent> chat =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Chat::ChatRootUIComponent>();
    const Handle<SceneObject> found = chat ? chat->Owner().FindChild(path) : nullptr;
    if (!found) {
        throw InvalidOperationException("The chat has no {0}", path);
    }
    return *found;
}

// "Open" is tapped just when the chat is collapsed, so the method can be called again while it is
// open. A tab index beyond the tabs that exist throws from at().
void TogetherClient::OpenTheChatOn(Core::ChatChannelId channel) {
    if (!Store()->Get<Model::ChatState>()->IsExpanded) {
        Tap(OnTheChat("View/Open"));
        StepFrames(3);
    }
    const auto tabs = OnTheChat("View").GetComponentsInChildren<Client::Chat::ChatChannelButtonUIComponent>();
    Tap(*tabs.at(TabOf(channel)));
    StepFrames(3);
    EXPECT_EQ(Store()->Get<Model::ChatState>()->ActiveChannelId, channel);
}

// The tap puts the focus on the field before the typing starts. Nothing here checks that the line
// arrived; Hear does that in the listening client.
void TogetherClient::Say(Core::ChatChannelId channel, std::string_view line) {
    OpenTheChatOn(channel);
    Tap(OnTheChat("View/Expanded/Input/Row/Field"));
    Testing::Player::Type(line);
    Testing::Player::HitKey(Input::Key::Enter);
    StepFrames(3);
}

std::vector<std::string> TogetherClient::Lines(Core::ChatChannelId channel, Core::UserId from) {
    std::vector<std::string> lines;
    const Model::ChatChannelState* state = Store()->Get<Model::ChatState>()->FindChannel(channel);
    // A channel without state gives an empty list, so a wait can ask before the first message
    // comes; decltype names the type without reading through the null pointer. The list being
    // looped over lives until the loop ends, which keeps the pointers from get_if valid.
    for (const Model::IChatMessage& message : state ? state->Messages : decltype(state->Messages){}) {
        const auto* line = std::get_if<Model::ChatPlayerMessage>(&message);
        if (line && line->UserId == from) {
            lines.push_back(line->Message);
        }
    }
    return lines;
}

std::vector<std::string> TogetherClient::Notices(Core::ChatChannelId channel) {
    std::vector<std::string> notices;
    const Model::ChatChannelState* state = Store()->Get<Model::ChatState>()->FindChannel(channel);
    for (const Model::IChatMessage& message : state ? state->Messages : decltype(state->Messages){}) {
        // Notices are stored in the variant as references and player messages as values, so the
        // notice is reached through one more dereference.
        if (const auto* notice = std::get_if<Ref<const Model::ChatNotificationMessage>>(&message)) {
            notices.push_back((*notice)->Message);
        }
    }
    return notices;
}

std::vector<std::string> TogetherClient::ShownBubbles() {
    std::vector<std::string> shown;
    for (const Handle<Component>& bubble : Scenes::FindComponents(TypeId<Battle::UnitMessageUIComponent>(), true)) {
        const Handle<SceneObject> view = bubble->Owner().FindChild("View");
        // Asks for visibility in the whole hierarchy, so a bubble under a hidden parent does not
        // count as shown.
        if (view && view->IsActiveInHierarchy()) {
            shown.push_back(view->FindChild("Text")->GetComponent<Canvas::Text>()->GetText());
        }
    }
    return shown;
}

// Fits the first line that the other says in a channel. Lines gathers whatever the channel still
// holds from that user, so after "hello" a second call for "go" would find both lines and fail.
void TogetherClient::Hear(Core::ChatChannelId channel, Core::UserId other, std::string_view line) {
    StepUntilTheOther([&] { return !Lines(channel, other).empty(); }, fmt::format("the other's line \"{0}\"", line));
    EXPECT_EQ(Lines(channel, other), std::vector<std::string>{std::string(line)}) << "once, as written";
    if (channel == LocationChannel) {
        const auto said = Store()->Get<Battle::UnitsMessageState>();
        // Matches by the text alone, over the last messages of the units.
        const bool overTheUnit = said && std::ranges::any_of(said->LastMessages, [&](const auto& entry) {
                                     return entry.second.Text == line;
                                 });
        EXPECT_TRUE(overTheUnit) << "no bubble over the speaker's unit";
        // The state holds the message before the widgets show it, so two frames are stepped before
        // the bubbles are read. The check wants this bubble and no other, so one of the listener's
        // own must be gone by then.
        StepFrames(2);
        EXPECT_EQ(ShownBubbles(), std::vector<std::string>{std::string(line)});
    }
    Look(fmt::format("together_heard_{0}", ClientProcessChild::Name()));
    ClientProcessChild::Reached(fmt::format("heard {0}", line));
}
TogetherBackend::TogetherBackend() {
    ServeTheClient(backend);
    namespace ratings = matches::ratings::public_;
    // These answers are default messages, with their fields at protobuf's defaults, and are the
    // same whichever client asks.
    backend.Answer(ratings::RatingsPublicService::GetAllRanksForUser, ratings::GetAllRanksForUserResponse());
    backend.Answer(meta::moderation::blocked::public_::BlockedPublicService::IsCurrentUserBlocked,
                   meta::moderation::blocked::public_::IsCurrentUserBlockedResponse());
}

std::optional<Core::UserId> TogetherBackend::UserOf(const Testing::ClientProcess& client) {
    // Takes 36 characters of lower-case hex and hyphens and then the line's end, so a half-written
    // line does not match and the result is empty. The log is kept in a named string, because the
    // match holds iterators into it.
    static const std::regex said(R"(\[reached\] user ([0-9a-f-]{36})\n)");
    std::smatch match;
    const std::string log = client.Log();
    if (!std::regex_search(log, match, said)) {
        return {};
    }
    return Core::UserId{Guid::Parse(match[1].str())};
}

void TogetherBackend::TearDown() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::vector<Path> records;
    // The folder is absent if the test ended before any client was set up, and the merge then gets
    // an empty list.
    if (File::DirectoryExists(device / "clients")) {
        for (const Path& file : File::ListFiles(device / "clients")) {
            if (file.extension() == ".reached") {
                records.push_back(file);
            }
        }
    }
    Testing::RoadRecord::Merge(fmt::format("{0}.{1}", test.test_suite_name(), test.name()), records);
}

void TogetherBackend::Seed(Core::UserId user, const std::vector<Core::UserId>& others) {
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    StoreEvents events = Testing::ThroughTheTutorialInTheCamp();
    events.push_back(State::NodeInitEvent{
        .NodeId = Core::IdOf<Core::GlobalMapNodeId>("ember_crypt"), .StartRank = 6, .IsEnabled = true});
    events.push_back(State::NodeInitEvent{
        .NodeId = Core::IdOf<Core::GlobalMapNodeId>("whispering_pines"), .StartRank = 1, .IsEnabled = true});
    for (const Core::UserId other : others) {
        // Adds the friendship on this user's side alone. For two players to see each other, Seed
        // has to run for both, as SeedOnceAllStopped does.
        events.push_back(State::FriendAddedEvent{.User = other});
    }
    if (seedsThePass) {
        events.push_back(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    }
    // The change goes in without a notice, since the client is stopped at this point and loads the
    // data when it starts again.
    meta.Change(user, events, Testing::BackendMetaStore::Notice::Withheld);
}

// Where the serving loop moves the clock on by itself, as hand play does, the frame takes only what is left.
void TogetherBackend::StepTheRoom() {
    const auto now = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(now - stepped).count();
    // Example: if 50 ms of wall time passed and the clock was already moved 30 ms, the frame takes
    // 20 ms; if it was moved 60 ms, the frame takes 0, as time must not run backwards. Zero ticks
    // mark the first call, which has no earlier reading to compare with.
    const double moved = steppedTicks == 0 ? 0
                                           : static_cast<double>(Clock::UtcTicks() - steppedTicks) /
                                                 static_cast<double>(TimeSpan::TicksPerSecond);
    SceneTest::StepFrame(std::max(0.0, wall - moved));
    stepped = now;
    // Read after the frame, so that the frame's own advance of the clock is not taken for the
    // serving loop's on the next call. The wall time above is from before the frame, so the time
    // spent in the frame counts towards the next step.
    steppedTicks = Clock::UtcTicks();
}

void TogetherBackend::SeedOnceAllStopped(const Path& folder, std::span<Testing::ClientProcess* const> clients,
                                         bool friends) {
    // Made to be called again and again: it returns at once until the last client has stopped, and
    // the flag keeps it from seeding a second time.
    if (seededAll || !std::ranges::all_of(clients, [](const auto* client) { return client->HasReached("stopped"); })) {
        return;
    }
    std::vector<Core::UserId> users;
    users.reserve(clients.size());
    for (const Testing::ClientProcess* client : clients) {
        // Throws if a client reported "stopped" without a readable user id before it; the clients
        // keep that order in ComeToTheCamp.
        users.push_back(UserOf(*client).value());
    }
    for (const Core::UserId user : users) {
        std::vector<Core::UserId> others;
        if (friends) {
            // Leaves the user out of its own friends: of three users A, B and C, A gets B and C.
            // Without friends the list stays empty.
            std::ranges::copy_if(users, std::back_inserter(others), [&](Core::UserId other) { return other != user; });
        }
        Seed(user, others);
    }
    // The markers follow in a loop of their own, after the last player's data is in. Written along
    // with the seeding, they would let the first client start while its friends' data was still to
    // come.
    for (const Testing::ClientProcess* client : clients) {
        File::Write(SeededMarker(folder, client->Name()), "");
    }
    seededAll = true;
}
} // namespace Orvane::App
