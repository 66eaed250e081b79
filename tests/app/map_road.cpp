/*
 * Plays the client up to, on and around the global map for tests that steer it by touches, and
 * checks what a player would see there. One group of steps gets out of the keep or a location, by
 * its portal or by the minimap, and ends in WaitForTheMap, which waits out the loading screen and
 * settles what opens on arrival. Another reads the open map through its one camera controller:
 * nodes, their state in the store, their place on the screen and the location panel. The steps
 * share the store, the scene and the screen size, and notesLeftBehind carries messages from the
 * leaving of a location to the arrival on the map. Steps that resize the screen put it back to
 * 1920 by 1080, since later taps use fixed points.
 */
#include "app/map_road.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "client/battle_hud/hud_root.h"
#include "client/chat/chat_screen.h"
#include "client/dialogs/message_popup.h"
#include "client/global_map/global_map_root.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/loading/stage_transition_progress.h"
#include "client/match_flow/location_exit_confirm_notification.h"
#include "client/match_making/fast_party_search.h"
#include "client/rate_us/rate_us_screen.h"
#include "client/start/content_start_activators.h"
#include "core/ids/id_of_name.h"
#include "model/battle/players_count_data.h"
#include "model/flow/flow_events.h"
#include "model/global_map/selection_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/user/user_storage.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/text.h"
#include "platform/ecs/component.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/inventory/currency_state.h"
#include "state/locations/locations_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/seeded_players.h"
#include "support/canvas/player.h"
#include "support/location/waiting_components.h"
#include "support/render/picture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::App {

using Testing::Player::Tap;
using Testing::Player::TapText;

namespace {

// Throws where no controller is in the scene, so a caller that may run before the map has loaded
// must look for the controller first, as OnTheMap does. The other map helpers get their nodes and
// camera by casting this one object.
const Handle<Client::GlobalMap::GlobalMapFocusCameraController> MapFocus() {
    const auto found = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapFocusCameraController>());
    if (found.empty()) {
        throw KeyNotFoundException("The global map is not there");
    }
    return found.front().As<Client::GlobalMap::GlobalMapFocusCameraController>();
}

// The deep blue of the sea round the land and of the sky beyond it, lit or not; the land, its fells and peaks are
// green, brown or grey.
bool IsSea(const Color& color) {
    // Blue must lead red by more than 0.12 and green by more than 0.06. A colour of 0.10, 0.25,
    // 0.45 passes, as 0.45 is above both 0.22 and 0.31; a bluish grey of 0.50, 0.50, 0.55 does
    // not, as 0.55 is below 0.62.
    return color.b > color.r + 0.12f && color.b > color.g + 0.06f;
}

// Waits ask this while scenes are still loading, so it has to answer false rather than throw. That
// rests on the order of its three tests: MapFocus throws without a controller, and so it comes
// after the search that shows there is one.
bool OnTheMap() {
    return Scenes::Active().Name() == "GlobalMap" &&
           !Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapFocusCameraController>()).empty() &&
           MapFocus()->Cast<Client::GlobalMap::GlobalMapNodesState>();
}

// The question of leaving the rewards behind, at both widths: its warning glyph stands a gap before the question, as
// the glyphs of the windows stand before their words, and the two are centred together in the window.
void ExpectTheQuestionBesideItsGlyph() {
    const auto window = Scenes::FindComponent<Client::MatchFlow::LocationExitConfirmNotificationRootUIComponent>();
    ASSERT_TRUE(window);
    const SceneObject& panel = *window->Owner().FindChild("View/Panel");
    const SceneObject& glyph = *panel.FindChild("Header/Glyph");
    Canvas::Text& question = *panel.FindChild("Header/Question")->GetComponent<Canvas::Text>();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Road::StepFrames(2);
        // The glyph is measured by its rectangle but the question by its ink, since a text's
        // rectangle may be wider than its words and would hide a wrong gap or centre.
        const Rect mark = Testing::Player::ScreenRectOf(glyph);
        const Rect words = Testing::Player::ScreenInkOf(question);
        const Rect whole = Testing::Player::ScreenRectOf(panel);
        // The gap runs from the glyph's right edge to the first ink of the words, and 10 to 22
        // passes. A glyph at 710 that is 40 wide ends at 750, so words that begin at 766 stand 16
        // away.
        EXPECT_NEAR(words.X - (mark.X + mark.Width), 16, 6)
            << "the glyph stands that far from \"" << question.GetText() << "\" at " << width;
        // The middle of glyph and words taken as one piece: the left edge of the first and the
        // right edge of the second, halved. With the glyph at 710 and words from 766 that are 444
        // wide, this is (710 + 766 + 444) / 2 = 960, the centre of a window centred on a 1920
        // screen.
        const float middle = (mark.X + words.X + words.Width) / 2;
        EXPECT_NEAR(middle, whole.X + whole.Width / 2, 8) << "the glyph and the question are not centred at " << width;
        EXPECT_NEAR(mark.Y + mark.Height / 2, words.Y + words.Height / 2, 8) << "not on one line at " << width;
    }
    // The loop ends at 2400, so the size is put back, and two frames pass for the layout to follow
    // before the caller taps Leave.
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(2);
}

// The exit's windows, from the first to the countdown; a location whose rewards are still to be taken asks first.
void ChooseTheWayOut(std::string_view place, bool confirmed) {
    // Expects that the way out has just been asked for, by a tap on the minimap or by walking into
    // the portal; the frames give the first window time to come up. On return the place is chosen,
    // but the player is still in the location.
    Road::StepFrames(10);
    if (Testing::Player::FindText("Leave now?") || Testing::Player::FindText("The chest is still closed")) {
        // Where a road asks for it: the look takes frames, by which the fights that follow would go otherwise.
        if (std::exchange(MapRoad::lookAtTheQuestion, false)) {
            ExpectTheQuestionBesideItsGlyph();
        }
        TapText("Leave");
        Road::StepFrames(10);
    } else {
        // With `confirmed` true the caller demands the question, and its absence is a failure.
        // With false either course is accepted: a question that does come is still answered with
        // Leave.
        EXPECT_FALSE(confirmed) << "leaving the rewards behind is not confirmed";
    }
    ASSERT_TRUE(Testing::Player::FindText("Where to?")) << "the window of where to go is not shown";
    TapText(place);
    Road::StepFrames(5);
}

} // namespace

