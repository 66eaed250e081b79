#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/battle_hud/hud_root.h"
#include "client/npc/plate_clearance.h"
#include "client/quest_zones/zone_controllers.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/npcs/npc_messages_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/transform.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The camp's scenario asks for the ring before the beacon as the camp finishes loading, at the same moment as the
// controller that makes zones comes on: a request that came before it would be lost, and the quest could never be
// completed in that visit.
struct CampZoneRoad : Road {
    static const State::QuestState* Beacon() {
        return Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>("light_the_camp_beacon"));
    }

    static std::string SaidByThePlayer() {
        const auto* line =
            Store()->Get<Battle::UnitsMessageState>()->LastMessages.Find(Find<Model::PlayerInGameState>()->Id);
        return line ? line->Text : std::string();
    }

    static std::string SaidByTheWatchman() {
        const auto* line =
            Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::IdOf<Core::NpcId>("camp_watchman"));
        return line ? line->Text : std::string();
    }

    // Each character's plate and call that a player sees stand by its own figure, within a fifth of the screen's
    // height of it and over no other's, and under none of the HUD's panels.
    static void ExpectEachLabelByItsOwnFigure(int width) {
        EXPECT_THAT(LabelsAwayFromTheirFigures(), testing::IsEmpty()) << width;
        EXPECT_THAT(CrowdedLabels(), testing::IsEmpty()) << width;
    }

    // The player's line stands clear of the HUD's panels at 16:9 and 20:9, and points its tail at the player's bar.
    static void ExpectThePlayersLineClearOfTheHud() {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Handle<Canvas::Text> shown = Testing::Player::FindText(SaidByThePlayer());
            ASSERT_TRUE(shown && shown->Owner().Parent()) << "the player's line is not shown at " << width;
            const Rect line = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{shown->Owner().Parent()});
            std::vector<Rect> panels;
            UI::LabelKeepOut::ShownRects(panels);
            EXPECT_EQ(TailFault(shown->Owner().Parent(), Battle::ShownOwnUnitWidgetBox()), "") << width;
            for (const Rect& panel : panels) {
                EXPECT_FALSE(line.Overlaps(panel))
                    << "the player's line " << line.X << ", " << line.Y << " to " << line.X + line.Width << ", "
                    << line.Y + line.Height << " lies under the panel " << panel.X << ", " << panel.Y << " to "
                    << panel.X + panel.Width << ", " << panel.Y + panel.Height << " at " << width;
            }
            Testing::Picture::Take(fmt::format("road_camp_arrival_players_line_{}", width));
        }
    }

    // The first homecoming opens the day's reward, then what it gave: the player's line and the watchman's call,
    // which the scenarios of the arrival say as the camp loads, wait for them. Once they have closed, on a wide screen,
    // the player's line shows at once, and each call by its own figure within a few seconds: one that has no place
    // there yet waits for one. Then at either shape the labels stand by their figures, the watchman's call shows whole
    // on the screen, and the ring before the beacon is marked on the ground in sight.
    static void ExpectTheArrivalsLinesAfterItsWindows() {
        EXPECT_EQ(SaidByThePlayer(), "") << "the player spoke under the arrival's windows";
        EXPECT_EQ(SaidByTheWatchman(), "") << "the watchman called under the arrival's windows";
        Render::Screen::SetSize(2400, 1080);
        ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
        StepUntil([] { return !SaidByThePlayer().empty() && !SaidByTheWatchman().empty(); }, 300);
        EXPECT_EQ(SaidByThePlayer(), "The beacon is cold. Tobin the watchman is waving me over to it.");
        EXPECT_EQ(SaidByTheWatchman(), "You there! Over here, by the beacon!");
        const auto expectShownWhole = [](const std::string& line, int width) {
            const Handle<Canvas::Text> shown = Testing::Player::FindText(line);
            EXPECT_TRUE(shown) << "\"" << line << "\" is not shown at " << width;
            if (!shown) {
                return;
            }
            const Rect ink = Testing::Player::ScreenInkOf(*shown);
            EXPECT_TRUE(ink.X >= 0 && ink.Y >= 0 && ink.X + ink.Width <= static_cast<float>(width) &&
                        ink.Y + ink.Height <= 1080)
                << "\"" << line << "\" leaves the screen at " << width;
            EXPECT_THAT(Testing::Player::FindTextFaults(shown->Owner()), testing::IsEmpty()) << width;
        };
        StepFrames(3);
        expectShownWhole(SaidByThePlayer(), 2400);
        ExpectThePlayersLineClearOfTheHud();
        Render::Screen::SetSize(2400, 1080);
        StepFrames(3);
        ExpectEachCallSeenByItsFigure(300);
        const Handle<SceneObject> mark = [] {
            const auto zones = Scenes::FindComponent<Client::QuestZones::SpawnZoneController>();
            return zones ? zones->Owner().FindChild("ZoneMark") : Handle<SceneObject>();
        }();
        ASSERT_TRUE(mark && mark->IsActiveInHierarchy()) << "the ring before the beacon is not marked on the ground";
        EXPECT_LT(glm::distance(mark->GetTransform().Position(), Vector3(8, 0, 5.5f)), 0.01f);
        for (const auto& [width, picture] :
             {std::pair{1920, "road_camp_arrival_lines"}, std::pair{2400, "road_camp_arrival_lines_wide"}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            StepUntil([] { return IsCallSeen(Core::IdOf<Core::NpcId>("camp_watchman")); }, 300);
            const Rect screen{0, 0, static_cast<float>(width), 1080};
            Testing::Picture::Take(picture);
            ExpectEachLabelByItsOwnFigure(width);
            expectShownWhole(SaidByTheWatchman(), width);
            const Vector3 ring = Render::Camera::Main()->WorldToScreen(mark->GetTransform().Position());
            EXPECT_TRUE(screen.Contains({ring.x, ring.y})) << "the ring is out of sight at " << width;
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
};

// With the battle pass begun, its button and the timer under it stand at the head of the HUD's top row, lower than the
// shop's: coming home at 1920, the player's line ("The beacon is cold") had no room between them and the player's bar,
// nor below, past the gift's notice under the player's feet, and stayed where it rests, under the pass's, the shop's
// and the diary's buttons. At 16:9 and 20:9 it stands clear of every panel of the HUD.
TEST_F(CampZoneRoad, ThePlayersLineOnComingHomeStandsClearOfTheHudWithThePassBegun) {
    StartInTheKeep();
    Model::TutorialUtils::DeactivateTutorialStep(Core::IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                 *Store()->Get<Model::ActiveTutorialStepsState>());
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    Render::Screen::SetSize(1920, 1080);
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    StepUntil([] { return !SaidByThePlayer().empty(); }, 300);
    ASSERT_EQ(SaidByThePlayer(), "The beacon is cold. Tobin the watchman is waving me over to it.");
    StepFrames(3);
    ExpectThePlayersLineClearOfTheHud();
}

// In local play, the first homecoming and a second one, each a new load of the camp with the beacon's quest to do: both
// times the ring is made, and the second time the player who walks into it completes the quest. On the way, in the
// crypt's hall, the player who comes near the tombs on its west side wakes one skeleton among them, and says so.
TEST_F(CampZoneRoad, TheRingBeforeTheBeaconIsMadeAtEveryLoadOfTheCampWhileItsQuestIsToDo) {
    StartInTheKeep();
    // The keep played: its first step, that of the strike, is done with, and stands over no foe the player meets later.
    Model::TutorialUtils::DeactivateTutorialStep(Core::IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                 *Store()->Get<Model::ActiveTutorialStepsState>());
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_TRUE(Beacon()) << "coming home gave no quest";
    ASSERT_NO_FATAL_FAILURE(ExpectTheArrivalsLinesAfterItsWindows());
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("hollow_crypt"), "hollow_crypt"));
    const std::size_t skeletons = Units("skeleton").size();
    ASSERT_TRUE(WalkTo({-8, 0, -6}, 12)) << "the player did not reach the tombs of the crypt's hall";
    StepUntil([&] { return Units("skeleton").size() > skeletons; }, 120);
    StepSeconds(1);
    EXPECT_EQ(Units("skeleton").size(), skeletons + 1) << "the tombs woke no skeleton, or more than one";
    // The player's line waits while the crypt's task is announced, and is said once that has gone.
    const auto said = [] {
        const auto& lines = Store()->Get<Battle::UnitsMessageState>()->LastMessages;
        return lines.Find(Find<Model::PlayerInGameState>()->Id);
    };
    StepUntil([&] { return said() != nullptr; }, 900);
    ASSERT_TRUE(said()) << "the player says nothing of the tombs";
    Testing::Picture::Take("road_crypt_tombs_woken");
    EXPECT_EQ(said()->Text, "Bones stir among the tombs.");
    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    ASSERT_TRUE(Beacon());
    EXPECT_FALSE(Beacon()->IsCompleted);
    // The watchman's cheer opens at the ring's edge, and the player stops there, short of the centre.
    WalkTo({8, 0, 4.5f}, 10);
    StepUntil([] { return Beacon() && Beacon()->IsCompleted; }, 300);
    EXPECT_TRUE(Beacon()->IsCompleted) << "the camp's second load lost the ring's request";
}

