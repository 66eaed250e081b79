#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/map_road.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "state/friends/friend_list_state.h"
#include "support/backend/backend_party.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/client_processes.h"

// Players who play together, each the real client in a process of its own, on one backend that the test's own process
// serves: what each client does, and what the test does for them.

namespace Orvane::App {

namespace Together {

constexpr std::string_view Leader = "Aldric";
constexpr std::string_view Follower = "Brannoc";
constexpr std::string_view Third = "Cerdic";
// The two who find each other by the quick group search on the map.
constexpr std::string_view FirstSearcher = "Dunstan";
constexpr std::string_view SecondSearcher = "Edric";
// The one who asks a friend into a party three times, and the friend who lets the first run out and takes the third.
constexpr std::string_view Inviter = "Godwin";
constexpr std::string_view Invitee = "Hilda";

inline const Core::ChatChannelId GlobalChannel = Core::IdOf<Core::ChatChannelId>("global");
inline const Core::ChatChannelId PartyChannel = Core::IdOf<Core::ChatChannelId>("party");
inline const Core::ChatChannelId LocationChannel = Core::IdOf<Core::ChatChannelId>("location");
inline const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("ember_crypt");

// What the test writes once the backend is ready for that client to come back.
Path SeededMarker(const Path& folder, std::string_view name);
// What the test writes to let a client go on, once another has come so far.
Path GoMarker(const Path& folder, std::string_view step);
// Lets the clients go on from this step; a go already given stays as it is.
void GiveTheGo(const Path& folder, std::string_view step);
// Where a client records what it reached, for the road that started it.
Path RecordOf(const Path& folder, std::string_view name);
// The tabs of the chat's channels, by their sorting orders (content/configuration/chatChannel.json).
std::size_t TabOf(Core::ChatChannelId channel);

} // namespace Together

// One of the players, in the process of its own that a test of TogetherBackend starts.
struct TogetherClient : MapRoad {
    void SetUp() override;

    static Core::BuildSettings Settings();

    // A new player signs in, chooses a class and a name, and comes into the keep; there the client stops, until the
    // backend has made the player one who has been through the tutorial and whose friend the other player is. Then it
    // starts again in the camp.
    void ComeToTheCamp(std::string_view name);

    // Frames until the condition holds, for as long as the other client and the backend may take to get somewhere too,
    // however slowly each runs beside the others; past that it fails, naming what the player still waits to see.
    static void StepUntilTheOther(const std::function<bool()>& condition,
                                  std::string_view what = "what the other client was to do");
    // Until every change of stored state that the player made has gone to the backend, however slowly it answers.
    static void WaitUntilStored();

    // At 20:9, and then at 16:9, where the client goes on.
    static void Look(const std::string& name);
    // The party's popup under this path of the static canvas, clear of the HUD and the followed quests in a small
    // window of each shape and on the screens of the pictures; then Look.
    static void LookAtThePopup(const std::string& name, std::string_view view);
    // The location's name card, shown, clear of the HUD, the location's task, the chat's last line and every player's
    // bar in a small window of each shape and on the screens of the pictures; then Look.
    static void LookAtTheLocationsName(const std::string& name);

    static Core::UserId Friend();

    static std::size_t FriendCount() { return Store()->Get<State::FriendListState>()->Contacts.size(); }

    // Until the test says that another client has come as far as this step.
    static void WaitForTheGo(std::string_view step);

    // From the side menu's friend list, a party invitation to each of these friends, by the button of their rows.
    static void InviteFromTheFriendList(std::initializer_list<std::string_view> names);

    // Until the leader's invitation to the party shows, with its countdown.
    static void WaitForTheLeadersInvitation(const std::string& picture);
    // Until this player's invitation to the party shows.
    static void WaitForTheInvitationOf(std::string_view inviter);
    // Another player's invitation, on its own canvas over the windows.
    static constexpr std::string_view InvitationView = "PartyInvitation/PartyInvitation/Invitation/InvitationView";

