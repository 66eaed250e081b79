/*
 * Plays a maze floor as a player would, by taps, held presses and walks, and checks what the HUD,
 * the store and the ECS world show after each step. ClimbTheFirstFloor is the longest path: it
 * enters the floor, clears arenas, takes cards, goes on through three stages and ends at the
 * altar, while the falling methods end a floor by death or by giving up. Nothing is kept between
 * the steps here: each helper reads the live scene, store and world again, and these move on only
 * while frames are stepped. The order therefore matters, since the way on stays shut until a
 * stage's arenas are cleared and their cards taken.
 */
#include "app/maze_road.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/life/health_change.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_change/class_cards.h"
#include "client/maze/maze_altar_controllers.h"
#include "client/maze/maze_floor_controllers.h"
#include "client/maze/maze_hud.h"
#include "client/maze/maze_result_notification.h"
#include "client/maze/maze_select_ability_screen.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/minimap/minimap_view.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/unit_parameters/unit_parameters_notification.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/maze/maze_ability_state.h"
#include "model/screens/notification_state.h"
#include "platform/audio/audio.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/screens/notification_type.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_resurrection_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"
#include "ui/layout/see_through_over_target.h"

namespace Orvane::App {

// The set is built anew for each call, so GoOnToTheNextStage can add a stage's own entry to its
// copy without changing what the next stage is held to. It is compared only in solo play.
std::set<std::string> MazeStageWaits() {
    return {
        "UnitDeadExperienceController on Logic (lacks a group)",
        "MazeBattleNetworkController on Maze (lacks NetworkClient)",
        "LocationExitZonesAuthoring on Location (lacks LocationExitZone)",
        "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)",
        "HubMineSpawnController on Location (lacks a group)",
        "SkillBlockedController on Skills (lacks SkillAimState)",
    };
}

void MazeRoad::OpenTheTowerFromTheMap() {
    ComeOntoTheMapPastTheKeepsTrial();
    OpenTheTower();
}

// The map has to be on screen already, because the node is found by its place there. A failed
// ASSERT returns from this method alone, so a caller that must not go on after it has to check for
// the failure itself.
void MazeRoad::OpenTheTower() {
    Tap(NodeOnScreen("maze_node"));
    StepSeconds(0.7);
    ASSERT_EQ(Screen(), ScreenType::MazeFloors) << "the maze's node did not open its tower";
}

// Which floor is entered depends on what is selected in the tower beforehand; nothing is selected
// here. The stage's name is read only after the arrival, as the active scene is another one until
// then.
void MazeRoad::EnterTheSelectedFloor() {
    TapText("Enter");
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "maze_stair") << "the floor did not begin on its small stage";
}

// The row is found by its number's text, which must match exactly and sit on an object called
// Number, so that the same digits elsewhere on the screen are passed over. The row is that text's
// parent. Only visible texts are searched, and a floor that is not shown throws, since a reference
// cannot stand for nothing.
SceneObject& MazeRoad::FloorRow(std::string_view number) {
    for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
        if (text->Owner().Name() == "Number" && text->GetText() == number) {
            return *text->Owner().Parent();
        }
    }
    throw KeyNotFoundException("The tower shows no floor {0}", number);
}

// Before the floor's state exists the count is 0 and not an error, so a caller can compare counts
// without asking first whether the state has come.
int MazeRoad::CompletedArenas() {
    const Ref<Battle::MazeFloorCurrentStageState> stage = Store()->Get<Battle::MazeFloorCurrentStageState>();
    return stage ? stage->CompletedArenasCount() : 0;
}

// The text is empty when there is no maze HUD, or when its clock is missing or hidden. Seconds
// turns that empty text into a failure, so callers can pass the result straight on.
std::string MazeRoad::ShownFloorTime() {
    const Handle<Client::Maze::MazeRootUIComponent> hud = Scenes::FindComponent<Client::Maze::MazeRootUIComponent>();
    if (!hud) {
        return {};
    }
    const Handle<SceneObject> text = hud->Owner().FindChild("View/Timer/Clock/Left/Text");
    return text && text->IsActiveInHierarchy() ? text->GetComponent<Canvas::Text>()->GetText() : std::string();
}

// Minutes are read from the first two characters and seconds from the fourth and fifth, with
// whatever separates them skipped: "07:45" gives 7 * 60 + 45 = 465. A shorter text records a
// failure and gives 0, so the caller still runs on, while a text without digits in those places
// makes std::stoi throw.
int MazeRoad::Seconds(std::string_view shown) {
    if (shown.size() < 5) {
        ADD_FAILURE() << "no floor time is shown: '" << shown << "'";
        return 0;
    }
    return std::stoi(std::string(shown.substr(0, 2))) * 60 + std::stoi(std::string(shown.substr(3, 2)));
}

// The blow is only asked for here, as a request on the player's unit, and it lands while later
// frames are stepped; callers therefore step until IsPlayerDead. It names a living enemy as its
// source, so it can't be used in an arena that is empty or already cleared.
void MazeRoad::LayThePlayerLow() {
    const std::vector<Ecs::Entity> enemies = LivingEnemies(World());
    ASSERT_FALSE(enemies.empty());
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = enemies.front()});
}

// The dead of the stair strike a player who stands still; the one nearest ends it, so that the road need not wait for
// the many blows a warden takes.
void MazeRoad::FallInTheArena() {
    StepSeconds(4);
    if (!IsPlayerDead()) {
        LayThePlayerLow();
    }
    // The blow may still be waiting to be applied at this point. The death is asserted separately
    // after the wait, so that a wait that ends without it is reported here and not at some later
    // step.
    StepWithBackendUntil(IsPlayerDead);
    ASSERT_TRUE(IsPlayerDead()) << "the player did not fall";
}

// The timer's state must be in the store, so this is for use on a floor only. Unlike
// CompletedArenas it has no answer for a missing state.
float MazeRoad::Penalty() {
    return Store()->Get<Battle::MazeFloorTimerState>()->PenaltyDuration();
}

