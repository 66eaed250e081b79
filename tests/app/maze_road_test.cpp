#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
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
#include "client/quests/quest_tracking_screens.h"
#include "client/unit_parameters/unit_parameters_notification.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/maze/maze_ability_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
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
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::Tap;
using Testing::Player::TapText;

// What stays off on a stage of the maze in local play besides what does so everywhere: kills give no experience, the
// relay carries neither resurrections nor the floor's result, and the stages have no exit zones, rank doors or
// mines of their own.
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

// A player of the sample game on the maze's floors, by touches: the tower opened from its node on the map, a floor
// entered, its arenas cleared, the abilities taken, and the ways on walked to and used.
struct MazeRoad : MapRoad {
    // A new warden, out of the keep and on the map, taps the tower's node.
    void OpenTheTowerFromTheMap() {
        EnterTheKeepAs("Preview1");
        FightInTheKeepAndFellItsGolem();
        LeaveTheKeepByItsPortalFor("World map", true);
        WaitForTheMap();
        OpenTheTower();
    }
    static void OpenTheTower() {
        Tap(NodeOnScreen("maze_node"));
        StepSeconds(0.7);
        ASSERT_EQ(Screen(), ScreenType::MazeFloors) << "the maze's node did not open its tower";
    }
    // The floor selected in the tower, entered for its fee, and its first stage arrived in.
    static void EnterTheSelectedFloor() {
        TapText("Enter");
        ArriveInTheLocation();
        ASSERT_EQ(Scenes::Active().Name(), "maze_stair") << "the floor did not begin on its small stage";
    }

