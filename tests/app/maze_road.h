#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/map_road.h"
#include "core/ids/ids.h"
#include "platform/base/exception.h"
#include "platform/base/math/rect.h"
#include "platform/scene/scene.h"
#include "rules/battle/unit_parameter_type.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"
#include "support/canvas/player.h"

namespace Orvane::Model {
struct MazeAbilityState;
}

namespace Orvane::State {
struct MazeProgressState;
}

namespace Orvane::App {

using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::Tap;
using Testing::Player::TapText;

// What stays off on a stage of the maze in local play besides what does so everywhere: kills give no experience, the
// relay carries neither resurrections nor the floor's result, and the stages have no exit zones, rank doors or
// mines of their own.
std::set<std::string> MazeStageWaits();

// A player of the sample game on the maze's floors, by touches: the tower opened from its node on the map, a floor
// entered, its arenas cleared, the abilities taken, and the ways on walked to and used.
struct MazeRoad : MapRoad {
    // Whether the floor is fought over the relay, signed in.
    enum class Online { No, Yes };

    // A new warden, out of the keep and on the map, taps the tower's node.
    void OpenTheTowerFromTheMap();
    static void OpenTheTower();
    // The floor selected in the tower, entered for its fee, and its first stage arrived in.
    static void EnterTheSelectedFloor();

    // The row of the tower with this number, when it is in view.
    static SceneObject& FloorRow(std::string_view number);
    static int ItemsBesidesGold();
    static NotificationType Notification();
    static const Model::MazeAbilityState& Abilities();
    static const State::MazeProgressState& Progress();
    static int CompletedArenas();
    // The floor's clock on the HUD, as "07:42".
    static std::string ShownFloorTime();
    static int Seconds(std::string_view shown);
    // The floor time that resurrections have cost, in seconds.
    static float Penalty();

    // The enemy nearest ends the player with one blow, as the golem of the keep is laid low.
    static void LayThePlayerLow();
    // The player, standing still in an arena, falls to the blows of its foes, or to one of the nearest.
    static void FallInTheArena();
    // Fallen in the first arena, the player rises each time it may: first for the token that a new player holds, which
    // costs no floor time, then for floor time, with the token's price asked instead. Fallen once more with none left,
    // the floor ends at once with its result. The death notice's first showing is pictured.
    static void FallAndRiseUntilNoneIsLeft(std::string_view picture);
    // The floor given up from the death notice, and that once more when asked; its result shown.
    static void GiveUpTheFloor();
    // The floor selected entered, the stair's two arenas cleared and their cards taken, and on into the vault, where
    // the player falls and gives the floor up: the result counts up the vault's share of the floor's experience, a
    // quarter of the first floor's 120.
    static void FallInTheVaultAndGiveUp(Online online);

    // The arena the player stands in, fought until the stage counts it cleared; its waves come one after another.
    static void ClearTheArena();
    // The three cards dealt after an arena: nothing is taken while they spin, then the first is.
    static void TakeTheFirstCard();
    static void ClearTheArenaAndTakeACard();

    // What the ability gives: the parameters that its modifiers change.
    static std::vector<Rules::UnitParameterType> ParametersOf(Core::MazeAbilityId ability);
    // The player's parameter with all that changes it, or NaN when the player has none of the kind.
    static float PlayerParameter(Rules::UnitParameterType type);
    // On a floor of the maze, the first floor's pull is on the player's attacks, skills and resistance.
    static void ExpectThePullOfTheFirstFloor();
    // The minimap marks the stage's way on, shut or open, and is looked at on a screen of each shape.
    static void ExpectTheWayOnMarked(bool isOpen);
    // While an arena of the stage still stands, its way on cannot be used: it offers nothing to use, or, used, says
    // what is left to do first.
    static void FindTheWayOnShut();
    // The cards after an arena, looked at closely: each card tells what its ability would make of the player's
    // parameters; the player's parameters open over the cards and close back onto them; the way on stays shut while
    // the cards are open, since a finger on the stick or the interact button moves nothing; the first card taken, the
    // parameters that its ability names change.
    static void LookAtTheCardsAndTakeTheFirst();
    static void ExpectEveryParameterToKeepClearOfItsName(std::string_view width);

    template <class T>
    static Vector3 PositionOf() {
        const Handle<T> found = Scenes::FindComponent<T>();
        if (!found) {
            throw KeyNotFoundException("Nothing of the kind looked for stands in {0}", Scenes::Active().Name());
        }
        return found->Owner().GetTransform().Position();
    }
    // Through a gate or door at this point: first up to it along the player's own line, then across.
    static void WalkThrough(const Vector3& way, float beyond);
    // Up to the object and its use by the HUD's interact button, held until the use is done: until `done` holds, or for
    // three seconds without it.
    static void UseWhatStandsAt(const Vector3& at, const std::function<bool()>& done = {});
    // Whether the interact button would use the object at this point.
    static bool IsAimedAt(const Vector3& at);
    // The maze's panel, its clock and its abilities, stands clear of the stick's grab area, the interact button and
    // the quests followed, on a common screen and on a long one.
    static void ExpectThePanelClearOfTheControls();
    // The altar, awake at the far end of the sanctum once its choir is cleared, is in sight and clear of every piece of
    // the HUD, the player's status, the buttons, the map, the maze's panel and the quests among them, from each spot
    // where the choir's foes stand, on a common screen and on a long one.
    static void ExpectTheAltarClearOfTheHud();
    // The map in the HUD's corner shows the stage's own picture from above, cut from where that picture lies on its
    // texture, and not some other part of the texture that the picture shares.
    static void ExpectTheMinimapShowsTheGroundOf(std::string_view stage);
    // Whether something that the piece draws, seen and not faded out, lies over the area of the screen.
    static bool DrawsOver(const SceneObject& piece, const Rect& area);
    // The way on to the next stage, once the stage is cleared and its cards are taken.
    static void GoOnToTheNextStage(std::string_view next, Online online = Online::No);
    // The floor's result, once its window has counted up the time and the experience, closed for the map.
    static void LeaveTheResultForTheMap();
    // The number that the text shows, of its digits alone: "04:31" as 431, "+120" as 120; -1 while it is not seen.
    static int ShownNumber(std::string_view path);
    // The values that each text takes, frame after frame, for so long on the driven clock: each one once, in the order
    // they came.
    static std::vector<std::vector<int>> WatchTheCounts(std::initializer_list<std::string_view> paths, double seconds);
    // A count that rose from its lowest value, at most half the last, through more between, to its last one, and never
    // went down on the way.
    static testing::AssertionResult CountedUpTo(const std::vector<int>& values, int last);

    // The warden climbs the first floor: the stair's two arenas and their cards, the way on; the vault's two arenas and
    // the door that they open, the way on; the sanctum's nave and the choir's two waves, and its altar, all under the
    // one clock of the floor. The first time, the stair's second cards are looked at closely.
    static void ClimbTheFirstFloor(bool first, Online online);
};

} // namespace Orvane::App
