// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/nav_agent.h"
#include "client/battle_hud/hud_root.h"
#include "core/ids/id_of_name.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// A new player in the keep sees its task twice: the location's card with its bar, and the card of the first quest of
// the tutorial. Both say it in the same words and count the same kills, until the chest is won.
namespace Orvane::App {
namespace {

struct KeepTask : MapRoad {
    static const Model::LocationOpponentsProgress& Location() {
        return Store()->Get<Model::LocationProgressState>()->Progress;
    }

    static bool NoWindow() {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::None;
    }

    static void LayLow(Ecs::Entity foe) {
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.5);
    }

    static int Quest() {
        const State::QuestState* quest =
            Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>("clear_the_keep"));
        return quest ? quest->Progress : -1;
    }
};

TEST_F(KeepTask, TheLocationsCardAndTheFirstQuestCountTheSameFiveKills) {
    StartInTheKeep();
    // The window of the location's task opens over the HUD first, and the quest's card comes once it is gone.
    StepUntil([] { return !NoWindow(); }, 300);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::LocationTask);
    StepSeconds(0.5);
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        EXPECT_TRUE(Testing::Player::FindText("Defeat the guardians and open the chest"))
            << "the task is not told at " << name;
        Testing::Picture::Take(fmt::format("road_keep_task_{0}", name));
    }
    Render::Screen::SetSize(1920, 1080);
    StepUntil(NoWindow, 900);
    StepFrames(2);
    EXPECT_EQ(Location().OpponentsTotal, 5) << "the keep is won by another number of kills than its quest asks for";
    EXPECT_EQ(Location().OpponentsKilled, 0);
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep")) << "the keep's card words its task otherwise";
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep: defeat 5 enemies 0/5"));

    // The first falls to the attack button; the others, which stand in rooms further on, are laid low by the player
    // where they stand.
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
    StepSeconds(0.5);
    EXPECT_EQ(Location().OpponentsKilled, 1);
    EXPECT_EQ(Quest(), 1);
    std::vector<Ecs::Entity> foes = Units("skeleton");
    std::ranges::copy(Units("wolf"), std::back_inserter(foes));
    std::erase_if(foes, [](Ecs::Entity foe) { return std::ranges::count(LivingEnemies(World()), foe) == 0; });
    ASSERT_EQ(foes.size(), 4u);
    for (int kill = 2; kill <= 4; ++kill) {
        SCOPED_TRACE(kill);
        LayLow(foes[kill - 2]);
        EXPECT_EQ(Location().OpponentsKilled, kill);
        EXPECT_EQ(Quest(), kill);
    }
    // The fifth wins the keep and ends the quest, which gives way to the golem's.
    LayLow(foes.back());
    EXPECT_EQ(Location().OpponentsKilled, 5);
    EXPECT_EQ(Store()->Get<State::TutorialState>()->ActiveQuestId, Core::IdOf<Core::QuestId>("slay_the_golem"));
    StepUntil([] { return Store()->Get<Model::LocationProgressState>()->CanTakeRewards && NoWindow(); }, 1200);
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("The courtyard is cleared: open the reward chest"));
}

// The box of a rectangle on the screen: of the words alone for a text, which stand in the middle of theirs.
Rect OnTheScreen(const SceneObject& object) {
    const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(object);
    Rect box = rect.LocalRect();
    if (const Handle<Canvas::Text> text = object.GetComponent<Canvas::Text>()) {
        const Vector2 words(std::min(text->PreferredWidth(), box.Width), std::min(text->PreferredHeight(), box.Height));
        box = Rect::FromCorners(box.Center() - 0.5f * words, box.Center() + 0.5f * words);
    }
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector2& corner : {box.Min(), box.Max(), Vector2(box.X, box.Max().y), Vector2(box.Max().x, box.Y)}) {
        const Vector2 point = rect.LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.Max().x && b.X < a.Max().x && a.Y < b.Max().y && b.Y < a.Max().y;
}

// The first quest's hint lies on the ground by the nearest foe, who at the start stands in a corner of the screen that
// the HUD takes: the minimap's at one width, the player's own panel at the other, whose plate lets the ground show
// through. There the hint stays away, at either width, until the player stands where it lies in the open.
TEST_F(KeepTask, TheHintOnTheGroundNeverLiesUnderTheHUDsPanels) {
    StartInTheKeep();
    StepUntil(NoWindow, 900);
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const std::vector<std::pair<std::string, const SceneObject*>> panels = {
        {"the minimap", hud->Owner().FindChild("Root/Minimap").Get()},
        {"the player's panel", hud->Owner().FindChild("Root/Status").Get()}};
    const Vector3 start = PlayerPosition();
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        SCOPED_TRACE(name);
        Render::Screen::SetSize(width, 1080);
        const auto place = [&](const Vector3& at) {
            Battle::NavMeshAgentExtensions::SetPosition(
                World(), World().Get<Battle::NavMeshAgentReference>(PlayerUnit()), at, {});
            StepSeconds(0.5);
        };
        const auto expectClear = [&](const std::string& where) {
            const Handle<Canvas::Text> hint = Testing::Player::FindText("Strike it down!");
            if (!hint) {
                return false;
            }
            for (const auto& [panel, object] : panels) {
                EXPECT_FALSE(Overlap(OnTheScreen(hint->Owner()), OnTheScreen(*object)))
                    << "the hint lies under " << panel << " " << where;
            }
            return true;
        };
        place(start);
        expectClear("at the start");
        // Below the nearest foe the hint comes into the open, and wherever it shows it is clear of the panels.
        std::vector<Ecs::Entity> foes = Units("skeleton");
        std::ranges::copy(Units("wolf"), std::back_inserter(foes));
        ASSERT_FALSE(foes.empty());
        const auto distance = [&](Ecs::Entity foe) {
            return glm::length(World().Get<Ecs::LocalTransform>(foe).Position - start);
        };
        const Ecs::Entity nearest = *std::ranges::min_element(foes, std::less{}, distance);
        const Vector3 foe = World().Get<Ecs::LocalTransform>(nearest).Position;
        int shown = 0;
        for (const float away : {10.0f, 9.0f, 8.0f, 7.0f}) {
            place(foe * Vector3(1, 0, 1) - Vector3(0, 0, away));
            if (expectClear(fmt::format("{0} steps from the foe", away))) {
                ++shown;
                Testing::Picture::Take(fmt::format("road_keep_hint_{0}_{1}", name, shown));
            }
        }
        EXPECT_GT(shown, 0) << "the hint never showed on the way to the foe";
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