    // The row of the tower with this number, when it is in view.
    static SceneObject& FloorRow(std::string_view number) {
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            if (text->Owner().Name() == "Number" && text->GetText() == number) {
                return *text->Owner().Parent();
            }
        }
        throw KeyNotFoundException("The tower shows no floor {0}", number);
    }
    static int ItemsBesidesGold() { return static_cast<int>(OwnedItems()) - Owned("gold"); }
    static NotificationType Notification() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static const Model::MazeAbilityState& Abilities() { return *Store()->Get<Model::MazeAbilityState>(); }
    static const State::MazeProgressState& Progress() { return *Store()->Get<State::MazeProgressState>(); }
    static int CompletedArenas() {
        const Ref<Battle::MazeFloorCurrentStageState> stage = Store()->Get<Battle::MazeFloorCurrentStageState>();
        return stage ? stage->CompletedArenasCount() : 0;
    }
    // The floor's clock on the HUD, as "07:42".
    static std::string ShownFloorTime() {
        const Handle<Client::Maze::MazeRootUIComponent> hud =
            Scenes::FindComponent<Client::Maze::MazeRootUIComponent>();
        if (!hud) {
            return {};
        }
        const Handle<SceneObject> text = hud->Owner().FindChild("View/Timer/Clock/Left/Text");
        return text && text->IsActiveInHierarchy() ? text->GetComponent<Canvas::Text>()->GetText() : std::string();
    }
    static int Seconds(std::string_view shown) {
        if (shown.size() < 5) {
            ADD_FAILURE() << "no floor time is shown: '" << shown << "'";
            return 0;
        }
        return std::stoi(std::string(shown.substr(0, 2))) * 60 + std::stoi(std::string(shown.substr(3, 2)));
    }

    // The enemy nearest ends the player with one blow, as the golem of the keep is laid low.
    static void LayThePlayerLow() {
        const std::vector<Ecs::Entity> enemies = LivingEnemies(World());
        ASSERT_FALSE(enemies.empty());
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = enemies.front()});
    }

    // The arena the player stands in, fought until the stage counts it cleared; its waves come one after another.
    static void ClearTheArena() {
        const int cleared = CompletedArenas();
        for (int fight = 0; fight < 12 && CompletedArenas() == cleared; ++fight) {
            ASSERT_FALSE(IsPlayerDead()) << "the player fell in " << Scenes::Active().Name();
            if (LivingEnemies(World()).empty()) {
                StepSeconds(0.5);
                continue;
            }
            FellTheNearestEnemy();
        }
        ASSERT_EQ(CompletedArenas(), cleared + 1) << "the arena was not cleared in " << Scenes::Active().Name();
    }
    // The three cards dealt after an arena: nothing is taken while they spin, then the first is.
    static void TakeTheFirstCard() {
        StepUntil([] { return Screen() == ScreenType::MazeSelectAbility; }, 180);
        ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the arena";
        const std::size_t taken = Abilities().CurrentAbilities.size();
        StepFrames(2);
        TapText("Take");
        StepFrames(2);
        EXPECT_EQ(Abilities().CurrentAbilities.size(), taken) << "a card was taken while the reels spun";
        StepSeconds(2.5);
        TapText("Take");
        StepFrames(5);
        EXPECT_EQ(Screen(), ScreenType::None);
        ASSERT_EQ(Abilities().CurrentAbilities.size(), taken + 1);
    }
    static void ClearTheArenaAndTakeACard() {
        ClearTheArena();
        TakeTheFirstCard();
    }

    // What the ability gives: the parameters that its modifiers change.
    static std::vector<Rules::UnitParameterType> ParametersOf(Core::MazeAbilityId ability) {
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
    // The player's parameter with all that changes it, or NaN when the player has none of the kind.
    static float PlayerParameter(Rules::UnitParameterType type) {
        const Battle::ParameterReflection* parameter = World().Find(PlayerUnit(), Battle::KeyOf(type));
        return parameter ? parameter->FullValue : std::numeric_limits<float>::quiet_NaN();
    }
    // While an arena of the stage still stands, its way on cannot be used: it offers nothing to use, or, used, says
    // what is left to do first.
    static void FindTheWayOnShut() {
        const std::string stage = Scenes::Active().Name();
        const Vector3 arch = PositionOf<Client::Maze::MazeFloorTransitionController>();
        const Vector3 from = PlayerPosition();
        const Vector3 toward{arch.x - from.x, 0, arch.z - from.z};
        WalkTo(from + toward * ((glm::length(toward) - 1.6f) / glm::length(toward)), 10);
        StepSeconds(1);
        const Handle<SceneObject> interact =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
                "Root/Interaction/View");
        if (interact->IsActiveInHierarchy()) {
            Testing::Player::Press(*interact);
            StepSeconds(3);
            Testing::Player::Release();
            constexpr std::string_view shut = "Clear the arenas and choose your abilities first";
            const std::vector<std::string> told = Popups();
            EXPECT_TRUE(Testing::Player::FindText(shut) || std::ranges::find(told, shut) != told.end())
                << "the way on does not say that it is shut";
        }
        StepSeconds(1);
        EXPECT_EQ(Scenes::Active().Name(), stage) << "the way on was open before the stage was cleared";
    }
    // The cards after an arena, looked at closely: each card tells what its ability would make of the player's
    // parameters; the player's parameters open over the cards and close back onto them; the way on stays shut while
    // the cards are open, since a finger on the stick or the interact button moves nothing; the first card taken, the
    // parameters that its ability names change.
    static void LookAtTheCardsAndTakeTheFirst() {
        StepUntil([] { return Screen() == ScreenType::MazeSelectAbility; }, 180);
        ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the arena";
        StepSeconds(2.5);
        const Handle<SceneObject> first =
            Scenes::FindComponent<Client::Maze::MazeSelectAbilityRootUIComponent>()->Owner().FindChild(
                "View/Cards/Card1");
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
        Tap(*Scenes::FindComponent<Client::UnitParameters::UnitParametersNotificationRootUIComponent>()
                 ->Owner()
                 .FindChild("View/Panel/Close"));
        StepFrames(10);
        EXPECT_EQ(Notification(), NotificationType::None);
        ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "the cards went with the parameters";

        const std::string stage = Scenes::Active().Name();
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
            Testing::Player::Move(centre + Vector2{0, 120}, 30);
            StepSeconds(1);
            Testing::Player::Release();
        }
        EXPECT_EQ(Screen(), ScreenType::MazeSelectAbility);
        EXPECT_EQ(Scenes::Active().Name(), stage) << "the way on was taken while the cards were open";
        EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.3f) << "the player walked off while the cards were open";

        const std::size_t taken = Abilities().CurrentAbilities.size();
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

    template <class T>
    static Vector3 PositionOf() {
        const Handle<T> found = Scenes::FindComponent<T>();
        if (!found) {
            throw KeyNotFoundException("Nothing of the kind looked for stands in {0}", Scenes::Active().Name());
        }
        return found->Owner().GetTransform().Position();
    }
    // Through a gate or door at this point: first up to it along the player's own line, then across.
    static void WalkThrough(const Vector3& way, float beyond) {
        const Vector3 from = PlayerPosition();
        WalkTo({way.x, 0, from.z}, 6);
        WalkTo({way.x, 0, way.z + beyond}, 8);
    }
    // Up to the object and its use by the HUD's interact button, held until the use is done.
    static void UseWhatStandsAt(const Vector3& at) {
        const Vector3 from = PlayerPosition();
        const Vector3 toward = at - from;
        const float length = glm::length(Vector3{toward.x, 0, toward.z});
        WalkTo(from + Vector3{toward.x, 0, toward.z} * ((length - 1.6f) / length), 10);
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        ASSERT_TRUE(hud);
        const Handle<SceneObject> interact = hud->Owner().FindChild("Root/Interaction/View");
        StepUntil([&] { return interact->IsActiveInHierarchy(); }, 120);
        ASSERT_TRUE(interact->IsActiveInHierarchy()) << "nothing to use is offered in " << Scenes::Active().Name();
        Testing::Player::Press(*interact);
        StepSeconds(3);
        Testing::Player::Release();
    }
    // The maze's panel, its clock and its abilities, stands clear of the stick's grab area, the interact button and
    // the quests followed, on a common screen and on a long one.
    static void ExpectThePanelClearOfTheControls() {
        const Handle<SceneObject> panel =
            Scenes::FindComponent<Client::Maze::MazeRootUIComponent>()->Owner().FindChild("View");
        const Handle<SceneObject> root =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
                "Root");
        std::vector<Ref<SceneObject>> others = {
            Ref<SceneObject>(&CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>()->Owner()),
            Ref<SceneObject>(&*root->FindChild("Interaction"))};
        const SceneObject& quests =
            *Scenes::FindComponent<Client::Quests::TutorialQuestTrackingRootUIComponent>(true)->Owner().Parent();
        others.insert(others.end(), quests.Children().begin(), quests.Children().end());
        for (const auto& [width, name] :
             {std::pair{1920, "road_maze_hud_16x9"}, std::pair{2400, "road_maze_hud_20x9"}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(Testing::Player::FindCoverings(panel->Children(), others), testing::IsEmpty())
                << width << "x1080";
            Testing::Picture::Take(name);
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
    // The way on to the next stage, once the stage is cleared and its cards are taken.
    static void GoOnToTheNextStage(std::string_view next) {
        const Vector3 arch = PositionOf<Client::Maze::MazeFloorTransitionController>();
        UseWhatStandsAt(arch);
        StepUntil([&] { return Scenes::Active().Name() == next; }, 1200);
        ASSERT_EQ(Scenes::Active().Name(), next) << "the way on did not lead to the next stage";
        ArriveInTheLocation();
        std::set<std::string> waits = MazeStageWaits();
        // The last stage ends at its altar, and has no way on.
        if (next == "maze_sanctum") {
            waits.insert("LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)");
        }
        ExpectOnlyWhatIsOffInSoloPlayWaits(waits);
    }
    // The floor's result, once its window has counted up the time and the experience, closed for the map.
    static void LeaveTheResultForTheMap() {
        StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
        ASSERT_EQ(Notification(), NotificationType::MazeResult) << "the floor's end shows no result";
        StepSeconds(6);
        TapText("To the map");
        WaitForTheMap();
    }
    // The number that the text shows, of its digits alone: "04:31" as 431, "+120" as 120; -1 while it is not seen.
    static int ShownNumber(std::string_view path) {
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
    // The values that each text takes, frame after frame, for so long: each one once, in the order they came.
    static std::vector<std::vector<int>> WatchTheCounts(std::initializer_list<std::string_view> paths, double seconds) {
        std::vector<std::vector<int>> seen(paths.size());
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            std::size_t index = 0;
            for (const std::string_view path : paths) {
                const int shown = ShownNumber(path);
                std::vector<int>& values = seen[index++];
                if (shown >= 0 && (values.empty() || values.back() != shown)) {
                    values.push_back(shown);
                }
            }
            StepFrames(1);
        }
        return seen;
    }
    // A count that stopped at its last value and never went down from its lowest on the way. How many values a frame
    // shows on the way depends on how long the frames take; the window's own test counts them.
    static testing::AssertionResult CountedUpTo(const std::vector<int>& values, int last) {
        if (values.empty() || values.back() != last) {
            return testing::AssertionFailure()
                   << "it did not stop at " << last << ": " << testing::PrintToString(values);
        }
        const auto lowest = std::ranges::min_element(values);
        if (!std::ranges::is_sorted(lowest, values.end())) {
            return testing::AssertionFailure() << "it went down: " << testing::PrintToString(values);
        }
        return testing::AssertionSuccess();
    }
};

// The warden, back on the map from the keep, taps the maze's tower: its floors open on the first, with the best times
// of the selected floor and its fee; the bonuses on the way up and at the player's floor, one picked, and back; then
// the first floor is paid for and its first stage, one of the biome's small ones, is entered.
TEST_F(MazeRoad, AWardenOpensTheMazesTowerFromItsNodeOnTheMap) {
    OpenTheTowerFromTheMap();
    EXPECT_TRUE(Testing::Player::FindText("Best times"));
    EXPECT_TRUE(Testing::Player::FindText("Enter"));
    for (const std::string_view floor : {"1", "2", "3"}) {
        EXPECT_TRUE(Testing::Player::FindText(floor)) << "floor " << floor << " is not shown";
    }
    Testing::Picture::Take("road_maze_tower");
    TapText("Bonuses");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeProgress);
    EXPECT_TRUE(Testing::Player::FindText("On the way up"));
    EXPECT_TRUE(Testing::Player::FindText("Rare abilities")) << "the rare abilities are offered from the first floor";
    TapText("Rare abilities");
    StepSeconds(0.3);
    EXPECT_FALSE(Testing::Player::FindText("Pick a bonus to read about it.")) << "the bonus picked is not told";
    Testing::Picture::Take("road_maze_bonuses");
    TapText("Floors");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);

    const int gold = Owned("gold");
    EnterTheSelectedFloor();
    EXPECT_EQ(Owned("gold"), gold - 10) << "the first floor's fee";
    // The first arena's dead rise at once; the cultists wait behind the gate of the second.
    StepSeconds(1);
    EXPECT_EQ(Standing({"skeleton"}), 2u);
    EXPECT_EQ(Standing({"cultist"}), 0u);
    ExpectOnlyWhatIsOffInSoloPlayWaits(MazeStageWaits());

    // The first arena cleared, three cards are dealt after a moment and spin; none is taken while they spin.
    const int experience = ClassExperience();
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton"}));
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton"}));
    EXPECT_EQ(ClassExperience(), experience) << "kills on a maze floor give no experience";
    StepSeconds(1.2);
    ASSERT_EQ(Screen(), ScreenType::MazeSelectAbility) << "no cards after the first arena";
    StepFrames(2);
    TapText("Take");
    StepFrames(2);
    EXPECT_EQ(Screen(), ScreenType::MazeSelectAbility) << "a card was taken while the reels spun";
    StepSeconds(2.5);
    Testing::Picture::Take("road_maze_cards");
    EXPECT_TRUE(Testing::Player::FindText("Choose an ability"));
    TapText("Take");
    StepFrames(5);
    EXPECT_EQ(Screen(), ScreenType::None);
    ASSERT_EQ(Abilities().CurrentAbilities.size(), 1u);
    EXPECT_FALSE(Abilities().CanTakeAbility);
    EXPECT_TRUE(Testing::Player::FindText("1/5")) << "the HUD does not count the ability taken";
    ExpectThePanelClearOfTheControls();
}