void MapRoad::EnterTheKeepAs(std::string_view preview) {
    Start();
    StepUntilFirstScene();
    EnterTheTutorial(preview);
    StepSeconds(1);
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
}

// The order matters. The golem is held, not felled, because the walk home first checks that the
// way out is shut while it stands, and the first trial has to be done before the golem's fall can
// lead on to the elder's quest. The portal leads to the camp, and from there the minimap leads to
// the map.
void MapRoad::ComeOntoTheMapPastTheKeepsTrial(std::string_view preview) {
    EnterTheKeepAs(preview);
    FightInTheKeepAndHoldItsGolem();
    FinishTheKeepsFirstTrial();
    GoHomeThroughTheWonKeepsPortal();
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

// The short way, without the camp between: the golem is felled at once and the portal is left
// straight for the world map. The `true` demands that the still closed chest is asked about on the
// way.
void MapRoad::ComeOutOfTheKeepOntoTheMapSignedIn(const Testing::TestBackend& backend) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
}

// One enemy is fought with the real attack button, which proves the controls; the golem is then
// felled by a damage request. The request takes effect as the battle steps, so the half second has
// to pass before the items received are put away.
void MapRoad::FightInTheKeepAndFellItsGolem() {
    EXPECT_TRUE(FellTheNearestEnemy()) << "the attack button felled no enemy of the keep";
    // The golem, whose blows would break off the countdown at the portal, is laid low where it stands.
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
    }
    StepSeconds(0.5);
    PutAwayTheReceivedItems();
}

// The golem has to survive this step, as GoHomeThroughTheWonKeepsPortal later checks what the keep
// says while it stands. Blocking its moves, attacks and skills keeps it from hurting the player
// without ending its quest.
void MapRoad::FightInTheKeepAndHoldItsGolem() {
    EXPECT_TRUE(FellTheNearestEnemy()) << "the attack button felled no enemy of the keep";
    // Its blows would break off the countdown at the portal beside it.
    for (const Ecs::Entity golem : Units("keep_golem")) {
        Battle::BlockerUtils::AddBlocker<Battle::MoveBlocker, Battle::AttackBlocker, Battle::SkillBlocker>(World(),
                                                                                                           golem, 1u);
    }
    StepSeconds(0.5);
}

// Fells skeletons and then wolves one at a time until the active quest is no longer the first
// trial, so that no more foes fall than the trial asks for. How many that is need not be known
// here.
void MapRoad::FinishTheKeepsFirstTrial() {
    const Core::QuestId first = Core::IdOf<Core::QuestId>("clear_the_keep");
    for (const std::string_view kind : {"skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            // Asked before each foe, because the last one may have ended the trial. The break
            // leaves just the inner loop; the wolves' loop then meets the same test at its first
            // foe and stops as well.
            if (Store()->Get<State::TutorialState>()->ActiveQuestId != first) {
                break;
            }
            // A foe that is already down, such as the one felled with the attack button, is passed
            // over without a request or a wait.
            if (World().Get<Battle::HealthParameter>(foe).Value > 0) {
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
                // The damage and the quest's progress need battle steps to arrive. Without the
                // wait the test at the top of the loop would read the old quest and fell one foe
                // too many.
                StepSeconds(0.3);
            }
        }
    }
    StepSeconds(0.5);
    ASSERT_NE(Store()->Get<State::TutorialState>()->ActiveQuestId, first) << "the keep's first trial is not done";
    PutAwayTheReceivedItems();
}

void MapRoad::LeaveTheKeepByItsPortalFor(std::string_view place, bool confirmed) {
    // From the golem's hall, just short of the way out.
    PutThePlayerAt({1, 0, 16});
    // The player is set down 4.5 short of the exit and goes the rest on foot, so that the exit is
    // entered by walking, as in play. The short wait lets the new position settle before the walk
    // begins.
    StepSeconds(0.3);
    ASSERT_TRUE(WalkTo({1, 0, 20.5f}, 4)) << "the player did not reach the exit";
    ChooseTheWayOut(place, confirmed);
    EXPECT_TRUE(Testing::Player::FindText("Stay still to leave")) << "the exit is not counted down";
}

// The approach is that of LeaveTheKeepByItsPortalFor, but the elder's call must have been heard
// before. Then the exit asks about the closed chest alone: after Leave there is no choice of place
// and no countdown. It returns before the keep is gone, and the caller waits for that.
void MapRoad::FollowTheEldersCallThroughTheKeepsPortal() {
    PutThePlayerAt({1, 0, 16});
    StepSeconds(0.3);
    ASSERT_TRUE(WalkTo({1, 0, 20.5f}, 4)) << "the player did not reach the exit";
    StepFrames(10);
    ASSERT_TRUE(Testing::Player::FindText("The chest is still closed")) << "the closed chest is left without a word";
    TapText("Leave");
    StepFrames(10);
    EXPECT_FALSE(Testing::Player::FindText("Where to?")) << "the way out asks where to after the elder called home";
    EXPECT_FALSE(Testing::Player::FindText("Stay still to leave")) << "the way home is counted down";
}

void MapRoad::FellTheKeepsGolemAndHearTheEldersCall() {
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
    }
    StepSeconds(0.5);
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"))
        << "the golem's fall did not end its quest";
    // Received items may stand before the dialogue, so the wait is made twice, with the items
    // tapped away in between. Only the screen after the second wait is asserted.
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    TapThroughTheReceivedItems();
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(Screen(), Rules::ScreenType::NpcDialogue) << "the elder does not call the player home";
    CampTutorials::ReadTheDialogueToItsEnd();
}

