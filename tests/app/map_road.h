#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/road.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "rules/screens/screen_type.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Testing {
class TestBackend;
}

namespace Orvane::Rules {
struct LocationRegistry;
}

namespace Orvane::Client::GlobalMap {
class GlobalMapNodeUIComponent;
class GlobalMapMoveCameraController;
class GlobalMapCamera;
} // namespace Orvane::Client::GlobalMap

namespace Orvane::App {

// The road of a player out of the keep and on across the global map: its nodes and their panels, the way into the
// locations they lead to, and the way out of them again, by touches.
struct MapRoad : Road {
    // From the class selection into the keep as a new player of the class of this figure.
    void EnterTheKeepAs(std::string_view preview);
    // A new warden of this figure finishes the keep's first trial, fells the golem, goes home through the won keep at
    // the elder's call and on to the map.
    void ComeOntoTheMapPastTheKeepsTrial(std::string_view preview = "Preview1");
    // Signed in to the backend as a new warden, through the keep and out of it onto the global map.
    void ComeOutOfTheKeepOntoTheMapSignedIn(const Testing::TestBackend& backend);
    // One of the keep's enemies falls to the attack button, and its golem where it stands.
    static void FightInTheKeepAndFellItsGolem();
    // One of the keep's enemies falls to the attack button, and its golem is held where it stands, neither moving nor
    // striking, until the road fells it.
    static void FightInTheKeepAndHoldItsGolem();
    // The golem felled where it stands: what its quest gave is put away and the elder's call home read to its end.
    static void FellTheKeepsGolemAndHearTheEldersCall();
    // The keep's first trial finished after that: its foes that stand from the start laid low where they stand until
    // the first quest is done, which wins the keep at its first rank.
    static void FinishTheKeepsFirstTrial();
    // Once the keep is won, its way out stays shut while the golem stands: a tap on the minimap says why and the
    // player stays. The golem felled and the elder heard, the final chest still closed, a tap on the minimap asks
    // first and the player stays; the player then walks into the exit portal from the golem's hall, leaves the chest
    // behind when asked and arrives home at once.
    static void GoHomeThroughTheWonKeepsPortal();
    // Through the keep's exit portal: the player walks into it from the golem's hall, leaving the keep's rewards
    // behind is confirmed when asked (and must be, when `confirmed`), the place chosen, and the countdown begins.
    static void LeaveTheKeepByItsPortalFor(std::string_view place, bool confirmed);
    // Once the golem has fallen and the elder has called the player home, with the keep's chest left closed: the
    // player walks into the exit portal from the golem's hall, leaves the chest behind when asked, and is on the way
    // home at once, with no window of where to go and no countdown.
    static void FollowTheEldersCallThroughTheKeepsPortal();
    // A tap on the minimap starts the way out of the location the player is in; leaving its rewards behind is
    // confirmed when asked, the place chosen, and the location left. A countdown that blows break off is gone
    // through again once the one who struck has fallen.
    static void LeaveByTheMinimapFor(std::string_view place);
    // What a player's record of `place` holds after a visit on which every foe of it fell: the place begun anew and
    // each of its spawners' units dead, as one finds it who has cleared it.
    static StoreEvents FoesAllFelledIn(const Rules::LocationRegistry& locations, Core::LocationId place);
    // Until the global map is loaded and its camera has settled. A player who comes out onto the map before speaking
    // with the elder hears the way home first.
    static void WaitForTheMap();
    // The map as it opens on a player who left `left` for it, with the first frames as long as an optimised build
    // draws them here (a fifth of a second each): the first picture without the loading screen still shows the
    // place left, and the camera then glides to `followed`, the node of the quest followed.
    static void SeeTheMapOpenOverThePlaceLeftAndGlideTo(std::string_view left, std::string_view followed);
    // Set, the next question of leaving a location's rewards behind is looked at, at both widths, for its warning
    // glyph standing just before its words.
    static inline bool lookAtTheQuestion = false;
    // Fails where a note of the location left is on the map or waits to show over it.
    static void ExpectNoNoteLeftBehind(std::string_view when);
    // Fails where a note is seen over the loading screen: the load covers what the note spoke of.
    static void ExpectNoNoteOverTheLoad();
    // The notes on the screen or waiting when the player last set out for the map.
    static inline std::vector<std::string> notesLeftBehind;
    // While the elder waits to be spoken to: on the map he tells the way home, read to its end, and the step that
    // points at the camp is tapped away.
    static void HearTheWayHome();