// Goes through four falls: the first rise is paid with the token, the second and third with floor
// time, and the fourth fall has no rise left and must end the floor. The notice is expected to
// count 3, 2 and 1 of 3 on the way. The player must start with one token and no rise used.
void MazeRoad::FallAndRiseUntilNoneIsLeft(std::string_view picture) {
    const int limit = 3;
    for (int rise = 1; rise <= limit; ++rise) {
        // A fatal failure inside FallInTheArena returns only from that method. The wrapper makes
        // it end this one too; otherwise the loop would look for the buttons of a notice that
        // never opened.
        ASSERT_NO_FATAL_FAILURE(FallInTheArena());
        StepSeconds(1);
        ASSERT_TRUE(Testing::Player::FindText("Rise for time")) << "no way to rise after fall " << rise;
        EXPECT_TRUE(Testing::Player::FindText("Give up"));
        EXPECT_TRUE(Testing::Player::FindText(fmt::format("Resurrections left: {0} of {1}", limit - rise + 1, limit)));
        // Both values are taken while the player lies dead and before any button is tapped, so
        // that what changes afterwards can be laid to the rise.
        const int before = Seconds(ShownFloorTime());
        const float penalty = Penalty();
        // A new warden holds one token, which pays for the first rise instead of floor time; with none left, the
        // token's button asks its price.
        if (rise == 1) {
            Testing::Picture::Take(std::string(picture));
            ASSERT_TRUE(Testing::Player::FindText("Rise for free")) << "the token is not offered";
            TapText("Rise for free");
            StepSeconds(2);
            ASSERT_FALSE(IsPlayerDead()) << "the warden did not rise for its token";
            EXPECT_EQ(Store()->Get<State::PlayerResurrectionState>()->Tokens, 0) << "the token was not spent";
            // The comparison is exact on purpose: a rise for the token must leave the stored
            // penalty untouched, not merely close to what it was.
            EXPECT_EQ(Penalty(), penalty) << "rising for a token cost floor time";
            continue;
        }
        EXPECT_TRUE(Testing::Player::FindText("Rise here")) << "with no token left, the token's price is not asked";
        TapText("Rise for time");
        StepSeconds(2);
        ASSERT_FALSE(IsPlayerDead()) << "the warden did not rise";
        EXPECT_GT(Penalty(), penalty) << "rising cost no floor time";
        // The clock runs down, so a penalty shows as less time left. From 400 seconds shown before
        // the rise, at most 380 may be shown after it; the two seconds stepped in between are far
        // too few to make up that difference.
        EXPECT_LE(Seconds(ShownFloorTime()), before - 20) << "rising cost no floor time";
    }
    ASSERT_NO_FATAL_FAILURE(FallInTheArena());
    // Signed in, a reward that changes nothing stored sends no notice of a change, and the result waits for the
    // backend's states to be loaded again instead, some ten seconds later.
    for (int tenth = 0; tenth < 200 && Notification() != NotificationType::MazeResult; ++tenth) {
        StepSeconds(0.1);
    }
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "a fall with no rising left did not end the floor";
}

// Needs the notice of a fall on screen. Giving up takes two taps, one on the notice and one to
// confirm, and the floor must not end on the first.
void MazeRoad::GiveUpTheFloor() {
    ASSERT_TRUE(Testing::Player::FindText("Give up")) << "the notice does not offer to give up";
    TapText("Give up");
    StepSeconds(0.5);
    ASSERT_TRUE(Testing::Player::FindText("Give up the floor?")) << "giving up is not asked once more";
    EXPECT_TRUE(Testing::Player::FindText("The floor ends here with what its stages gave so far."));
    // The confirming button carries the same words as the one just tapped, so it is looked up
    // afresh once the question is open, and the object found is tapped directly.
    const Handle<Canvas::Text> apply = Testing::Player::FindText("Give up");
    ASSERT_TRUE(apply);
    Tap(apply->Owner());
    StepWithBackendUntil([] { return Notification() == NotificationType::MazeResult; });
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "giving up did not end the floor";
}

// Clears both arenas of the stair and then dies in the vault before any arena there is cleared, so
// the reward checked at the end is that of one finished stage. The floor to enter must already be
// selected.
void MazeRoad::FallInTheVaultAndGiveUp(Online online) {
    EnterTheSelectedFloor();
    StepSeconds(1);
    ClearTheArenaAndTakeACard();
    WalkThrough({0, 0, -1}, 2.5f);
    ClearTheArenaAndTakeACard();
    GoOnToTheNextStage("maze_vault", online);
    StepSeconds(3);
    LayThePlayerLow();
    StepWithBackendUntil(IsPlayerDead);
    StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(GiveUpTheFloor());
    // The watch starts right after the result opens, so that the number is seen while it is still
    // counting. One path is asked for, so the answer holds one list, and front() is that list.
    const std::vector<int> gained = WatchTheCounts({"View/Panel/Experience/Delta/Text"}, 5).front();
    EXPECT_TRUE(CountedUpTo(gained, 30)) << "a quarter of the first floor's 120";
}

// An arena counts as cleared when the store's count goes up, not when no enemy is alive, because
// foes may come in waves with an empty moment between them. The count must rise by exactly one:
// starting from 1, both a 1 and a 3 at the end are failures.
void MazeRoad::ClearTheArena() {
    const int cleared = CompletedArenas();
    // Each of the twelve rounds either fells one enemy or waits half a second for more to come.
    // The limit keeps an arena that never finishes from holding the run for ever.
    for (int fight = 0; fight < 12 && CompletedArenas() == cleared; ++fight) {
        ASSERT_FALSE(IsPlayerDead()) << "the player fell in " << Scenes::Active().Name();
        if (LivingEnemies(World()).empty()) {
            StepSeconds(0.5);
            continue;
        }
        FellTheNearestEnemy();
    }
    // Signed in, the room's member counts the arena, and the count comes over the relay in the room's own time.
    if (CompletedArenas() == cleared && LivingEnemies(World()).empty()) {
        StepWithBackendUntil([&] { return CompletedArenas() != cleared; });
    }
    ASSERT_EQ(CompletedArenas(), cleared + 1) << "the arena was not cleared in " << Scenes::Active().Name();
}