// The warden climbs the first floor: the stair's two arenas and their cards, the way on; the vault's two arenas and
// the door that they open, the way on; the sanctum's nave and the choir's two waves, and its altar, all under the one
// clock of the floor. The first time, the stair's second cards are looked at closely.
void ClimbTheFirstFloor(bool first) {
    MazeRoad::EnterTheSelectedFloor();
    MazeRoad::StepSeconds(1);
    const int startTime = MazeRoad::Seconds(MazeRoad::ShownFloorTime());
    EXPECT_LE(startTime, 8 * 60) << "the first floors have eight minutes";

    // The stair: its dead, then the cultists behind the gate.
    MazeRoad::ClearTheArenaAndTakeACard();
    EXPECT_TRUE(Testing::Player::FindText("1/5"));
    MazeRoad::WalkThrough({0, 0, -1}, 2.5f);
    if (first) {
        MazeRoad::FindTheWayOnShut();
    }
    MazeRoad::ClearTheArena();
    if (first) {
        MazeRoad::LookAtTheCardsAndTakeTheFirst();
    } else {
        MazeRoad::TakeTheFirstCard();
    }
    const int stairTime = MazeRoad::Seconds(MazeRoad::ShownFloorTime());
    MazeRoad::GoOnToTheNextStage("maze_vault");
    const int vaultTime = MazeRoad::Seconds(MazeRoad::ShownFloorTime());
    EXPECT_LE(vaultTime, stairTime) << "the floor's clock began again on the second stage";
    EXPECT_GT(vaultTime, stairTime - 30);
    EXPECT_TRUE(Testing::Player::FindText("2/5")) << "the abilities taken were lost on the way on";

    // The vault: the wolves of its hall, the dead above them, and the door to the antechamber that both open.
    MazeRoad::ClearTheArenaAndTakeACard();
    MazeRoad::WalkThrough({0, 0, -2}, 2.5f);
    MazeRoad::ClearTheArenaAndTakeACard();
    if (first) {
        Testing::Picture::Take("road_maze_vault");
    }
    MazeRoad::WalkThrough(MazeRoad::PositionOf<Client::Maze::MazePartDoorController>(), 1.5f);
    EXPECT_GT(MazeRoad::PlayerPosition().z, MazeRoad::PositionOf<Client::Maze::MazePartDoorController>().z)
        << "the door the arenas opened did not let the player through";
    MazeRoad::GoOnToTheNextStage("maze_sanctum");

    // The sanctum: the nave, the fifth card, and the choir in its two waves; then the altar ends the floor.
    MazeRoad::ClearTheArenaAndTakeACard();
    EXPECT_TRUE(Testing::Player::FindText("5/5"));
    MazeRoad::WalkThrough({0, 0, -1}, 2.5f);
    MazeRoad::ClearTheArena();
    MazeRoad::StepSeconds(1.5);
    EXPECT_NE(MazeRoad::Screen(), ScreenType::MazeSelectAbility) << "the last arena of the floor dealt cards";
    EXPECT_EQ(MazeRoad::Abilities().CurrentAbilities.size(), 5u);
    MazeRoad::UseWhatStandsAt(MazeRoad::PositionOf<Client::Maze::MazeAltarIdProvider>());
}