    // The nearest living enemy, of these kinds when they are given: walked up to, first along the player's own row and
    // then straight at it, and felled by a finger held on the attack button until it, not just any enemy, falls. False
    // when it did not fall.
    static bool FellTheNearestEnemy(std::initializer_list<std::string_view> kinds = {});

    // The units of these kinds that still stand.
    static std::size_t Standing(std::initializer_list<std::string_view> kinds);

    static Handle<Client::GlobalMap::GlobalMapNodeUIComponent> Node(std::string_view name);
    static Vector3 NodePosition(std::string_view name);
    static State::NodeState StateOf(std::string_view node);
    static Vector2 OnScreen(const Vector3& point);
    static Vector2 NodeOnScreen(std::string_view name);
    // Where the map's camera looks, on the ground.
    static Vector3 MapTarget();
    static Handle<Client::GlobalMap::GlobalMapMoveCameraController> MapDrag();
    static Ref<Client::GlobalMap::GlobalMapCamera> MapCamera();
    // Wherever the map opens, over each of its places in turn, at both widths: every revealed node that shows, its
    // picture, name, rank and renown badge, stands clear of the hub's reputations, keys, currencies and buttons and of
    // the quick group's button, and the land reaches up to the hub.
    static void ExpectEveryNodeClearOfTheHubWhereverTheMapOpens();
    // The camera glided to each revealed node in turn, as a choice of it glides it, at both widths: no node's picture
    // or name lies under one of these panels over the map while the panel is whole. One that a node lies under is
    // see-through, and a tap there reaches the node unless the panel keeps its taps. How many times a node was seen
    // through a panel.
    static int ExpectNoNodeUnderAWholePanelWhereverTheMapGlides(std::initializer_list<const SceneObject*> panels);

    // A tap on the node; a locked node is unlocked by it, and its panel opens a moment later.
    static void OpenThePanelOf(std::string_view node);
    // The object of the location panel at this path below it; throws when there is none.
    static SceneObject& InPanel(std::string_view path);
    static bool ShownInPanel(std::string_view path);
    static std::string TextInPanel(std::string_view path);
    static void TapEnter();
    // The panel's way in, and the location it leads to, loaded.
    static void EnterFromThePanel(std::string_view location);
    // Once the way in is taken: the stage transition covers the load, and names the stage entered.
    static void ExpectTheTransitionToName(std::string_view stage);

    static Rules::ScreenType Screen();
    // The number of players by the minimap, shown only in a farm; "hidden" elsewhere.
    static std::string PlayersCounted();
    // For a failure's message: what the battle's counter, the count shared with the screens and the players' units say.
    static std::string PlayersInTheBattle();
    // What the player owns of this currency.
    static int Owned(std::string_view currency);
    // The messages queued on the popup.
    static std::vector<std::string> Popups();

    // What stays off in local solo play in every location: the relay and its vote on the next stage, the party that
    // no one else joins, and privacy terms that nobody asked for; and what a location without such objects leaves
    // waiting. Anything else that waits fails the road.
    static void ExpectOnlyWhatIsOffInSoloPlayWaits(const std::set<std::string>& alsoOffHere);

    // Signed in to the backend, a new player goes from the keep home to Lantern Camp with the market counted as seen
    // and the tutorial as done, so that the pass begins on the way home and the day's reward is offered on arrival;
    // the player's id.
    Core::UserId ComeHomeSignedIn(const Testing::TestBackend& backend);
    // Until the pass that the backend begins has reached the client, or half a minute has passed; the season's preview,
    // which opens as the pass comes unless another window is open, is closed. A window open before it keeps it queued.
    static void WaitForTheBackendsPass();
    // Until the call that a screen made has come back and its loading notification has gone.
    static void WaitForTheCall();
    // Windows that the queue opens on arrival, closed until none is left for a second; the day's reward is collected
    // through the backend.
    static void CloseWhatTheArrivalOpens();
};

} // namespace Orvane::App