// Taps Take twice: the first tap comes while the reels spin and must take nothing, the second
// after the reveal and must add exactly one ability. It waits for the cards itself, so it can
// follow ClearTheArena directly.
void MazeRoad::TakeTheFirstCard() {
    StepWithBackendUntil([] { return Screen() == ScreenType::MazeSelectAbility; });
    ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the arena";
    const std::size_t taken = Abilities().CurrentAbilities.size();
    StepFrames(2);
    const Handle<SceneObject> take =
        Scenes::FindComponent<Client::Maze::MazeSelectAbilityRootUIComponent>()->Owner().FindChild(
            "View/Cards/Card1/Take");
    ASSERT_TRUE(take);
    EXPECT_FALSE(take->GetComponent<Canvas::Button>()->IsInteractable())
        << "the Take button looks ready while the reels spin, and a tap on it takes nothing";
    TapText("Take");
    StepFrames(2);
    EXPECT_EQ(Abilities().CurrentAbilities.size(), taken) << "a card was taken while the reels spun";
    StepSeconds(2.5);
    EXPECT_TRUE(take->GetComponent<Canvas::Button>()->IsInteractable()) << "the reveal is over and Take is still off";
    // The sound is counted immediately before and after the tap with no frame stepped in between,
    // so a sound that is short cannot have ended before it is counted.
    const Audio::EventReference picked = Audio::EventReference::Parse("MazeAbilityPicked");
    EXPECT_EQ(Audio::CountPlaying(picked), 0) << "the pick sounded before a card was taken";
    TapText("Take");
    EXPECT_EQ(Audio::CountPlaying(picked), 1) << "taking a card does not sound";
    StepFrames(5);
    EXPECT_EQ(Screen(), ScreenType::None);
    ASSERT_EQ(Abilities().CurrentAbilities.size(), taken + 1);
}

void MazeRoad::ClearTheArenaAndTakeACard() {
    ClearTheArena();
    TakeTheFirstCard();
}

// An ability only names its modifiers, and each modifier lists the parameters it changes, so two
// registries are read in turn. A type appears once for each modifier entry that changes it and may
// repeat; the caller keys a map by it, which folds the repeats.
std::vector<Rules::UnitParameterType> MazeRoad::ParametersOf(Core::MazeAbilityId ability) {
    std::vector<Rules::UnitParameterType> changed;
    const auto abilities = Testing::BuiltRegistry<Rules::MazeAbilityRegistry>();
    const auto modifiers = Testing::BuiltRegistry<Rules::MazeAbilityParameterRegistry>();
    for (const Core::MazeAbilityModifierId modifier : abilities->Get(ability).Modifiers) {
        for (const Rules::MazeParameterModifier& parameter : modifiers->Get(modifier).Parameters) {
            changed.push_back(parameter.UnitParameterType);
        }
    }
    return changed;
}

// A parameter the unit does not have gives NaN instead of an ordinary number such as 0. Ordered
// comparisons with NaN are false, so a wait for the value to fall below a limit goes on, and a
// check for nearness fails.
float MazeRoad::PlayerParameter(Rules::UnitParameterType type) {
    const Battle::ParameterReflection* parameter = World().Find(PlayerUnit(), Battle::KeyOf(type));
    return parameter ? parameter->FullValue : std::numeric_limits<float>::quiet_NaN();
}

// Exactly one icon for the wanted state must be shown and none for the opposite one, so a mark
// that was added twice, or not taken away when the way opened, is noticed.
void MazeRoad::ExpectTheWayOnMarked(bool isOpen) {
    const Core::MinimapIconId mark = Core::IdOf<Core::MinimapIconId>(isOpen ? "gate" : "gate_locked");
    const Core::MinimapIconId other = Core::IdOf<Core::MinimapIconId>(isOpen ? "gate_locked" : "gate");
    std::vector<Core::MinimapIconId> shown;
    const Ref<Client::Minimap::ActiveMinimapIconsState> icons =
        Store()->Get<Client::Minimap::ActiveMinimapIconsState>();
    ASSERT_TRUE(icons) << "no minimap";
    for (const auto& [target, config] : icons->Icons) {
        // The state may list icons whose target is gone or inactive. Those are left out, as they
        // say nothing about where the player can go now.
        if (target && target->Owner().IsActiveInHierarchy()) {
            shown.push_back(config.IconId);
        }
    }
    EXPECT_EQ(std::ranges::count(shown, mark), 1)
        << "the minimap does not mark the way on as " << (isOpen ? "open" : "shut");
    EXPECT_EQ(std::ranges::count(shown, other), 0) << "the minimap marks the way on both open and shut";
    LookAtBothSizes(isOpen ? "road_maze_way_on_open" : "road_maze_way_on_shut");
}

// To be called while an arena or a card of the stage is still outstanding. It walks up to the
// arch, expects the shut mark, tries the button if there is one, and then makes sure that the
// stage has not changed.
void MazeRoad::FindTheWayOnShut() {
    const std::string stage = Scenes::Active().Name();
    const Vector3 arch = PositionOf<Client::Maze::MazeFloorTransitionController>();
    const Vector3 from = PlayerPosition();
    const Vector3 toward{arch.x - from.x, 0, arch.z - from.z};
    // Scaling the way to the arch by (length - 1.6) / length stops the player 1.6 short of it:
    // from 10 away the walk is 8.4 long. The player must not stand exactly on the arch, where the
    // length to divide by is 0.
    WalkTo(from + toward * ((glm::length(toward) - 1.6f) / glm::length(toward)), 10);
    StepSeconds(1);
    ExpectTheWayOnMarked(false);
    const Handle<SceneObject> interact =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Interaction/View");
    // A hidden button is accepted as well, since then there is nothing to use. When it is shown,
    // it is held for as long as UseWhatStandsAt holds it at an open way, so the press is a full
    // try and not a brief touch.
    if (interact->IsActiveInHierarchy()) {
        Testing::Player::Press(*interact);
        StepSeconds(3);
        Testing::Player::Release();
        constexpr std::string_view shut = "Clear the arenas and choose your abilities first";
        const std::vector<std::string> told = Popups();
        // The refusal may be an ordinary text on the screen or may have come as a popup, and
        // either is enough.
        EXPECT_TRUE(Testing::Player::FindText(shut) || std::ranges::find(told, shut) != told.end())
            << "the way on does not say that it is shut";
    }
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), stage) << "the way on was open before the stage was cleared";
}

namespace {

// The horizontal extent of the characters a text draws, in screen units.
std::pair<float, float> DrawnExtent(const SceneObject& object) {
    auto& text = *object.GetComponent<Canvas::Text>();
    const auto& rect = *object.GetComponent<Canvas::RectTransform>();
    // The two ends start inverted, so that the first drawn character sets both. A text that draws
    // nothing keeps them so, with left above right. For the right end lowest() is needed, because
    // min() of a float is the smallest positive value.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (int i = 0; i < static_cast<int>(text.GetText().size()); ++i) {
        const Rect box = text.CharacterBox(i);
        if (box.Width <= 0) {
            continue;
        }
        left = std::min(left, rect.LocalToScreen({box.X, box.Y}).x);
        right = std::max(right, rect.LocalToScreen({box.X + box.Width, box.Y}).x);
    }
    return {left, right};
}

} // namespace

