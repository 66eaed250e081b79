#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/type.h"
#include "platform/ecs/entity.h"
#include "platform/scene/scene.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"
#include "support/client_start/tutorial_client.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
struct SendTeamSignalEvent;
} // namespace Orvane::Battle
namespace Orvane::Testing {
class TestBackend;
}

namespace Orvane::App {

// The real client on the sample game, from its entry scene into the tutorial location, on the driven clock and by
// touches alone.
struct Road : Testing::TutorialClient {
    // Records what the road reaches (support/client_start/road_record.h), which RoadRecords holds against
    // content/unreached.txt.
    Road();
    // Starts the client again, and goes on recording.
    void StartAgain(const Core::BuildSettings& settings = {});
    // Starts the client again, signed in to the backend, and arrives in the camp, where a player who has left the
    // keep begins.
    void StartAgainInTheCamp(const Testing::TestBackend& backend);

    // Components that wait, in every location, for what only a player's own action makes: the shop that a character
    // opens, the modifier chosen to change, the floor of the maze entered.
    static bool WaitsForAPlayersAction(const std::string& waiting);

    static std::vector<Ecs::Entity> LivingEnemies(Ecs::World& world);
    // The open window and the open screen.
    static Rules::NotificationType Active();
    static Rules::ScreenType Screen();
    // Whether the quest is given now.
    static bool HasQuest(std::string_view quest);
    // The quest followed: the tutorial's, else the diary's, else the one chosen by hand; 0 when none.
    static Core::QuestId TrackedQuest();
    // The scene object at `path` below the first component of type T on screen; throws when either is missing.
    template <class T>
    static SceneObject& Part(std::string_view path) {
        return PartBelow(Scenes::FindComponent<T>(), path);
    }
    static SceneObject& PartBelow(const Handle<Component>& found, std::string_view path);
    // The day's reward and the windows of newly opened diaries, as they come in so many frames, each closed.
    static void PutAwayTheWindows(int frames);
    // Opens the diaries from the HUD, follows the diary of the tab that reads so by its stage's Track, and closes them.
    static void FollowTheDiary(std::string_view tab, std::string_view diary);
    // That of the current class toward its next level.
    static int ClassExperience();
    // The count of every item carried and worn, and of every coin.
    static int OwnedItems();
    // How many of this item the player carries, in the pockets and on the belt.
    static std::uint32_t Carried(std::string_view item);
    // The enemies of this kind, standing or not.
    static std::vector<Ecs::Entity> Units(std::string_view name);
    // A finger on the stick steers the player straight at the point; false if it does not get there in time.
    static bool WalkTo(const Vector3& target, double seconds = 12);
    // From the keep's entry, D walks the player along its row and W up to the courtyard's eastern skeleton.
    static void WalkUpToTheKeepsFirstFoe();
    static bool IsPlayerDead();
    // The screen's box round what the renderers of this type below the object draw, through the main camera; empty
    // when none of them is on.
    static Rect DrawnOnTheScreen(const SceneObject& object, Type renderers);
    // Saves a picture of the screen as NAME at 16:9, and as NAME_wide at 20:9.
    // Then the chosen control of each row on screen is drawn lit.
    static void LookAtBothSizes(std::string_view name);
    // The same for a screen that a tutorial's step points into, whose instruction and finger, at both sizes, cover
    // none of the words of that screen, nor with no window open of the screens round it, but those of `mayCover`: the
    // words a step whose every place covers some was decided to cover.
    static void LookAtTheTipAtBothSizes(std::string_view name, std::initializer_list<std::string_view> mayCover = {});
    // The invitation to tap on crosses, at both sizes, no edge of a framed panel of the step's screen that is not a
    // control, as a window's frame: it stands wholly inside such a panel or clear of it. Nor does it lie on a frame
    // hardly taller than itself, as an empty bar, which would read as holding it.
    // At both widths, the shown tip's box covers none of the controls round its target, on its screen or, with no
    // window open, on the screens under the overlay.
    static void ExpectTheTipOffTheControls();
    static void ExpectTheInvitationOffThePanels();
    // Only the last of these, for a step whose every place crosses some panel's edge.
    static void ExpectTheInvitationOnNoBar();
    // The control that cannot be pressed among peers that can, as the chosen tab, card or cell, keeps the colours of
    // its plate and labels: a control that is off dims them, and the chosen one would read as switched off.
    static void ExpectTheChosenLit();
    // Each card of the window of where to go shows its place's picture, loaded, and the world map's its icon; the
    // current place's too, which is dimmed. At 16:9 and at 20:9, each also saved as NAME and NAME_wide.
    static void LookAtThePlaceCardsAtBothSizes(const std::string& name);
    // Listens, from now on, for the team signals that the local player sends.
    static Handle<Testing::Heard<Battle::SendTeamSignalEvent>> HearTeamSignals();
    // Alone in a battle there is nobody to tell of a fall: no signal went out, none is active, and no line of the
    // HUD's signal list can be seen.
    static void ExpectNoTeamSignal(const Handle<Testing::Heard<Battle::SendTeamSignalEvent>>& sent,
                                   const Handle<Battle::BattleGroup>& battle);
    // The first scene, once started, is the class selection, and each plinth holds the player's figure, its body
    // assembled from the parts of the class's presentation.
    bool ExpectTheClassSelection();
    // From the first scene, once started: the class of this figure, the name, and the tutorial played.
    static std::size_t TrackedTargets();
    // A new player has the tutorial's first quest, which is the quest followed, and the keep's enemies are its targets.
    static void ExpectTheTutorialQuestTracked();
    // The tracked quest is pointed out: the compass, the quest's icons on the minimap and over its targets, its card.
    static void ExpectTheTrackedQuestPointedOut();
    // Each quest mark shown stands over its unit's head, whatever the unit's size; gives how many were looked at.
    static int ExpectTheMarksOverTheHeads();
    // Hidden within two metres of the quest's nearest target, shown further away.
    static void ExpectTheCompassHiddenNearItsTarget();
    // Until a location has loaded with the player in it, and a second more; the season's preview of the battle pass,
    // which the screen queue may open on the way, is closed.
    static void ArriveInTheLocation();
    // Closes the season's preview when it is the open screen, by its cross.
    static void PutAwayTheSeasonsPreview();
    // Sets the player down here at once, as a road does to come before a character, an object or a foe without the
    // walk; the figure follows its agent in the next simulation.
    static void PutThePlayerAt(const Vector3& position);
    // A row of distances from a point, from the first to the last by the step, in metres.
    struct Steps {
        float First;
        float Last;
        float Step;
    };
    // Where the player stands from the point, and the screen's width.
    struct StoodAt {
        float Across;
        float Along;
        int Width;
    };
    // The player set down at each place of the grid round `centre`, `across` on x and `along` on z, and at each, half a
    // second later, the screen set to 16:9 and then to 20:9, `atEachWidth` called as soon as it is set. The client goes
    // on at 16:9.
    static void StandRound(const Vector3& centre, Steps across, Steps along,
                           const std::function<void(const StoodAt& stood)>& atEachWidth);
    // The same, half a second at each width: wherever the compass's arrow then shows, `look` is given its box on the
    // screen. How many times the arrow showed; none without a compass.
    static int LookAtTheCompassFromRound(const Vector3& centre, Steps across, Steps along,
                                         const std::function<void(const Rect& arrow, const StoodAt& stood)>& look);
    // From the battle of the keep home to Lantern Camp, until the player stands in it.
    static void GoFromTheKeepToTheCamp();
    // From the battle the player is in to the location, as the map's panels send a player, until the player stands in
    // it; the scene that it loads is `scene`.
    static void GoTo(Core::LocationId location, std::string_view scene);
    // Ends the tutorial where the player stands, as for a player who has been home since (the smith's word of the new
    // crafts heard), and closes the window that announces the diary it opens, as soon as the window lets itself be
    // closed.
    static void CompleteTheTutorial();
    // The window of a newly opened diary, if it opens within so many frames, closed once its timeline lets it.
    static void CloseTheDiaryAnnouncement(int frames = 60);
    // The day's reward, offered on arrival once the start tutorial is done, is collected and its window closed.
    static void CollectTheDailyReward();
    // A quest of the battle pass that the player's deeds have done: on the pass's tab of its set ("Daily" or
    // "Weekly"), opened from the HUD, the Collect of the row whose task reads so pays the pass's experience and takes
    // the quest away; the pass is closed again after.
    static void CollectThePassQuest(std::string_view quest, std::string_view tab, std::string_view task);
    // How far the player has come in a quest that is given, or -1 when it is not.
    static int QuestProgress(std::string_view quest);
    // Each page of the window of what was received, once it opens, tapped beside what it shows until it has closed.
    static void TapThroughTheReceivedItems();
    // Taps away the window of received items if it is open, as a player does before going on.
    static void PutAwayTheReceivedItems();
    // A screen's own tutorial, the first time the screen opens: while its step is shown, the step is read and tapped
    // away, as a player does who has met it.
    static void TapAwayTheTutorialStep(std::string_view step);
    // Beside the camp's altar, the interact key opens its screen, and half a second passes.
    static void OpenTheAltar();
    // Stands before the character and speaks with it until its dialogue has opened, then leaves it.
    static void TalkTo(std::string_view npc);
    // Stands before the character and speaks with it, until its dialogue has opened.
    static void OpenTheDialogue(std::string_view npc);
    // Pages through the open dialogue with the back key until it has closed.
    static void LeaveTheDialogue();
    // The dialogues of the character's window on screen; none while it is closed.
    static std::vector<Core::DialogueId> ShownDialogues();
    // Speaks with the character, pages through its greeting, and takes the answer that reads so.
    static void Answer(std::string_view npc, std::string_view option);
    // Picks the class of the figure, names the player, and goes into the tutorial; false if the class selection is not
    // the first scene.
    bool EnterTheTutorialWithPictures(std::string_view preview);
    // Waits for the first quest's step, and finds every control but the framed attack button covered: a finger on the
    // stick moves nothing. A press of the attack button ends the step.
    static void FollowTheFirstTutorialStep(std::string_view preview);
    // The first step's box, the foe it asks to strike, the player and every control but the attack button clear of each
    // other at both widths, with the foe where it stands and brought to either side of the player.
    static void ExpectTheStepClearOfTheFoe(Ecs::World& world, const Vector3& player);
    // The tip's box shown now lies on neither the player's figure nor its bar, at both widths.
    static void ExpectTheTipOffThePlayer();
    // The tip's box shown now lies over none of the screen's panels but the one that holds its target, at both widths.
    static void ExpectTheTipOffThePanels();
    // Each quest's mark shown in the world is seen: over a head in view it stands whole under the screen's top, and
    // the screen's panels that lie over it see through, at both widths; and one is shown. How many times a panel lay
    // over a mark.
    static int ExpectTheQuestMarksSeenThroughThePanels(std::string_view where);
    // The same with the player set down at `place`, half a second before.
    static int ExpectTheQuestMarksSeenThroughThePanelsFrom(const Vector3& place, std::string_view where);
    // The step's box shown now covers no control round its target, on its screen or, with no window open, on those
    // under the overlay.
    static void ExpectTheStepsBoxOffTheControls(std::string_view where);
    // The HUD's parts that a card, a popup or a label over the ground must leave clear, and the followed quests.
    static std::vector<Ref<SceneObject>> HUDParts();
    // Each place where a part of the HUD lies over a label of the world (a character's plate or line, a station's or a
    // chest's plate), or one such label over another.
    static std::vector<std::string> CrowdedLabels();
    // Each place where a character's label that a player sees stands farther than a fifth of the screen's height from
    // its own figure, or a call that stands beside it rather than over or under it, where it would be read as
    // another's, or over another character's figure, or a call whose tail does not point at its figure.
    static std::vector<std::string> LabelsAwayFromTheirFigures();
    // What is wrong with the tail of the bubble `call` (its shown box) for a speaker at `speaker` on the screen: it
    // must come out of the side that faces the speaker, wherever the speaker lies wholly over or under the bubble with
    // room for it between, and stand no farther across from the speaker than the bubble's middle does. Empty when
    // nothing is.
    static std::string TailFault(const Handle<SceneObject>& call, const Rect& speaker);
    // Whether the character's line is seen in its bubble.
    static bool IsCallSeen(Core::NpcId npc);
    // Every line that the characters have said is seen in its own bubble within `frames`, a call that has no place by
    // its figure waiting for one, and meanwhile no label that a player sees stands away from its own figure.
    static void ExpectEachCallSeenByItsFigure(int frames);
    // No label is crowded so at 16:9 and at 20:9; the client goes on at 16:9.
    static void ExpectTheLabelsClearAtBothSizes();
    // A label of the world facing the camera, `metres` tall as authored and drawn `tall` pixels tall now at `place`,
    // looks no larger than it would beside the player's own bar: as tall as that where it stands nearer the camera
    // than the bar, and no taller farther off. Whether it stood nearer.
    static bool ExpectNoLargerThanBesideThePlayersBar(const Vector3& place, float tall, float metres,
                                                      std::string_view what);

    static constexpr std::string_view NewName = "Brannoc";
    // Once the client has started, the load of a location is covered by the stage transition with its name, or else by
    // the loading screen: the player never sees the location build itself.
    static void ExpectTheLoadCovered();
    // The name window offers a name of the list; the player wipes it out and types a name of its own.
    static bool GiveTheName(std::string_view name);
    // The player appears at a random point of the location's player spawn zone: x across its width, z across its
    // depth (the zone's y).
    static void ExpectInThePlayersSpawnZone(Core::LocationId location);

    // The road of a new player of one class, from the class selection through the tutorial location.
    void Play(std::string_view preview);
    // Opens the lamplighter with its flare and kindle and plays it, as one who has been to the market.
    static void BecomeALamplighterWhoHasSeenTheMarket();
    // At home as a lamplighter with the tutorial done: the flare and a potion count nothing for the pass's heal errand,
    // the kindle's warmth counts it up tick by tick, and the errand is collected on the pass.
    static void KindleHealsForThePass();
};

} // namespace Orvane::App