// Tries the way out at three moments: shut while the golem stands, asking once the golem is down
// and the chest closed, and open through the portal after the elder's call. It needs a living
// golem at the start and ends in the camp. The `keep` handle turns false when the keep's battle is
// gone, which is how the method tells staying from leaving.
void MapRoad::GoHomeThroughTheWonKeepsPortal() {
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 600);
    const Handle<SceneObject> minimap =
        keep->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root/Minimap");
    // While the golem stands the way out stays shut: a tap on the minimap says why, and the player stays.
    Tap(*minimap);
    StepFrames(3);
    EXPECT_THAT(Popups(), testing::Contains("Your work here is not done yet: the way out stays shut."))
        << "the keep's shut way out is not explained";
    StepFrames(10);
    EXPECT_FALSE(Testing::Player::FindText("Where to?")) << "the way out of the keep opens while the golem stands";
    ASSERT_TRUE(keep) << "a tap on the minimap left the keep while its golem stands";
    // An ASSERT that fails in a called method returns from that method alone. The wrapper stops
    // this one too, so that the steps below do not run in a keep that was not won.
    ASSERT_NO_FATAL_FAILURE(FellTheKeepsGolemAndHearTheEldersCall());
    // The tutorial's way home waits while the keep's final chest is closed: one tap on the minimap only asks.
    StepUntil([&] { return !Canvas::Pointers::IsShielded(Testing::Player::Spot(*minimap).Point); }, 600);
    Tap(*minimap);
    StepFrames(10);
    EXPECT_TRUE(Testing::Player::FindText("The chest is still closed")) << "a tap left the won keep's chest behind";
    // Stay answers the question without leaving, so the keep must still be there ten frames later.
    // The real way home is then taken on foot.
    TapText("Stay");
    StepFrames(10);
    ASSERT_TRUE(keep) << "one tap on the minimap left the won keep with its chest closed";
    ASSERT_NO_FATAL_FAILURE(FollowTheEldersCallThroughTheKeepsPortal());
    // The old battle has to go before the new one is waited for: while the keep still stands,
    // CurrentBattle could answer with it and the next wait would end too early.
    StepUntil([&] { return !keep; }, 6000);
    ASSERT_FALSE(keep) << "the won keep's portal did not lead out";
    StepUntil([] { return CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp") << "the won keep's portal did not lead home";
}

// Each attempt taps the minimap, chooses the place and waits until the battle is gone or the way
// out is broken off. It returns as soon as the battle is gone, without waiting for what loads
// next, so the caller follows with a wait such as WaitForTheMap.
void MapRoad::LeaveByTheMinimapFor(std::string_view place) {
    notesLeftBehind.clear();
    for (const Model::PopupMessage& note : Store()->Get<Model::PopupState>()->MessagesQueue) {
        // Notes are kept just for the way to the map, where WaitForTheMap looks for them. For
        // another place the list stays empty, and ExpectNoNoteLeftBehind then has nothing to
        // check.
        if (place == "World map") {
            notesLeftBehind.push_back(note.Message);
        }
    }
    // Blows break off the countdown; the player then fights off who struck and goes again, as a player would. A room
    // may hold several who come one after another.
    for (int attempt = 0; attempt < 8; ++attempt) {
        ASSERT_FALSE(IsPlayerDead()) << "the player fell in " << Scenes::Active().Name();
        const Handle<Battle::BattleGroup> battle = CurrentBattle();
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            battle->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        ASSERT_TRUE(hud);
        // A press where a window has just gone, such as the remains that Take all emptied, reaches nothing for a
        // moment; a player whose tap found nothing taps again once it is over.
        const Handle<SceneObject> minimap = hud->Owner().FindChild("Root/Minimap");
        StepUntil([&] { return !Canvas::Pointers::IsShielded(Testing::Player::Spot(*minimap).Point); }, 600);
        Tap(*minimap);
        // Leaving the camp may first ask the player to rate the game: the player closes the prompt and leaves again.
        StepFrames(10);
        // The prompt counts as open when both its component and its text are found; the component
        // alone does not show that the player sees it.
        if (const auto prompt = Scenes::FindComponent<Client::RateUs::RateUsNotificationRootUIComponent>(true);
            prompt && Testing::Player::FindText("Enjoying Orvane?")) {
            Tap(*prompt->Owner().FindChild("View/Panel/Close"));
            StepFrames(10);
            // The first tap brought up the prompt and not the window of where to go, so the
            // minimap has to be tapped again before a place can be chosen.
            Tap(*hud->Owner().FindChild("Root/Minimap"));
        }
        ChooseTheWayOut(place, false);
        const auto stopped = [] { return bool(Testing::Player::FindText("You were stopped on your way out")); };
        StepUntil(
            [&] {
                // Looked at inside the wait's condition, which is asked again as the road steps,
                // so that a note which flashes over the loading screen for a moment is still
                // caught.
                ExpectNoNoteOverTheLoad();
                return !battle || stopped();
            },
            6000);
        if (!battle) {
            return;
        }
        // The battle still stands, so the way out failed. The result is not needed, as the next
        // attempt follows either way, but the call records a failure of its own when no enemy is
        // there to fight.
        FellTheNearestEnemy();
        // The wait also gives the message of being stopped time to go. Were it still on the
        // screen, the next attempt's wait would take it for a new interruption and end at once.
        StepSeconds(2.5);
    }
    ADD_FAILURE() << "the way out was broken off again and again";
}

// A note counts as left behind when it is still queued or when its text is on the screen, since
// one being shown need not be in the queue any more. `when` names the moment in the failure's
// text.
void MapRoad::ExpectNoNoteLeftBehind(std::string_view when) {
    const auto& queue = Store()->Get<Model::PopupState>()->MessagesQueue;
    for (const std::string& note : notesLeftBehind) {
        EXPECT_FALSE(std::ranges::count(queue, note, &Model::PopupMessage::Message) > 0 ||
                     Testing::Player::FindText(note))
            << "\"" << note << "\" of the location left shows over the map " << when;
    }
}

// Builds the events without sending them; the caller decides when they reach the store. The reset
// comes first and one death for each spawner follows, so two rooms with three and two spawners
// give 1 + 5 = 6 events.
StoreEvents MapRoad::FoesAllFelledIn(const Rules::LocationRegistry& locations, Core::LocationId place) {
    StoreEvents cleared{State::LocationResetEvent{.LocationId = place}};
    for (const Rules::RoomConfig& room : locations.Get(place).Rooms) {
        for (const Rules::UnitSpawnerConfig& spawner : room.Spawners) {
            cleared.emplace_back(
                State::LocationUnitDiedEvent{.LocationId = place, .InstanceId = spawner.InstanceId.Value});
        }
    }
    return cleared;
}

// Does nothing unless the loading screen is up, and passes quietly when the canvas, the screen or
// the popup does not exist yet. That makes it fit to be called in each frame of a wait. It records
// a failure and lets the road go on.
void MapRoad::ExpectNoNoteOverTheLoad() {
    const Handle<SceneObject>& canvas = Client::StaticUIActivator::CanvasInstance();
    const Handle<SceneObject> loading = canvas ? canvas->FindChild("LoadingScreen/Root") : nullptr;
    if (!loading || !loading->IsActiveInHierarchy()) {
        return;
    }
    const auto notes = Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
    const Handle<SceneObject> note = notes ? notes->Owner().FindChild("View/Popup") : nullptr;
    if (note && Testing::Player::IsSeen(*note)) {
        const Handle<Canvas::Text> text = note->GetComponentInChildren<Canvas::Text>();
        ADD_FAILURE() << "the note \"" << (text ? text->GetText() : "") << "\" shows over the loading screen";
    }
}

// Arrival runs in a fixed order: the map's scene, the loading screen, one more second, the
// season's preview and last the elder's call. The preview has to go first, since HearTheWayHome
// waits for the dialogue to be the active screen.
void MapRoad::WaitForTheMap() {
    StepUntil(
        [] {
            ExpectNoNoteOverTheLoad();
            return OnTheMap();
        },
        6000);
    // The notes said in the location left, such as where the camp's daily reward went, stay behind with it, even one
    // that the window of where to go held. They are looked for in the frames that the wait steps anyway, so that the
    // check changes nothing of what the road plays after it.
    ExpectNoNoteLeftBehind("as it came");
    WaitForTheLoadingScreen();
    ExpectNoNoteLeftBehind("once its loading screen went");
    StepSeconds(1);
    ExpectNoNoteLeftBehind("a second later");
    // Emptied once the three looks are done, so that a later arrival does not search for the notes
    // of an earlier journey.
    notesLeftBehind.clear();
    PutAwayTheSeasonsPreview();
    HearTheWayHome();
}

// Checks that the glide from the place left to the place followed can be seen, and is not spent
// behind the loading screen. It measures where the map aims in the first frame without that
// screen, then lets WaitForTheMap finish and expects the aim within 0.01 of the end.
void MapRoad::SeeTheMapOpenOverThePlaceLeftAndGlideTo(std::string_view left, std::string_view followed) {
    StepUntil(OnTheMap, 6000);
    ASSERT_TRUE(OnTheMap()) << "the map did not open";
    constexpr double FirstFrames = 0.2;
    for (int frame = 0; frame < 600 && ShownOnTheStaticCanvas("StageTransition/Root"); ++frame) {
        // The clock gets an extra 0.2 seconds before each frame, as if the first frames were slow.
        // A glide that ran on under the loading screen would be nearly over by the time the screen
        // goes, and the check of the distance below would show it.
        Clock::Advance(FirstFrames);
        StepFrame();
    }
    ASSERT_FALSE(ShownOnTheStaticCanvas("StageTransition/Root")) << "the loading screen stays over the map";
    const Vector3 from = NodePosition(left);
    const Vector3 to = NodePosition(followed);
    const Vector3 seen = MapTarget();
    // Distances are taken on the ground, in x and z, so a difference in height does not count. If
    // the two places lie 30 apart, the map must first be seen less than 10 from the one left.
    const float way = glm::distance(Vector2(from.x, from.z), Vector2(to.x, to.z));
    EXPECT_LT(glm::distance(Vector2(seen.x, seen.z), Vector2(from.x, from.z)), way / 3)
        << "the map is first seen at " << seen.x << ", " << seen.z << ", already most of the way from " << left
        << " to " << followed;
    WaitForTheMap();
    EXPECT_NEAR(MapTarget().x, to.x, 0.01f) << "the map does not come to " << followed;
    EXPECT_NEAR(MapTarget().z, to.z, 0.01f) << "the map does not come to " << followed;
}

// Plays the tutorial's step on the map when the elder's quest is active and returns at once
// otherwise, so each arrival can call it. When played, it leaves the map with no panel open.
void MapRoad::HearTheWayHome() {
    const State::TutorialState& tutorial = *Store()->Get<State::TutorialState>();
    if (tutorial.IsTutorialCompleted || tutorial.ActiveQuestId != Core::IdOf<Core::QuestId>("speak_with_the_elder")) {
        return;
    }
    // Back from a floor of the maze the tower opens first, and the elder waits until it is closed.
    if (Screen() == Rules::ScreenType::MazeFloors) {
        return;
    }
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    CampTutorials::ReadTheDialogueToItsEnd();
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("home_on_map")) << "the way home is not pointed out on the map";
    // The camp, tapped as the step says, opens; its panel is put away, for the road to go on where it was going.
    Tap(NodeOnScreen("lantern_camp"));
    StepSeconds(0.7);
    EXPECT_FALSE(CampTutorials::IsActive("home_on_map")) << "a tap on the camp does not end the way home's step";
    ASSERT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "a tap on the camp does not open it";
    Testing::Player::HitKey(Input::Key::Escape);
    StepSeconds(0.7);
    ASSERT_EQ(Screen(), Rules::ScreenType::None) << "the camp's panel does not close";
}