// In each visible row the edges must run in order: the row's left, the name's start, the name's
// end, the value's start, the value's end, the row's right. The drawn characters are measured and
// not the text boxes, which may be wider than their words. The width only labels the messages; the
// caller sets the screen's size beforehand.
void MazeRoad::ExpectEveryParameterToKeepClearOfItsName(std::string_view width) {
    int rows = 0;
    const SceneObject& window =
        Scenes::FindComponent<Client::UnitParameters::UnitParametersNotificationRootUIComponent>()->Owner();
    for (const auto& row : window.GetComponentsInChildren<Client::UnitParameters::UnitParameterInfoUIComponent>()) {
        if (!row->Owner().IsActiveInHierarchy()) {
            continue;
        }
        ++rows;
        const SceneObject& value = *row->Owner().FindChild("Value");
        const auto [nameLeft, nameRight] = DrawnExtent(*row->Owner().FindChild("Label"));
        const auto [valueLeft, valueRight] = DrawnExtent(value);
        const Rect shown = Testing::Player::ScreenRectOf(row->Owner());
        const std::string& text = value.GetComponent<Canvas::Text>()->GetText();
        EXPECT_GT(valueLeft, nameRight) << width << ": " << text << " runs over its parameter's name";
        EXPECT_LE(valueRight, shown.Max().x) << width << ": " << text << " runs out of its row";
        EXPECT_GE(nameLeft, shown.Min().x) << width;
    }
    // Without a count of rows, a window that is empty or has all its rows hidden would pass every
    // check above.
    EXPECT_GT(rows, 10) << width << ": the window shows no parameters";
}

// The thorough counterpart of TakeTheFirstCard: before it takes the first card, it checks what the
// card tells, opens the parameters over the cards at two screen widths, and tries the controls
// that lie beneath. It then compares the player's parameters before and after the card.
void MazeRoad::LookAtTheCardsAndTakeTheFirst() {
    StepWithBackendUntil([] { return Screen() == ScreenType::MazeSelectAbility; });
    ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the arena";
    StepSeconds(2.5);
    const Handle<SceneObject> first =
        Scenes::FindComponent<Client::Maze::MazeSelectAbilityRootUIComponent>()->Owner().FindChild("View/Cards/Card1");
    ASSERT_TRUE(first);
    int deltas = 0;
    for (const Ref<SceneObject>& delta : first->FindChild("Deltas")->Children()) {
        if (delta->IsActiveInHierarchy()) {
            EXPECT_FALSE(delta->FindChild("Value")->GetComponent<Canvas::Text>()->GetText().empty())
                << "a card names a parameter and shows no value";
            ++deltas;
        }
    }
    EXPECT_GT(deltas, 0) << "the card does not tell what its ability makes of the parameters";

    TapText("Parameters");
    StepFrames(10);
    EXPECT_EQ(Notification(), NotificationType::PlayerInfo) << "the parameters did not open over the cards";
    Testing::Picture::Take("road_maze_cards_parameters");
    ExpectEveryParameterToKeepClearOfItsName("1920");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_maze_cards_parameters_wide");
    ExpectEveryParameterToKeepClearOfItsName("2400");
    // The size goes back before the window is closed, and a few frames pass so that the layout
    // follows; later taps and measurements in this method count on the 1920 screen.
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Tap(*Scenes::FindComponent<Client::UnitParameters::UnitParametersNotificationRootUIComponent>()->Owner().FindChild(
        "View/Panel/Close"));
    StepFrames(10);
    EXPECT_EQ(Notification(), NotificationType::None);
    ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "the cards went with the parameters";

    const std::string stage = Scenes::Active().Name();
    // The stage and the player's place are noted before the controls are pressed. Input that got
    // through the cards would show as a change in one of them.
    const Vector3 standing = PlayerPosition();
    const Handle<SceneObject> interact =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Interaction");
    const Handle<SceneObject> stick =
        Handle<SceneObject>(&CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>()->Owner());
    const SceneObject& cards = Scenes::FindComponent<Client::Maze::MazeSelectAbilityRootUIComponent>()->Owner();
    for (const Handle<SceneObject>& control : {interact, stick}) {
        const Rect area = Testing::Player::ScreenRectOf(*control);
        const Vector2 centre(area.X + area.Width / 2, area.Y + area.Height / 2);
        const Handle<SceneObject> hit = Canvas::Pointers::FrontmostAt(centre);
        EXPECT_TRUE(hit && hit->IsWithin(cards)) << control->Name() << " is not under the cards";
        Testing::Player::Press(centre);
        // The press is dragged upwards and held for a second, which would walk the player off if
        // the stick received it, while on the interact button it is a long press.
        Testing::Player::Move(centre + Vector2{0, 120}, 30);
        StepSeconds(1);
        Testing::Player::Release();
    }
    EXPECT_EQ(Screen(), ScreenType::MazeSelectAbility);
    EXPECT_EQ(Scenes::Active().Name(), stage) << "the way on was taken while the cards were open";
    EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.3f) << "the player walked off while the cards were open";

    const std::size_t taken = Abilities().CurrentAbilities.size();
    // The values have to be read before Take is tapped. The first rolled ability is the one that
    // the first card deals, and its parameter types serve as keys, so a type listed twice is
    // compared once.
    std::map<Rules::UnitParameterType, float> before;
    for (const Rules::UnitParameterType type : ParametersOf(Abilities().RolledAbilities[0])) {
        before[type] = PlayerParameter(type);
    }
    ASSERT_FALSE(before.empty()) << "the first card's ability changes nothing";
    Tap(*first->FindChild("Take"));
    StepSeconds(1);
    EXPECT_EQ(Screen(), ScreenType::None);
    ASSERT_EQ(Abilities().CurrentAbilities.size(), taken + 1);
    for (const auto& [type, value] : before) {
        EXPECT_NE(PlayerParameter(type), value)
            << "the card's parameter " << static_cast<int>(type) << " did not change";
    }
}

// Goes sideways to the opening's x first and then straight along z, so that the player doesn't cut
// the corner into the sides of the opening. With the way at (0, 0, -1) and 2.5 beyond, a player at
// (3, 0, -8) walks to (0, 0, -8) and then to (0, 0, 1.5).
void MazeRoad::WalkThrough(const Vector3& way, float beyond) {
    const Vector3 from = PlayerPosition();
    WalkTo({way.x, 0, from.z}, 6);
    WalkTo({way.x, 0, way.z + beyond}, 8);
}