// Told by the watchman to step into the ring before the beacon, the player, still before him, sees the ring whole on
// the ground, under none of the HUD's buttons and panels, at 16:9 and 20:9.
TEST_F(CampZoneRoad, TheWatchmansRingLiesInSightOfThePlayerWhomHeSendsToIt) {
    StartInTheKeep();
    Model::TutorialUtils::DeactivateTutorialStep(Core::IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                 *Store()->Get<Model::ActiveTutorialStepsState>());
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(ExpectTheArrivalsLinesAfterItsWindows());
    OpenTheDialogue("camp_watchman");
    LeaveTheDialogue();
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    const auto zones = Scenes::FindComponent<Client::QuestZones::SpawnZoneController>();
    const Handle<SceneObject> mark = zones ? zones->Owner().FindChild("ZoneMark") : Handle<SceneObject>();
    ASSERT_TRUE(mark && mark->IsActiveInHierarchy()) << "the ring before the beacon is not marked on the ground";
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        const Rect screen{0, 0, static_cast<float>(width), 1080};
        std::vector<Rect> panels;
        for (const Handle<Canvas::Image>& image : hud->Owner().GetComponentsInChildren<Canvas::Image>()) {
            if (!image->IsEnabled() || !image->Owner().IsActiveInHierarchy() ||
                image->GetColor().a * Canvas::CanvasGroup::TotalAt(&image->Owner()).Alpha < 0.5f) {
                continue;
            }
            const Rect panel = Testing::Player::ScreenRectOf(image->Owner());
            if (panel.Width < screen.Width / 2 && panel.Height < screen.Height / 2) {
                panels.push_back(panel);
            }
        }
        const Vector3 centre = mark->GetTransform().Position();
        const float radius = mark->GetTransform().WorldScale().x;
        int hidden = 0;
        constexpr int Points = 24;
        for (int point = 0; point < Points; ++point) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / Points;
            const Vector3 onScreen =
                Render::Camera::Main()->WorldToScreen(centre + Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
            const Vector2 flat{onScreen.x, onScreen.y};
            if (!screen.Contains(flat) ||
                std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Contains(flat); })) {
                ++hidden;
            }
        }
        Testing::Picture::Take(fmt::format("camp_zone_ring_before_the_watchman_{0}", width));
        EXPECT_EQ(hidden, 0) << hidden << " of " << Points << " points of the ring lie out of sight at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