// With no kinds given, all living enemies are candidates; otherwise only those of the kinds named.
// The player walks up to the nearest, holds the attack button until something falls and gets true
// if it did. A missing enemy or button records a failure and gives false, while a fight that is
// lost gives false without one.
bool MapRoad::FellTheNearestEnemy(std::initializer_list<std::string_view> kinds) {
    std::vector<Ecs::Entity> standing = LivingEnemies(World());
    if (kinds.size() > 0) {
        std::vector<Ecs::Entity> ofKinds;
        for (const std::string_view kind : kinds) {
            const std::vector<Ecs::Entity> units = Units(kind);
            ofKinds.insert(ofKinds.end(), units.begin(), units.end());
        }
        // Keeps the enemies that are both alive and of a named kind. Starting from the living ones
        // means that a fallen unit of the right kind is not chosen as a target.
        std::erase_if(standing, [&](Ecs::Entity enemy) { return std::ranges::count(ofKinds, enemy) == 0; });
    }
    if (standing.empty()) {
        ADD_FAILURE() << "no enemy stands in " << Scenes::Active().Name();
        return false;
    }
    const Vector3 from = PlayerPosition();
    Ecs::Entity nearest = standing.front();
    float nearestDistance = 1e9f;
    for (const Ecs::Entity enemy : standing) {
        const float distance = glm::length(World().Get<Ecs::LocalTransform>(enemy).Position - from);
        if (distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    const Vector3 at = World().Get<Ecs::LocalTransform>(nearest).Position;
    // The player keeps its x and stops 1.5 short of the enemy on its own side. From z 0 an enemy
    // at z 10 is approached to 8.5, and one at z -10 to -8.5.
    const float along = at.z > from.z ? -1.5f : 1.5f;
    WalkTo({from.x, 0, at.z + along}, 8);
    // An enemy that came to meet the player is walked up to where it stands now, not where it stood.
    const Vector3 there = PlayerPosition();
    const Vector3 toward = World().Get<Ecs::LocalTransform>(nearest).Position - there;
    if (glm::length(toward) > 2) {
        // Goes along the straight line and stops 1.5 before the enemy. At a distance of 5 the
        // factor is (5 - 1.5) / 5 = 0.7, so 3.5 is walked. The test for more than 2 also keeps the
        // division away from zero.
        WalkTo(there + toward * ((glm::length(toward) - 1.5f) / glm::length(toward)), 6);
    }
    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    if (!attack) {
        ADD_FAILURE() << "no attack button";
        return false;
    }
    // The one walked up to, or another that the attack turned to on the way: the attack takes the target nearest the
    // player, which need not be the one walked up to.
    const std::size_t before = LivingEnemies(World()).size();
    // Either sign is enough: fewer enemies alive than before, or the chosen one no longer among
    // them. The second still holds when a new enemy appears as the chosen one falls and the number
    // stays the same.
    const auto down = [&] {
        const std::vector<Ecs::Entity> living = LivingEnemies(World());
        return living.size() < before || std::ranges::count(living, nearest) == 0;
    };
    Testing::Player::Press(*attack);
    for (int frame = 0; frame < 2400 && !down() && !IsPlayerDead(); ++frame) {
        StepFrame();
    }
    // Let go on each way out of the loop, be it a fall, the player's death or the limit of frames,
    // so that no finger stays down for the next step. The result is asked once more after half a
    // second, so a last blow that lands late still counts.
    Testing::Player::Release();
    StepSeconds(0.5);
    return down();
}

// Counts the living units of the kinds given. A kind named twice is counted twice.
std::size_t MapRoad::Standing(std::initializer_list<std::string_view> kinds) {
    const std::vector<Ecs::Entity> living = LivingEnemies(World());
    std::size_t standing = 0;
    for (const std::string_view kind : kinds) {
        for (const Ecs::Entity unit : Units(kind)) {
            standing += std::ranges::count(living, unit);
        }
    }
    return standing;
}

// Finds a node by the name of its scene object and throws for an unknown name, so that a misspelt
// one fails at once. StateOf makes its id from the same name, so the object's name and the id's
// name have to agree.
Handle<Client::GlobalMap::GlobalMapNodeUIComponent> MapRoad::Node(std::string_view name) {
    for (const auto& [id, node] : MapFocus()->Cast<Client::GlobalMap::GlobalMapNodesState>()->Nodes) {
        if (node->Owner().Name() == name) {
            return node;
        }
    }
    throw KeyNotFoundException("The global map has no node {0}", name);
}

Vector3 MapRoad::NodePosition(std::string_view name) {
    return Node(name)->Owner().GetTransform().Position();
}

// Unlike Node, this does not fail for a node that the store has no entry for: it gives a default
// state. A check that a flag is off therefore proves little if the name is wrong.
State::NodeState MapRoad::StateOf(std::string_view node) {
    return Store()->Get<State::GlobalMapState>()->NodeStates.GetOrDefault(Core::IdOf<Core::GlobalMapNodeId>(node));
}

Vector2 MapRoad::OnScreen(const Vector3& point) {
    const Vector3 screen = MapCamera()->Camera->WorldToScreen(point);
    return {screen.x, screen.y};
}

// Aims 1.5 above the node's own position. The result is the point to tap, and it holds for the
// present camera: after the map moves it has to be asked again.
Vector2 MapRoad::NodeOnScreen(std::string_view name) {
    return OnScreen(Node(name)->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0});
}

Vector3 MapRoad::MapTarget() {
    return MapCamera()->CameraTargetTransform->Position();
}

// Opens the map over each enabled node at two widths and compares the boxes of all enabled nodes
// with those of the hub's parts, so the work grows with the square of the number of nodes.
void MapRoad::ExpectEveryNodeClearOfTheHubWhereverTheMapOpens() {
    const Handle<Client::GlobalMap::GlobalMapRootUIComponent> hub =
        Scenes::FindComponent<Client::GlobalMap::GlobalMapRootUIComponent>();
    ASSERT_TRUE(hub) << "the map has no hub";
    const SceneObject& toggler = *hub->Owner().FindChild("Toggler");
    std::vector<const SceneObject*> parts;
    for (const Ref<SceneObject>& part : toggler.Children()) {
        if (part->Name() == "Top") {
            // The parts of Top are measured one by one. Its own box would also cover the gaps
            // between them, where a node may well be seen.
            for (const Ref<SceneObject>& inTop : part->Children()) {
                parts.push_back(&*inTop);
            }
        } else if (part->Name() == "AstralTide") {
            // The season's block shows only while a season runs.
            parts.push_back(&*part->FindChild("TidePanel"));
        } else {
            parts.push_back(&*part);
        }
    }
    // Beside the hub, the quick group's button and the chat's. The quick group's shows signed in once a place of
    // parties is open; where it would stand is kept clear whether it shows or not.
    const Handle<Client::MatchMaking::FastPartySearchRootUIComponent> quickGroup =
        Scenes::FindComponent<Client::MatchMaking::FastPartySearchRootUIComponent>();
    ASSERT_TRUE(quickGroup) << "the map has no quick group";
    parts.push_back(&quickGroup->Owner());
    const Handle<Client::Chat::ChatRootUIComponent> chat = Scenes::FindComponent<Client::Chat::ChatRootUIComponent>();
    ASSERT_TRUE(chat) << "the map has no chat";
    parts.push_back(&*chat->Owner().FindChild("View/Open"));
    std::vector<std::string> nodes;
    for (const auto& [id, node] : MapFocus()->Cast<Client::GlobalMap::GlobalMapNodesState>()->Nodes) {
        if (StateOf(node->Owner().Name()).IsEnabled) {
            nodes.push_back(node->Owner().Name());
        }
    }
    const Vector3 before = MapTarget();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const std::string& over : nodes) {
            // The target is set outright rather than by choosing the node, so there is no glide to
            // wait for and two frames are enough.
            MapCamera()->CameraTargetTransform->SetPosition(NodePosition(over));
            StepFrames(2);
            // Below the hub the land reaches the top of the screen, with no more than a coast of sea at its sides: the
            // map reads as a map.
            const Rect belowTheHub{0, 780, static_cast<float>(width), 150};
            const int sea = Testing::Picture::Take().Count(IsSea, belowTheHub);
            // A fifth of the strip is the limit: 1920 * 150 / 5 = 57600 pixels at the narrow width
            // and 72000 at the wide one.
            EXPECT_LT(sea, static_cast<int>(belowTheHub.Width * belowTheHub.Height / 5))
                << "the sea fills the top of the screen when the map opens over " << over << " at " << width;
            for (const std::string& name : nodes) {
                const SceneObject& view = *Node(name)->Owner().FindChild("View");
                for (const char* path : {"Button", "Name", "Rank", "Button/Icon/Marks/Reputation"}) {
                    const Handle<SceneObject> shown = view.FindChild(path);
                    if (!shown || !shown->IsActiveInHierarchy()) {
                        continue;
                    }
                    const Rect box = Testing::Player::ScreenRectOf(*shown);
                    for (const SceneObject* part : parts) {
                        if (part->IsActiveInHierarchy()) {
                            EXPECT_FALSE(box.Overlaps(Testing::Player::ScreenRectOf(*part)))
                                << name << "'s " << path << " lies under the hub's " << part->Name()
                                << " when the map opens over " << over << " at " << width
                                << fmt::format(" ({:.0f} {:.0f} {:.0f} {:.0f})", box.X, box.Y, box.Width, box.Height);
                        }
                    }
                }
            }
        }
    }
    Render::Screen::SetSize(1920, 1080);
    // The aim is put back to what it was before the loops, so that the road goes on from the view
    // it had.
    MapCamera()->CameraTargetTransform->SetPosition(before);
    StepFrames(2);
}