// The target is recognised by its place, since callers know where a thing stands and not which
// entity it is. Height is ignored and half a metre is allowed. No target, or one without a
// transform, counts as not aimed.
bool MazeRoad::IsAimedAt(const Vector3& at) {
    const auto& target = World().Get<Battle::InteractTarget>(PlayerUnit());
    if (!target.HasTarget || !World().Has<Ecs::LocalTransform>(target.Value)) {
        return false;
    }
    const Vector3 aimed = World().Get<Ecs::LocalTransform>(target.Value).Position;
    return glm::length(Vector2(aimed.x - at.x, aimed.z - at.z)) < 0.5f;
}

namespace {

float FlatDistance(const Vector3& from, const Vector3& to) {
    return glm::length(Vector2(to.x - from.x, to.z - from.z));
}

// What else the interact button could use near the object: the remains of foes that fell by it, and the like.
std::vector<Vector3> OthersToUseNear(const Vector3& at) {
    std::vector<Vector3> others;
    for (const auto [object, active, transform] :
         Ecs::Query<Battle::InteractableObject, Battle::IsActive, Ecs::LocalTransform,
                    Ecs::Without<Battle::InteractionBlocked>>(Testing::TutorialClient::World())) {
        const float distance = FlatDistance(transform.Position, at);
        // Anything closer than half a metre is taken for the object itself, the same limit that
        // IsAimedAt uses, and must not count as its own rival. From five metres on, a thing is too
        // far off to matter for the choice of a spot.
        if (active.Value && distance >= 0.5f && distance < 5) {
            others.push_back(transform.Position);
        }
    }
    return others;
}

// What the button would use, as a player who sees its ring tells it: the kind, the place, and whether it can be used.
std::string Described(Ecs::World& world, Ecs::Entity object) {
    const Vector3 place = world.Get<Ecs::LocalTransform>(object).Position;
    // The kinds by their numbers (model/battle/interactable_object_type.h).
    std::string described =
        fmt::format("a thing of kind {0} at ({1}, {2})",
                    static_cast<int>(world.Get<Battle::InteractableObject>(object).Type), place.x, place.z);
    if (const auto* stage = world.Find<Battle::InteractableObjectStage>(object)) {
        described += fmt::format(", stage {0}", static_cast<int>(stage->Stage));
    }
    if (const auto* active = world.Find<Battle::IsActive>(object); active && !active->Value) {
        described += ", inactive";
    }
    if (world.Has<Battle::InteractionBlocked>(object) && world.IsEnabled<Battle::InteractionBlocked>(object)) {
        described += ", blocked";
    }
    return described;
}

// The button's target, and everything that can be used within a few metres of the object, itself included.
std::string WhatIsAimedAtNear(const Vector3& at) {
    // Inactive and blocked things are listed too, unlike in OthersToUseNear, because they can
    // explain in a failure's message why the button did not aim at the object.
    Ecs::World& world = Testing::TutorialClient::World();
    const auto& target = world.Get<Battle::InteractTarget>(Testing::TutorialClient::PlayerUnit());
    std::string told = target.HasTarget && world.Has<Battle::InteractableObject>(target.Value)
                           ? fmt::format("it aims at {0}", Described(world, target.Value))
                           : std::string("it aims at nothing");
    for (const auto [object, transform] :
         Ecs::Query<Ecs::Entity, Ecs::LocalTransform, Ecs::With<Battle::InteractableObject>>(world)) {
        if (FlatDistance(transform.Position, at) < 5) {
            told += fmt::format("; near it, {0}", Described(world, object));
        }
    }
    return told;
}

// The spots round the object on the player's side, one by one: each time the one not stood on yet where the object is
// nearest compared with everything else that can be used, as those lie now. The remains of the foes that fall as the
// player walks up come after the first look round.
class SpotsRound {
public:
    // Lays sixteen spots 22.5 degrees apart on a ring of 1.2 round the object and keeps those on
    // the half that faces the player. Each call of Next takes one away, so a search over them
    // always comes to an end.
    SpotsRound(const Vector3& at, const Vector3& from) : at(at) {
        for (int step = 0; step < Count; ++step) {
            const float angle = 2 * glm::pi<float>() * static_cast<float>(step) / Count;
            const Vector3 spot = at + Vector3{std::cos(angle), 0, std::sin(angle)} * Radius;
            // The dot product is negative for spots behind the object as seen from the player, and
            // those are dropped, so the player is not sent round to its far side.
            if (glm::dot(spot - at, Vector3{from.x - at.x, 0, from.z - at.z}) >= 0) {
                left.push_back(spot);
            }
        }
    }

    std::optional<Vector3> Next() {
        if (left.empty()) {
            return std::nullopt;
        }
        // The rivals are looked up again on each call, because the ranking must follow what lies
        // there now and not what lay there when the ring was made.
        const std::vector<Vector3> others = OthersToUseNear(at);
        const auto margin = [&](const Vector3& spot) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vector3& other : others) {
                // Every spot is Radius away from the object, so this is how much farther the
                // nearest rival is than the object. A rival 2.0 from the spot gives 0.8, and the
                // object is nearer; one at 0.7 gives -0.5, and the rival is nearer. With no rivals
                // all spots tie at the largest float, and the first is taken.
                nearest = std::min(nearest, FlatDistance(spot, other) - Radius);
            }
            return nearest;
        };
        const auto best = std::ranges::max_element(left, {}, margin);
        // The spot is copied out before the erase, which invalidates the iterator that points at
        // it.
        Vector3 spot = *best;
        left.erase(best);
        return spot;
    }

private:
    static constexpr int Count = 16;
    static constexpr float Radius = 1.2f;

    Vector3 at;
    std::vector<Vector3> left;
};

} // namespace