// The first floor climbed. The result counts the time and the experience up, the floor's items arrive, the next floor
// opens and the time is kept as the floor's record.
TEST_F(MazeRoad, AWardenClimbsTheFirstFloorThroughItsThreeStages) {
    OpenTheTowerFromTheMap();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    const int experience = ClassExperience();
    ClimbTheFirstFloor(true);
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "the altar did not end the floor";
    EXPECT_TRUE(Testing::Player::FindText("Floor 1 cleared"));

    // The clock counts up from nothing to the floor's time, then the experience gained counts up to what the floor
    // gives; both stop where the result says.
    const std::vector<std::vector<int>> counts =
        WatchTheCounts({"View/Panel/Timer/Counting/Text", "View/Panel/Experience/Delta/Text"}, 8);
    EXPECT_TRUE(CountedUpTo(counts[0], ShownNumber("View/Panel/Timer/Final/Text"))) << "the floor's time";
    EXPECT_TRUE(CountedUpTo(counts[1], 120)) << "the first floor's 120 experience";
    Testing::Picture::Take("road_maze_result");
    EXPECT_TRUE(Testing::Player::FindText("The next floor is open, and its rewards are yours"));
    LeaveTheResultForTheMap();
    EXPECT_EQ(Progress().OpenedFloorIndex, 1) << "the second floor did not open";
    ASSERT_TRUE(Progress().FloorToRecord.Find(0)) << "the floor's time was not kept";
    EXPECT_GT(Progress().FloorToRecord.At(0), 0);
    EXPECT_EQ(Owned("gold"), gold - 10 + 25) << "the fee was paid and the floor's gold given";
    EXPECT_GT(ItemsBesidesGold(), items) << "the floor's items did not arrive";
    EXPECT_NE(ClassExperience(), experience) << "the floor gave no experience";
}