// Glides the map to each enabled node and looks at each node's button and name that falls under
// one of the panels. Under a fully opaque panel that is a failure; under a see-through one, a tap
// there must go where the panel's group says. The number of see-through overlaps is returned, so a
// caller can tell whether that case came up at all.
int MapRoad::ExpectNoNodeUnderAWholePanelWhereverTheMapGlides(std::initializer_list<const SceneObject*> panels) {
    std::vector<std::string> nodes;
    for (const auto& [id, node] : MapFocus()->Cast<Client::GlobalMap::GlobalMapNodesState>()->Nodes) {
        if (StateOf(node->Owner().Name()).IsEnabled) {
            nodes.push_back(node->Owner().Name());
        }
    }
    int seenThrough = 0;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        for (const std::string& chosen : nodes) {
            // The node is chosen through the store, as the map itself then glides to it; the
            // second that follows lets the glide end before anything is measured.
            Store()->Dispatch(
                Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Node(chosen)->SpawnPointId()});
            StepSeconds(1);
            for (const SceneObject* panel : panels) {
                if (!panel->IsActiveInHierarchy()) {
                    continue;
                }
                const Rect panelBox = Testing::Player::ScreenRectOf(*panel);
                // Alpha and pointer blocking are taken as totals at the panel, so that groups
                // above it count as well as its own.
                const Canvas::CanvasGroup::Total seen = Canvas::CanvasGroup::TotalAt(panel);
                for (const std::string& name : nodes) {
                    const SceneObject& view = *Node(name)->Owner().FindChild("View");
                    for (const char* path : {"Button", "Name"}) {
                        const Handle<SceneObject> shown = view.FindChild(path);
                        if (!shown || !shown->IsActiveInHierarchy()) {
                            continue;
                        }
                        const Rect box = Testing::Player::ScreenRectOf(*shown);
                        if (!box.Overlaps(panelBox)) {
                            continue;
                        }
                        if (seen.Alpha >= 1) {
                            ADD_FAILURE() << name << "'s " << path << " lies under the whole " << panel->Name()
                                          << " when the map has glided to " << chosen << " at " << width;
                            continue;
                        }
                        ++seenThrough;
                        // The tap is tried at the middle of the shared part, not of the node. A
                        // button from 100 to 180 under a panel that begins at 150 shares 150 to
                        // 180, so the point is at 165.
                        const Handle<SceneObject> hit =
                            Canvas::Pointers::FrontmostAt(box.Intersection(panelBox).Center());
                        // An object at or below the panel has a path that begins with the panel's,
                        // so a hit on one of its children counts as a hit on the panel. No hit at
                        // all counts as not on it.
                        const bool onThePanel = hit && hit->Path().starts_with(panel->Path());
                        EXPECT_EQ(onThePanel, seen.BlocksPointer)
                            << "a tap on " << name << "'s " << path << " through " << panel->Name() << " at " << width;
                    }
                }
            }
        }
    }
    // Only the screen's size is put back. The selection and the map stay at the node chosen last.
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);
    return seenThrough;
}