// Walks up to the object, steps round it until the interact button aims at it, and then holds the
// button for up to three seconds. The optional condition ends the hold early; without one it lasts
// the full time. The player must not already stand exactly on the object, as the approach divides
// by the distance to it.
void MazeRoad::UseWhatStandsAt(const Vector3& at, const std::function<bool()>& done) {
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const Handle<SceneObject> interact = hud->Owner().FindChild("Root/Interaction/View");
    const auto standAt = [&](const Vector3& spot) {
        WalkTo(spot, 10);
        // The button comes on once what stands in reach is known, which online comes from the room: a spot where it
        // stays off is one where nothing is in reach, and the next spot is tried.
        const double end = Clock::PreciseTime() + 5;
        while (!interact->IsActiveInHierarchy() && Clock::PreciseTime() < end) {
            StepFrame();
        }
    };
    const Vector3 from = PlayerPosition();
    const Vector3 toward{at.x - from.x, 0, at.z - from.z};
    standAt(from + toward * ((glm::length(toward) - 1.6f) / glm::length(toward)));
    // The button uses whatever is nearest, such as the remains of a foe that fell by the object: a big object, whose
    // middle the player cannot come close to, gives way to remains that lie by its side. A player who sees the target's
    // ring on the wrong thing steps round the object until the ring is on it.
    SpotsRound spots(at, from);
    // The aim is tested first, so no spot is used up when the first approach was good enough. The
    // loop ends when the aim is right or the spots run out, and the assertion after it tells the
    // two apart.
    for (std::optional<Vector3> spot; !IsAimedAt(at) && (spot = spots.Next());) {
        standAt(*spot);
    }
    ASSERT_TRUE(IsAimedAt(at)) << "the interact button aims at something else in " << Scenes::Active().Name()
                               << fmt::format(", the player at ({0}, {1}): {2}", PlayerPosition().x, PlayerPosition().z,
                                              WhatIsAimedAtNear(at));
    Testing::Player::Press(*interact);
    const double end = Clock::PreciseTime() + 3;
    // An empty std::function throws when called, so it is tested before it is asked.
    while (Clock::PreciseTime() < end && !(done && done())) {
        StepFrame();
    }
    Testing::Player::Release();
}