    static bool InvitationShown() { return ShownOnTheStaticCanvas(InvitationView); }

    static bool RequestShown() { return ShownOnThePartyCanvas("PartyPopups/LocationRequest/RequestView"); }

    // From the camp to the map, by the minimap and "Where to?", with pictures PICTURES_where_to, _leaving and _map.
    static void GoFromTheCampToTheMap(std::string_view pictures);

    // The other players' units that this client sees in its battle.
    static std::vector<Ecs::Entity> OtherPlayers();

    static bool ShownOnThePartyCanvas(std::string_view path);

    // Until the party panel lists the other player.
    static void WaitForTheParty(std::string_view other);

    // The leader's request into the crypt shows with its countdown, and this member declines it: it closes for all.
    static void DeclineTheRequest();
    // Opens the side menu from the HUD, and from it the window of this button of the menu.
    static void OpenFromTheSideMenu(std::string_view button);
    // The leader's request into the crypt shows over the open window, where its Decline could be tapped; then the
    // window is closed.
    static void SeeTheRequestOver(std::string_view window);

    // The request, declined by another member: it closes here too, with the notice of who declined.
    static void SeeTheRequestDeclinedBy(std::string_view member);

    // Leaving the party counts down in its popup; Stay keeps the player in the party after the countdown's time.
    static void StartToLeaveAndStay(std::string_view other);

    // The other's request into the crypt shows with its countdown; nobody declines, and the party's match loads.
    static void FollowTheRequestIntoTheCrypt(std::string_view leader);

    // Until the other's unit has been presented here, which makes them a player met.
    static void WaitToSee(Core::UserId other);

    static SceneObject& OnTheChat(std::string_view path);

    // Opens the chat and takes the channel's tab.
    static void OpenTheChatOn(Core::ChatChannelId channel);

    // Opens the chat, takes the channel's tab, and writes the line.
    static void Say(Core::ChatChannelId channel, std::string_view line);

    static std::vector<std::string> Lines(Core::ChatChannelId channel, Core::UserId from);

    // The system's lines in this channel, such as who declined to go.
    static std::vector<std::string> Notices(Core::ChatChannelId channel);

    // The texts of the speech bubbles shown over units.
    static std::vector<std::string> ShownBubbles();

    // Until the other's line has come in this channel; in the location's, it shows over their unit too.
    static void Hear(Core::ChatChannelId channel, Core::UserId other, std::string_view line);
};

// The test's own process is the backend: it starts the clients, makes them friends once they have names, and reads
// from their logs how far each came.
struct TogetherBackend : Testing::ClientStartTest {
    TogetherBackend();

    // The user that the client said it signed in as.
    static std::optional<Core::UserId> UserOf(const Testing::ClientProcess& client);

    // What the clients that this road started reached is its record, for RoadRecords.
    void TearDown() override;

    // A player who has been through the tutorial, who stands in the camp, and whose friends the others are. The map's
    // crypt and pines are open, as they are once the way to them has been found. With the pass seeded, the market
    // counts as seen, so that the battle pass begins at the next arrival.
    void Seed(Core::UserId user, const std::vector<Core::UserId>& others);
    // Once every one of these clients has stopped, seeds each, a friend of the others when asked, and lets it come
    // back by its marker in the folder; after that it does nothing.
    void SeedOnceAllStopped(const Path& folder, std::span<Testing::ClientProcess* const> clients, bool friends);

    // A room's member that computes its world runs it on the frames of this process, which follow the machine's
    // clock.
    void StepTheRoom();

    Testing::TestBackend backend;
    Testing::BackendParty& party = backend.Get<Testing::BackendParty>();
    bool seededAll = false;
    bool seedsThePass = false;
    std::chrono::steady_clock::time_point stepped = std::chrono::steady_clock::now();
    std::int64_t steppedTicks = 0;
};

} // namespace Orvane::App