// Gives null when the controller is missing, unlike MapFocus, so a caller can ask whether the map
// can be dragged at all.
Handle<Client::GlobalMap::GlobalMapMoveCameraController> MapRoad::MapDrag() {
    const auto found = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapMoveCameraController>());
    return found.empty() ? nullptr : found.front().As<Client::GlobalMap::GlobalMapMoveCameraController>();
}

Ref<Client::GlobalMap::GlobalMapCamera> MapRoad::MapCamera() {
    return MapFocus()->Cast<Client::GlobalMap::GlobalMapCamera>();
}

void MapRoad::OpenThePanelOf(std::string_view node) {
    // Read before the tap, which changes it. A locked node is unlocked by the tap and its panel
    // comes later, hence 1.6 seconds instead of 0.7.
    const bool locked = StateOf(node).IsLocked;
    Tap(NodeOnScreen(node));
    if (locked) {
        EXPECT_FALSE(StateOf(node).IsLocked) << "the tap did not unlock " << node;
        EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the panel of a node just unlocked waits a moment";
        StepSeconds(1.6);
    } else {
        StepSeconds(0.7);
    }
    ASSERT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "the panel of " << node << " did not open";
    ASSERT_TRUE(ShownInPanel("View"));
}

// The path is taken from the panel's root, as in "View/Panel/Footer". A missing panel or object
// throws, so ShownInPanel gives false for something that is there but hidden, and not for a wrong
// path.
SceneObject& MapRoad::InPanel(std::string_view path) {
    const auto found = Scenes::FindComponents(TypeId<Client::GlobalMap::GlobalMapLocationInfoRootUIComponent>());
    if (found.empty()) {
        throw KeyNotFoundException("The location panel is not there");
    }
    const Handle<SceneObject> object = found.front()->Owner().FindChild(path);
    if (!object) {
        throw KeyNotFoundException("The location panel has nothing at {0}", path);
    }
    return *object;
}