// Measures the maze panel against the stick, the interact button and the quests at two screen
// widths, then makes sure that the clock and the ability row fade over a foe. It leaves the screen
// at 1920 by 1080.
void MazeRoad::ExpectThePanelClearOfTheControls() {
    const Handle<SceneObject> panel =
        Scenes::FindComponent<Client::Maze::MazeRootUIComponent>()->Owner().FindChild("View");
    const Handle<SceneObject> root =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    std::vector<Ref<SceneObject>> others = {
        Ref<SceneObject>(&CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>()->Owner()),
        Ref<SceneObject>(&*root->FindChild("Interaction"))};
    const SceneObject& quests =
        *Scenes::FindComponent<Client::Quests::TutorialQuestTrackingRootUIComponent>(true)->Owner().Parent();
    others.insert(others.end(), quests.Children().begin(), quests.Children().end());
    for (const auto& [width, name] : {std::pair{1920, "road_maze_hud_16x9"}, std::pair{2400, "road_maze_hud_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(Testing::Player::FindCoverings(panel->Children(), others), testing::IsEmpty()) << width << "x1080";
        Testing::Picture::Take(name);
    }
    // A foe at the top left stands under the clock or the row, as under the quests: each turns see-through over it.
    for (const std::string_view part : {"Timer", "Abilities"}) {
        const Handle<SceneObject> shown = panel->FindChild(part);
        const Handle<UI::SeeThroughOverTarget> seeThrough = shown->GetComponent<UI::SeeThroughOverTarget>();
        ASSERT_TRUE(seeThrough) << part << " stays whole over a foe";
        // One point in the middle of the part stands in for a foe there. The second call passes no
        // points at all, which must bring the part back to exactly full alpha and also leaves it
        // whole for whatever comes next.
        const Vector2 under[] = {Canvas::ShownBoxOnScreen(std::array{shown}).Center()};
        UI::SeeThroughOverTarget::Follow(under, 1);
        EXPECT_LT(seeThrough->Alpha(), 0.5f) << part;
        UI::SeeThroughOverTarget::Follow({}, 1);
        EXPECT_EQ(seeThrough->Alpha(), 1.0f) << part << " stays see-through with nothing under it";
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

bool MazeRoad::DrawsOver(const SceneObject& piece, const Rect& area) {
    for (const Handle<Canvas::Graphic>& graphic : piece.GetComponentsInChildren<Canvas::Graphic>()) {
        // What can be seen is the product of the graphic's colour, its current tint and the canvas
        // groups above it, so a zero in any one of them hides it. Such a graphic covers nothing
        // and is skipped.
        const float alpha =
            graphic->GetColor().a * graphic->CurrentTint().a * Canvas::CanvasGroup::TotalAt(&graphic->Owner()).Alpha;
        if (!graphic->IsSwitchedOn() || !graphic->Owner().IsActiveInHierarchy() || alpha <= 0) {
            continue;
        }
        const Rect box = Testing::Player::ScreenRectOf(graphic->Owner());
        // A graphic that spans much of the screen is a backdrop or a flash, not a piece that stands in the way.
        if (box.Size().x * box.Size().y < static_cast<float>(Render::Screen::Width() * Render::Screen::Height()) / 4 &&
            box.Overlaps(area)) {
            return true;
        }
    }
    return false;
}

// Puts the player on four spots, projects the altar onto the screen at two widths, and expects no
// piece of the HUD to draw over it. The player's place and the screen's size are put back at the
// end, so the walk to the altar can follow.
void MazeRoad::ExpectTheAltarClearOfTheHud() {
    const Vector3 altar = PositionOf<Client::Maze::MazeAltarIdProvider>();
    const Handle<SceneObject> panel =
        Scenes::FindComponent<Client::Maze::MazeRootUIComponent>()->Owner().FindChild("View");
    const Handle<SceneObject> root =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    const SceneObject& quests =
        *Scenes::FindComponent<Client::Quests::TutorialQuestTrackingRootUIComponent>(true)->Owner().Parent();
    // Each piece of the HUD on its own: the containers that stretch over the screen hold them and show nothing.
    std::vector<Ref<SceneObject>> pieces;
    for (const SceneObject* holder :
         std::initializer_list<const SceneObject*>{&*panel, &*root, &*root->FindChild("Buttons"), &quests}) {
        pieces.insert(pieces.end(), holder->Children().begin(), holder->Children().end());
    }
    const Vector3 stood = PlayerPosition();
    // Where the choir's foes stand, and so where the player stands as its last foe falls.
    for (const Vector3& spot : {Vector3{-1, 0, 5}, Vector3{1, 0, 5}, Vector3{-1, 0, 3}, Vector3{1, 0, 3}}) {
        PutThePlayerAt(spot);
        StepSeconds(1);
        for (const auto& [width, name] :
             {std::pair{1920, "road_maze_altar_16x9"}, std::pair{2400, "road_maze_altar_20x9"}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            // The box round the altar's stone and the shard over it.
            Vector2 lowest(std::numeric_limits<float>::max());
            Vector2 highest(std::numeric_limits<float>::lowest());
            for (const float x : {-0.9f, 0.9f}) {
                for (const float y : {0.0f, 1.8f}) {
                    for (const float z : {-0.9f, 0.9f}) {
                        // The eight corners of the box are projected one by one, and the smallest
                        // and largest coordinates bound it on the screen. Two opposite corners
                        // would not do, because in a tilted or perspective view other corners can
                        // lie farther out.
                        const Vector2 shown(Render::Camera::Main()->WorldToScreen(altar + Vector3{x, y, z}));
                        lowest = glm::min(lowest, shown);
                        highest = glm::max(highest, shown);
                    }
                }
            }
            const Rect shown = Rect::FromCorners(lowest, highest);
            EXPECT_LT(shown.Min().y, 1080.0f) << "the altar is out of sight from (" << spot.x << ", " << spot.z << ")";
            for (const Ref<SceneObject>& part : pieces) {
                // The Buttons container is itself a child of the root and so is in the list, but
                // its children are listed too. It is skipped here so that each button is judged,
                // and named in a failure, on its own.
                if (part->IsActiveInHierarchy() && &*part != &*root->FindChild("Buttons")) {
                    EXPECT_FALSE(DrawsOver(*part, shown)) << part->Path() << " covers the altar at " << width
                                                          << "x1080 from (" << spot.x << ", " << spot.z << ")";
                }
            }
            // Only the spot at (1, 0, 5) meets this, so one picture is taken for each width and
            // not overwritten by the other spots.
            if (spot.x > 0 && spot.z > 4) {
                Testing::Picture::Take(name);
            }
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
    PutThePlayerAt(stood);
    StepSeconds(1);
}

// Waits for the HUD's map to show the stage's own picture, then checks that the part shown has
// some area and lies inside that picture.
void MazeRoad::ExpectTheMinimapShowsTheGroundOf(std::string_view stage) {
    const auto terrain = Scenes::FindComponent<Client::Minimap::MinimapTerrainUIComponent>();
    ASSERT_TRUE(terrain) << "no map in the HUD on " << stage;
    const Handle<Canvas::RawImage> image =
        terrain->Owner().FindChild("Viewport/Map/Picture")->GetComponent<Canvas::RawImage>();
    const Ref<Render::Sprite> picture =
        Content::Load<Render::Sprite>(AssetReference::Parse(fmt::format("locations/{}_minimap", stage)));
    ASSERT_TRUE(image && picture);
    StepUntil([&] { return image->GetTexture() == picture->Texture; }, 60);
    ASSERT_TRUE(image->IsEnabled() && image->Owner().IsActiveInHierarchy()) << "the map shows no picture on " << stage;
    ASSERT_EQ(image->GetTexture(), picture->Texture) << "the map does not show the picture of " << stage;
    // The bounds are the sprite's own Uv and not 0 to 1, since a sprite may fill just a part of
    // its texture. The small slack on each side is for float rounding.
    const Rect& whole = picture->Uv;
    const Rect& shown = image->Uv();
    EXPECT_GT(shown.Width * shown.Height, 0) << "the map shows none of the ground of " << stage;
    EXPECT_GE(shown.X, whole.X - 1e-5f) << stage;
    EXPECT_GE(shown.Y, whole.Y - 1e-5f) << stage;
    EXPECT_LE(shown.Max().x, whole.Max().x + 1e-5f) << "the map reaches past the picture of " << stage;
    EXPECT_LE(shown.Max().y, whole.Max().y + 1e-5f) << "the map reaches past the picture of " << stage;
}

// The stage must be cleared and its cards taken, as the arch does nothing before that. The button
// is held at the arch, the next scene is awaited, and only after the arrival is the list of
// waiting controllers compared, and then in solo play alone.
void MazeRoad::GoOnToTheNextStage(std::string_view next, Online online) {
    const Vector3 arch = PositionOf<Client::Maze::MazeFloorTransitionController>();
    UseWhatStandsAt(arch);
    StepWithBackendUntil([&] { return Scenes::Active().Name() == next; });
    ASSERT_EQ(Scenes::Active().Name(), next) << "the way on did not lead to the next stage";
    ArriveInTheLocation();
    std::set<std::string> waits = MazeStageWaits();
    // The last stage ends at its altar, and has no way on.
    if (next == "maze_sanctum") {
        waits.insert("LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)");
    }
    if (online == Online::No) {
        ExpectOnlyWhatIsOffInSoloPlayWaits(waits);
    }
}

void MazeRoad::LeaveTheResultForTheMap() {
    StepWithBackendUntil([] { return Notification() == NotificationType::MazeResult; });
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "the floor's end shows no result";
    StepSeconds(6);
    TapText("To the map");
    WaitForTheMap();
}

// The answer is -1 when there is nothing to read: no result window, a hidden or missing text, or
// one without digits. All digits of the text are joined and everything else is dropped, so
// "+1,250" gives 1250 but "3/5" would give 35; the path should lead to a text with a single
// number.
int MazeRoad::ShownNumber(std::string_view path) {
    const Handle<Client::Maze::MazeResultNotificationRootUIComponent> result =
        Scenes::FindComponent<Client::Maze::MazeResultNotificationRootUIComponent>();
    const Handle<SceneObject> text = result ? result->Owner().FindChild(path) : nullptr;
    if (!text || !text->IsActiveInHierarchy()) {
        return -1;
    }
    std::string digits;
    for (const char shown : text->GetComponent<Canvas::Text>()->GetText()) {
        if (shown >= '0' && shown <= '9') {
            digits += shown;
        }
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

// Reads every path once a frame for the whole time given and notes a number only when it differs
// from the last one noted, so 0, 0, 4, 4, 9 becomes {0, 4, 9}. The lists come back in the order of
// the paths, and one stays empty if its text never showed a number.
std::vector<std::vector<int>> MazeRoad::WatchTheCounts(std::initializer_list<std::string_view> paths, double seconds) {
    std::vector<std::vector<int>> seen(paths.size());
    const double end = Clock::PreciseTime() + seconds;
    while (Clock::PreciseTime() < end) {
        std::size_t index = 0;
        for (const std::string_view path : paths) {
            const int shown = ShownNumber(path);
            std::vector<int>& values = seen[index++];
            if (shown >= 0 && (values.empty() || values.back() != shown)) {
                values.push_back(shown);
            }
        }
        StepFrame();
    }
    return seen;
}

// Numbers shown before the lowest one are forgiven, as a text may show something else before its
// count begins. From the lowest on, the numbers must not fall and must stop at the wanted one. For
// 30, the list {30, 0, 12, 30} passes.
testing::AssertionResult MazeRoad::CountedUpTo(const std::vector<int>& values, int last) {
    if (values.empty() || values.back() != last) {
        return testing::AssertionFailure() << "it did not stop at " << last << ": " << testing::PrintToString(values);
    }
    const auto lowest = std::ranges::min_element(values);
    if (!std::ranges::is_sorted(lowest, values.end())) {
        return testing::AssertionFailure() << "it went down: " << testing::PrintToString(values);
    }
    // At least three numbers are needed, starting at half the goal or lower, to call it counting.
    // For 30, the list {0, 30} is a jump and fails, and so does {20, 25, 30}, since 20 is above
    // 15.
    if (std::distance(lowest, values.end()) < 3 || *lowest > last / 2) {
        return testing::AssertionFailure() << "it did not count up: " << testing::PrintToString(values);
    }
    return testing::AssertionSuccess();
}

void MazeRoad::ExpectThePullOfTheFirstFloor() {
    // The warden starts at 1.01 attack speed, 1.05 damage resistance and 1 for cooldowns; the first floor's pull takes
    // five hundredths off each. Over the relay the pull comes with the location's effects, a moment after the floor.
    const auto pulled = [] { return PlayerParameter(Rules::UnitParameterType::COOLDOWN_MULTIPLIER) < 0.99f; };
    for (int step = 0; step < 20 && !pulled(); ++step) {
        StepSeconds(0.25);
    }
    EXPECT_NEAR(PlayerParameter(Rules::UnitParameterType::ATTACK_SPEED), 0.96f, 1e-4f) << "attacks are not slowed";
    EXPECT_NEAR(PlayerParameter(Rules::UnitParameterType::COOLDOWN_MULTIPLIER), 0.95f, 1e-4f)
        << "skills are not slowed";
    EXPECT_NEAR(PlayerParameter(Rules::UnitParameterType::DAMAGE_RESIST), 1.0f, 1e-4f)
        << "the floor lets no more damage through";
}

// Plays all three stages and takes five cards: two on the stair, two in the vault and one in the
// sanctum, whose last arena deals none. The first flag adds the slow looks at the map, the cards
// and the HUD, so a repeated climb can skip them. It ends with the floor's result being opened,
// from where LeaveTheResultForTheMap can go on.
void MazeRoad::ClimbTheFirstFloor(bool first, Online online) {
    EnterTheSelectedFloor();
    StepSeconds(1);
    const int startTime = Seconds(ShownFloorTime());
    EXPECT_LE(startTime, 8 * 60) << "the first floors have eight minutes";
    ExpectThePullOfTheFirstFloor();
    if (first) {
        ExpectTheMinimapShowsTheGroundOf("maze_stair");
        Testing::Picture::Take("road_maze_stair");
    }

    // The stair: its dead, then the cultists behind the gate.
    ClearTheArenaAndTakeACard();
    EXPECT_TRUE(Testing::Player::FindText("1/5"));
    WalkThrough({0, 0, -1}, 2.5f);
    if (first) {
        // This has to come between the stair's two arenas, because after the second one and its
        // card the way on is open.
        FindTheWayOnShut();
    }
    ClearTheArena();
    if (first) {
        LookAtTheCardsAndTakeTheFirst();
        StepSeconds(1);
        ExpectTheWayOnMarked(true);
    } else {
        TakeTheFirstCard();
    }
    // Read after the cards and just before the way on is used, so that only the passage itself
    // lies between the two clock readings. From 400 on the stair, the vault may show 371 to 400:
    // more means a clock that began again, less means time lost on the way.
    const int stairTime = Seconds(ShownFloorTime());
    GoOnToTheNextStage("maze_vault", online);
    const int vaultTime = Seconds(ShownFloorTime());
    EXPECT_LE(vaultTime, stairTime) << "the floor's clock began again on the second stage";
    EXPECT_GT(vaultTime, stairTime - 30);
    EXPECT_TRUE(Testing::Player::FindText("2/5")) << "the abilities taken were lost on the way on";

    // The vault: the wolves of its hall, the dead above them, and the door to the antechamber that both open.
    ClearTheArenaAndTakeACard();
    WalkThrough({0, 0, -2}, 2.5f);
    ClearTheArenaAndTakeACard();
    if (first) {
        ExpectTheMinimapShowsTheGroundOf("maze_vault");
        Testing::Picture::Take("road_maze_vault");
    }
    // Ends 1.5 beyond the door, so a player who was held up by it is still at a lower z, which the
    // next check notices.
    WalkThrough(PositionOf<Client::Maze::MazePartDoorController>(), 1.5f);
    EXPECT_GT(PlayerPosition().z, PositionOf<Client::Maze::MazePartDoorController>().z)
        << "the door the arenas opened did not let the player through";
    GoOnToTheNextStage("maze_sanctum", online);

    // The sanctum: the nave, the fifth card, and the choir in its two waves; then the altar ends the floor.
    ClearTheArenaAndTakeACard();
    EXPECT_TRUE(Testing::Player::FindText("5/5"));
    WalkThrough({0, 0, -1}, 2.5f);
    ClearTheArena();
    // Cards that were dealt by mistake would need a moment to open, so some time passes before
    // their absence is checked.
    StepSeconds(1.5);
    EXPECT_NE(Screen(), ScreenType::MazeSelectAbility) << "the last arena of the floor dealt cards";
    EXPECT_EQ(Abilities().CurrentAbilities.size(), 5u);
    if (first) {
        ExpectTheMinimapShowsTheGroundOf("maze_sanctum");
        // These looks come before the altar is used, since using it ends the floor and opens the
        // result.
        ExpectTheAltarClearOfTheHud();
    }
    // The hold stops as soon as the result is open, so the press does not go on over the new
    // window.
    UseWhatStandsAt(PositionOf<Client::Maze::MazeAltarIdProvider>(),
                    [] { return Notification() == NotificationType::MazeResult; });
}
int MazeRoad::ItemsBesidesGold() {
    // Gold is taken out of the total so that a reward in gold alone leaves this number as it was:
    // 40 owned with 35 of them gold gives 5.
    return static_cast<int>(OwnedItems()) - Owned("gold");
}

NotificationType MazeRoad::Notification() {
    return Store()->Get<Model::NotificationState>()->ActiveNotification;
}

const Model::MazeAbilityState& MazeRoad::Abilities() {
    // The reference leads into the store's own state, so it is asked for anew at each use. A
    // caller that wants to compare copies the value out, such as the number of abilities, before
    // it acts.
    return *Store()->Get<Model::MazeAbilityState>();
}

const State::MazeProgressState& MazeRoad::Progress() {
    return *Store()->Get<State::MazeProgressState>();
}

} // namespace Orvane::App