// A warden that has cleared the first floor before, as the store keeps it: the tower opens on the second, the first is
// picked and climbed again, and gives its experience alone. Its record is never worse than the time it had.
TEST_F(MazeRoad, AWardenPlaysTheFirstFloorAgainForItsExperienceAlone) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    constexpr float record = 7 * 60 + 30;
    Store()->Dispatch(State::MazeFloorOpenedEvent{.Delta = 1},
                      State::MazeFloorRecordChangedEvent{.FloorIndex = 0, .Record = record});
    OpenTheTower();
    Tap(FloorRow("1"));
    StepSeconds(0.3);
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    const int experience = ClassExperience();
    ClimbTheFirstFloor(false);
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult);
    LeaveTheResultForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor played again gave its gold again";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor played again gave its items again";
    EXPECT_NE(ClassExperience(), experience) << "a floor played again gave no experience";
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_LE(Progress().FloorToRecord.At(0), record) << "a record is never worse than the time it replaced";
}

// The season ended while the warden was away: the tower sank by three floors, and the warden was the first of its
// class. Local play never ends a season, so the road begins from that state as the backend would have stored it. The
// tower collects the season's reward and shows the place; closed, the floors roll back, and a window tells how many.
TEST_F(MazeRoad, AWardenWhoseSeasonEndedCollectsItsPlaceAndSeesTheTowerSink) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    const Core::ClassId warden = Store()->Get<State::PlayerClassState>()->CurrentClassId;
    Store()->Dispatch(
        State::MazeFloorOpenedEvent{.Delta = 4}, State::MazeFloorRollbackEvent{.Delta = -3},
        State::MazeSeasonRewardsChangedEvent{.Floor = 4,
                                             .Place = 0,
                                             .ClassId = warden,
                                             .RewardId = Core::IdOf<Core::GoodsPackConfigId>("maze_season_laurels"),
                                             .MaxRewardPlacePerPlayer = 1},
        State::MazeSeasonCompletedEvent{.Delta = -3, .SeasonId = 1});
    const int gems = Owned("gems");
    const int gold = Owned("gold");

    OpenTheTower();
    StepUntil([] { return Notification() == NotificationType::MazeSeasonResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeSeasonResult) << "the season's end showed no result";
    StepSeconds(1);
    EXPECT_TRUE(Testing::Player::FindText("The season's end"));
    EXPECT_TRUE(Testing::Player::FindText("Place 1"));
    EXPECT_TRUE(Testing::Player::FindText("Floor 5"));
    EXPECT_EQ(Owned("gems"), gems + 20) << "the season's reward was not collected";
    EXPECT_EQ(Owned("gold"), gold + 100);
    for (const auto& [width, name] :
         {std::pair{1920, "road_maze_season_16x9"}, std::pair{2400, "road_maze_season_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    // Closed beside the window, the tower sinks from the floor reached to the one that is kept.
    Tap(Vector2{60, 1000});
    StepSeconds(6);
    EXPECT_TRUE(Testing::Player::FindText("The season has ended and the tower has sunk by 3 floors. Climb it again!"));
    Testing::Picture::Take("road_maze_season_sunk");
    TapText("Onward");
    StepSeconds(0.5);
    EXPECT_EQ(Screen(), ScreenType::MazeFloors);
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_TRUE(Progress().IsRollbackProgress);
    EXPECT_TRUE(Testing::Player::FindText("2")) << "the tower does not show the floor it sank to";
    EXPECT_FALSE(Store()->Get<State::MazeSeasonProgressState>()->IsCompleted) << "the season's reward waits still";
}

// A warden who stands still in the first arena falls: the notice offers to rise for floor time, which the clock then
// lacks, or for a token or its price, or to give the floor up. Risen every time it may, first for its token and then
// for time, it falls once more with none left, and the floor ends at once with a result that gives nothing for the
// first stage.
TEST_F(MazeRoad, AWardenWhoFallsRisesForFloorTimeUntilNoneIsLeftAndTheFloorEnds) {
    OpenTheTowerFromTheMap();
    EnterTheSelectedFloor();
    StepSeconds(1);
    // A warden of the tutorial's first quest is asked to strike before anything else.
    StrikeWhenTheTutorialAsks();
    // The dead of the stair strike a warden who stands still; the one nearest ends it, so that the road need not wait
    // for the many blows a warden takes.
    const auto fall = [] {
        StepSeconds(4);
        if (!IsPlayerDead()) {
            LayThePlayerLow();
        }
        StepUntil(IsPlayerDead, 120);
        ASSERT_TRUE(IsPlayerDead()) << "the warden did not fall";
    };
    const int limit = 3;
    for (int rise = 1; rise <= limit; ++rise) {
        fall();
        StepSeconds(1);
        ASSERT_TRUE(Testing::Player::FindText("Rise for time")) << "no way to rise after fall " << rise;
        EXPECT_TRUE(Testing::Player::FindText("Give up"));
        EXPECT_TRUE(Testing::Player::FindText(fmt::format("Resurrections left: {0} of {1}", limit - rise + 1, limit)));
        const int before = Seconds(ShownFloorTime());
        // A new warden holds one token, which pays for the first rise instead of floor time; with none left, the
        // token's button asks its price.
        if (rise == 1) {
            Testing::Picture::Take("road_maze_death");
            ASSERT_TRUE(Testing::Player::FindText("Rise for free")) << "the token is not offered";
            TapText("Rise for free");
            StepSeconds(2);
            ASSERT_FALSE(IsPlayerDead()) << "the warden did not rise for its token";
            EXPECT_EQ(Store()->Get<State::PlayerResurrectionState>()->Tokens, 0) << "the token was not spent";
            EXPECT_GE(Seconds(ShownFloorTime()), before - 3) << "rising for a token cost floor time";
            continue;
        }
        EXPECT_TRUE(Testing::Player::FindText("Rise here")) << "with no token left, the token's price is not asked";
        TapText("Rise for time");
        StepSeconds(2);
        ASSERT_FALSE(IsPlayerDead()) << "the warden did not rise";
        EXPECT_LE(Seconds(ShownFloorTime()), before - 20) << "rising cost no floor time";
    }
    fall();
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "a fall with no rising left did not end the floor";
    EXPECT_FALSE(Testing::Player::FindText("Rise for time"));
    StepSeconds(2);
    EXPECT_TRUE(Testing::Player::FindText("Floor 1: fallen"));
    Testing::Picture::Take("road_maze_fallen");
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Progress().OpenedFloorIndex, 0) << "a floor given up opened the next";
}

// A warden who clears the stair and falls in the vault gives the floor up: asked once more, it is sure; the floor ends
// with a result that gives the second stage's share of the floor's experience, a quarter, and nothing else.
TEST_F(MazeRoad, AWardenWhoGivesUpOnTheSecondStageTakesItsShareOfTheExperience) {
    OpenTheTowerFromTheMap();
    const int gold = Owned("gold");
    const int items = ItemsBesidesGold();
    EnterTheSelectedFloor();
    StepSeconds(1);
    ClearTheArenaAndTakeACard();
    WalkThrough({0, 0, -1}, 2.5f);
    ClearTheArenaAndTakeACard();
    GoOnToTheNextStage("maze_vault");
    StepSeconds(3);
    LayThePlayerLow();
    StepUntil(IsPlayerDead, 120);
    StepSeconds(1);
    ASSERT_TRUE(Testing::Player::FindText("Give up")) << "the notice does not offer to give up";
    TapText("Give up");
    StepSeconds(0.5);
    ASSERT_TRUE(Testing::Player::FindText("Give up the floor?")) << "giving up is not asked once more";
    EXPECT_TRUE(Testing::Player::FindText("The floor ends here with what its stages gave so far."));
    const Handle<Canvas::Text> apply = Testing::Player::FindText("Give up");
    ASSERT_TRUE(apply);
    Tap(apply->Owner());
    StepUntil([] { return Notification() == NotificationType::MazeResult; }, 600);
    ASSERT_EQ(Notification(), NotificationType::MazeResult) << "giving up did not end the floor";
    const std::vector<int> gained = WatchTheCounts({"View/Panel/Experience/Delta/Text"}, 8).front();
    ASSERT_FALSE(gained.empty());
    EXPECT_EQ(gained.back(), 30) << "a quarter of the first floor's 120";
    EXPECT_FALSE(Testing::Player::FindText("Rise for time")) << "the death notice stays over the result";
    EXPECT_TRUE(Testing::Player::FindText("Fallen: 25% of the floor's experience")) << "the stage's share is not told";
    for (const auto& [width, name] :
         {std::pair{1920, "road_maze_given_up_16x9"}, std::pair{2400, "road_maze_given_up_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    TapText("To the map");
    WaitForTheMap();
    EXPECT_EQ(Owned("gold"), gold - 10) << "a floor given up gave gold";
    EXPECT_EQ(ItemsBesidesGold(), items) << "a floor given up gave items";
    EXPECT_EQ(Progress().OpenedFloorIndex, 0) << "a floor given up opened the next";
    EXPECT_FALSE(Progress().FloorToRecord.Find(0)) << "a floor given up kept a time";
}

// A warden who falls in the first arena before striking, while the tutorial still asks for the first blow over the
// attack button: the death notice comes in front of the tutorial's step, where it can be read and answered.
TEST_F(MazeRoad, AWardenWhoFallsBeforeTheFirstBlowCanStillReadAndAnswerTheNotice) {
    OpenTheTowerFromTheMap();
    EnterTheSelectedFloor();
    StepUntil([] { return static_cast<bool>(Testing::Player::FindText(FirstStepInstruction)); }, 600);
    ASSERT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the tutorial did not ask for the first blow";
    LayThePlayerLow();
    StepUntil(IsPlayerDead, 120);
    StepSeconds(1);
    ASSERT_TRUE(Testing::Player::FindText("Rise for time"));
    EXPECT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the tutorial no longer asks for the first blow";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("road_maze_death_before_the_first_blow_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    // A tap reaches the notice's button only when nothing lies over it: the tutorial's step blocks the screen.
    TapText("Rise for time");
    StepSeconds(2);
    EXPECT_FALSE(IsPlayerDead()) << "the warden did not rise";
}

// A warden that has opened the mystic too tries to change to it on a floor of the maze. The classes open from the side
// menu as anywhere, and the mystic's details offer to play it; but the tap says only that the class cannot be changed
// here. No countdown begins, and the warden stays a warden with all it had, also once the floor's clock has run on.
TEST_F(MazeRoad, AWardenCannotChangeItsClassOnAFloorOfTheMaze) {
    const Core::ClassId mystic(-649885286); // the id that the content fixes
    OpenTheTowerFromTheMap();
    Store()->Dispatch(State::PlayerClassOpenedEvent{.ClassId = mystic});
    EnterTheSelectedFloor();
    StepSeconds(1);
    StrikeWhenTheTutorialAsks();
    const State::PlayerClassState classes = *Store()->Get<State::PlayerClassState>();
    const int experience = ClassExperience();

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Classes");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassChange) << "the side menu's classes open no screen in the maze";
    TapAwayTheTutorialStep("classes_cards");
    Handle<SceneObject> mysticsCard;
    for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>()) {
        if (card->ShownClassId() == mystic) {
            mysticsCard = Handle<SceneObject>(&card->Owner());
        }
    }
    ASSERT_TRUE(mysticsCard) << "the mystic has no card";
    Tap(*mysticsCard->FindChild("Content/Portrait"));
    StepFrames(20);
    ASSERT_EQ(Notification(), NotificationType::ClassChangeDetails) << "the card opens no details";
    TapText("Play this class");
    StepSeconds(0.4);
    EXPECT_TRUE(Testing::Player::FindText("You cannot change class here")) << "the refusal is not told";
    EXPECT_FALSE(Testing::Player::FindText("Stay still while your class changes")) << "a change was counted down";
    for (const auto& [width, name] : {std::pair{1920, "road_maze_class_change_refused_16x9"},
                                      std::pair{2400, "road_maze_class_change_refused_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(name);
    }
    Render::Screen::SetSize(1920, 1080);
    StepSeconds(6);
    EXPECT_EQ(Model::ClassChangeStart::Instance().ClassId, Core::ClassId()) << "a change is under way";
    const State::PlayerClassState& after = *Store()->Get<State::PlayerClassState>();
    EXPECT_EQ(after.CurrentClassId, classes.CurrentClassId) << "the class changed in the maze";
    EXPECT_EQ(after.ClassLevels.Count(), classes.ClassLevels.Count());
    EXPECT_EQ(ClassExperience(), experience);
    EXPECT_EQ(Scenes::Active().Name(), "maze_stair") << "the refusal took the player off the floor";
}

} // namespace
} // namespace Orvane::App