bool MapRoad::ShownInPanel(std::string_view path) {
    return InPanel(path).IsActiveInHierarchy();
}

std::string MapRoad::TextInPanel(std::string_view path) {
    return InPanel(path).GetComponent<Canvas::Text>()->GetText();
}

void MapRoad::TapEnter() {
    Tap(InPanel("View/Panel/Footer/Enter/Content/Button/Price/Button"));
    StepFrames(2);
}

// The active screen is checked right after the tap, before the load, since the panel has to close
// by itself and not merely go away with the map.
void MapRoad::EnterFromThePanel(std::string_view location) {
    TapEnter();
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the panel stays open";
    WaitForTheLocation();
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), location);
}

void MapRoad::ExpectTheTransitionToName(std::string_view stage) {
    const auto progress = [] {
        return Scenes::FindComponent<Client::Loading::StageTransitionProgressRootUIComponent>();
    };
    // The component is looked up anew on each try, as it may not exist when the wait begins. One
    // more frame follows, so that the text is filled in before it is read.
    StepUntil([&] { return progress() && progress()->Owner().FindChild("View")->IsActiveInHierarchy(); }, 600);
    StepFrame();
    EXPECT_TRUE(Testing::Player::FindText(stage)) << "the stage transition does not name " << stage;
}

Rules::ScreenType MapRoad::Screen() {
    return Store()->Get<Model::ScreenState>()->ActiveScreen;
}

// Returns the text the player sees, or "hidden" when the counter is missing or switched off, so
// that a test can compare both cases as one string.
std::string MapRoad::PlayersCounted() {
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    const Handle<SceneObject> counter = hud->Owner().FindChild("Root/Minimap/Frame/PlayerCount");
    if (!counter || !counter->IsActiveInHierarchy()) {
        return "hidden";
    }
    return std::string(counter->FindChild("Count")->GetComponent<Canvas::Text>()->GetText());
}

// Builds a line for the message of a failed check, to set beside PlayersCounted: what the battle
// counts, what the screens were told and which units really stand there. If the numbers differ, it
// shows at which of these stages a player was lost.
std::string MapRoad::PlayersInTheBattle() {
    const auto shared = Find<Model::PlayersCountData>();
    using namespace Battle;
    // Every entity of another player, switched off or not, with what of it the counter looks at.
    std::string others;
    for (const Ecs::Entity other :
         Query<With<Player>, Without<Self>, Ecs::IncludeDisabledEntities>(World()).Entities()) {
        // Each other player adds its name and those of the listed component types it has, in a
        // form such as "; name has UnitTag Replica".
        others += fmt::format("; {0} has", World().NameOf(other));
        for (const Ecs::ComponentType type : World().TypesOf(other)) {
            for (const Ecs::ComponentType looked :
                 {Ecs::ComponentType::Of<UnitTag>(), Ecs::ComponentType::Of<Replica>(),
                  Ecs::ComponentType::Of<Core::AllyId>(), Ecs::ComponentType::Of<SpawnRequest>(),
                  Ecs::ComponentType::Of<DeadTag>(), Ecs::ComponentType::Of<Ecs::DisabledTag>()}) {
                if (type == looked) {
                    others += " " + type.Name();
                }
            }
        }
    }
    return fmt::format("the battle counts {0}, the screens read {1}, {2} players' units stand there: {3} of its own, "
                       "{4} of {5} other players' copies{6}",
                       World().Singleton<PlayersCounter>().Count, shared ? std::to_string(shared->Count) : "nothing",
                       Query<With<Player, UnitTag>>(World()).Count(),
                       Query<With<Player, UnitTag, Self>>(World()).Count(),
                       Query<With<Player, UnitTag, Replica>, Without<Self>>(World()).Count(),
                       Query<With<Player, Replica>, Without<Self>>(World()).Count(), others);
}

int MapRoad::Owned(std::string_view currency) {
    return static_cast<int>(
        Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>(currency)));
}

std::vector<std::string> MapRoad::Popups() {
    std::vector<std::string> messages;
    for (const Model::PopupMessage& message : Store()->Get<Model::PopupState>()->MessagesQueue) {
        messages.push_back(message.Message);
    }
    return messages;
}

// Each entry must match the reported text to the letter: the component, its object and all that it
// lacks. A component that begins to lack one thing more is thus reported as new. The check goes
// one way, so an entry that no longer waits anywhere is not noticed.
void MapRoad::ExpectOnlyWhatIsOffInSoloPlayWaits(const std::set<std::string>& alsoOffHere) {
    static const std::set<std::string> offInSolo = {
        "PrivacyRootUIComponent on Privacy (lacks PrivacyAcceptanceRequest)",
        "NetClientAuthoring on Relay (lacks NetworkClient)",
        "BattleNetworkClientController on Relay (lacks NetworkClient)",
        "BattleReconnectController on Relay (lacks NetworkClient)",
        "OstrelConnectionMonitorController on Relay (lacks NetworkClient, ConnectionState)",
        "DeleteNetworkObjectsController on Relay (lacks NetworkClient)",
        // What asks the room for answers is on only with a relay server.
        "BattleNetworkRequestService on Relay (lacks a group)",
        "TeamSignalsNetworkController on Hud (lacks NetworkClient)",
        "ClientPauseVFXController on ClientPause (lacks NetworkClient)",
        "StageSwitchStateListener on Stages (lacks NetworkClient)",
        "PartyNextStageNotificationRootUIComponent on PartyNextStage (lacks BattlePartyState)",
        "ClearBattlePartyController on BattleParty (lacks BattlePartyState)",
        // Players, allies and traps have no unit id.
        "UnitKilledController on Logic (lacks UnitIdProvider)",
        "UnitCombatAnalyticsController on Logic (lacks UnitIdProvider)",
        "UnitDeadExperienceController on Logic (lacks UnitIdProvider)",
        "KillUnitQuestTarget on Logic (lacks UnitIdProvider)",
        // Only the units of a pack that the location keeps have the pack's lasting id.
        "KillUnitPackQuestTarget on Logic (lacks UnitPackPersistentIdProvider)",
        // A terminal tells the relay that it is unlocked.
        "SendTerminalUnlockInteractionStep on Unlock (lacks NetworkClient)",
        // A legendary vein shows its gathering to the other players of the room.
        "LegendaryMineVisualController on CrystalVein (lacks NetworkClient)",
        // The player's own final chest stands only once the location is won, and not at all where it has no grade.
        "FinalContainerOpenController on FinalChest (lacks SelfFinalContainer)",
        "FinalContainerOpenRootUIComponent on FinalChest (lacks SelfFinalContainer)",
    };
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_TRUE(offInSolo.contains(waiting) || alsoOffHere.contains(waiting) || WaitsForAPlayersAction(waiting))
            << waiting << " waits in " << Scenes::Active().Name();
    }
}

// Gives a signed-in player in the camp with the tutorial done and the backend's pass asked for.
// The events that end the tutorial are sent while still in the keep, so that the camp loads with
// them already in the store. The id returned lets a test find the player at the backend.
Core::UserId MapRoad::ComeHomeSignedIn(const Testing::TestBackend& backend) {
    StartSignedIn(backend);
    EnterTheTutorial();
    StepSeconds(1);
    const Core::UserId user = Find<Model::UserStorage>()->CurrentUserAuthResult.UserId;
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    Store()->Dispatch(State::TutorialCompletedEvent{});
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    GoFromTheKeepToTheCamp();
    StepSeconds(1);
    WaitForTheBackendsPass();
    return user;
}

void MapRoad::WaitForTheBackendsPass() {
    // The update asks up to 20 seconds after the camp has loaded, so that a day's players do not all ask at once.
    const double end = Clock::PreciseTime() + 30;
    while (!State::HasBattlePass(*Store()->Get<State::BattlePassState>()) && Clock::PreciseTime() < end) {
        // The preview may come up at any moment of the wait, so it is put away in each frame. If
        // no pass has come after 30 seconds the wait just ends, and a test that needs one has to
        // check for it.
        PutAwayTheSeasonsPreview();
        StepFrame();
    }
    StepFrames(3);
    PutAwayTheSeasonsPreview();
}

// A call counts as over when the loading notification is gone. The backend is stepped along with
// the client, since the answer could not arrive otherwise, and three frames then let the screens
// take it in.
void MapRoad::WaitForTheCall() {
    StepWithBackendUntil([] { return !UI::LoadingNotificationScope::IsActive(Store()); });
    StepFrames(3);
}

// Closes one thing a round, because closing one may bring up the next, and returns when neither a
// notification nor a screen is active. A notification or screen that it does not know is left
// alone and looked at again. After 30 rounds it returns without a failure, so the caller sees what
// is still open.
void MapRoad::CloseWhatTheArrivalOpens() {
    using Rules::NotificationType;
    const auto active = [] { return Store()->Get<Model::NotificationState>()->ActiveNotification; };
    for (int round = 0; round < 30; ++round) {
        // The wait comes before the look, so that something which opens a moment after the
        // arrival, or after the last one was closed, is not missed by returning too soon.
        StepSeconds(1);
        if (ActiveScreen() == Rules::ScreenType::BattlePassPreview) {
            PutAwayTheSeasonsPreview();
        } else if (active() == NotificationType::DiaryUnlockNotification) {
            CloseTheDiaryAnnouncement();
        } else if (active() == NotificationType::EnterRewards) {
            StepSeconds(0.5);
            TapText("Collect");
            // Collecting the rewards asks the backend, and the received items may follow from its
            // answer, so the call has to end before the next round looks.
            WaitForTheCall();
        } else if (active() == NotificationType::ItemReceived) {
            Tap(Testing::Player::Spot(200, 200));
            StepFrames(3);
        } else if (active() == NotificationType::None && ActiveScreen() == Rules::ScreenType::None) {
            return;
        }
    }
}

} // namespace Orvane::App
