/*
 * Plays the real client as a player would and judges what its screen shows. The helpers tap, press
 * keys and walk, step frames until the store or the scene shows the result, and then compare boxes
 * measured in screen pixels, whose y grows upwards. All of them share one store, one current
 * battle and one screen size, so each starts from the windows, place and width that the last one
 * left. A new screen size has to be followed by stepped frames before anything is measured, and
 * the checks that go through 1920 and 2400 pixels of width finish at 1920.
 */
#include "app/road.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/team_signals/team_signal_notifications.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/altar/altar_interaction.h"
#include "client/battle_hud/hud_root.h"
#include "client/battle_pass/battle_pass_hud.h"
#include "client/battle_pass/battle_pass_preview_screen.h"
#include "client/chat/chat_screen.h"
#include "client/common/currency_buttons.h"
#include "client/dialogs/message_popup.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_screen.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/match_flow/location_change_elements.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/name_change/name_change_window.h"
#include "client/npc/npc_spawning.h"
#include "client/npc/plate_clearance.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_tracking_screens.h"
#include "client/skills/skill_buttons.h"
#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "client/tutorial/tutorial_overlay.h"
#include "client/tutorial/tutorial_screen_words.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/match/location_requests.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/insets.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/selectable.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/input/feed.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quests_core_utils.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/seeded_players.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"
#include "support/render/picture.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"
#include "ui/layout/notice_keep_out.h"
#include "ui/layout/see_through_over_target.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::App {

using Testing::Player::Tap;
using Testing::Player::TapText;

// The record is named after the running test, as
// "RewardsRoad.TheConsoleSkipsTheTutorialHomeToTheDaysReward". GoogleTest knows a current test
// only while one runs, and a fixture is built within its test, so a Road made anywhere else would
// read a null test info here.
Road::Road() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    Testing::RoadRecord::Begin(fmt::format("{0}.{1}", test->test_suite_name(), test->name()));
}

// The client is started again first, and only then does the record go on. Begin is not called a
// second time, since the constructor has already begun the record of this test.
void Road::StartAgain(const Core::BuildSettings& settings) {
    TutorialClient::StartAgain(settings);
    Testing::RoadRecord::Continue();
}

// A second start that is expected to end in the camp. The steps go from coarse to fine: the first
// scene's activator has finished, the scene is there, it is the camp, its location is ready, and
// the windows of the arrival are put away. An ASSERT here leaves only this method, so a caller
// that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE.
void Road::StartAgainInTheCamp(const Testing::TestBackend& backend) {
    StartAgain(OnlineSettings(backend));
    StepWithBackendUntil([] { return Find<Client::FirstSceneActivator::Completed>() != nullptr; });
    StepUntilFirstScene();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    WaitForTheLocation();
    ArriveInTheLocation();
}

// Tells whether a controller that still waits is one that may rightly wait. The texts of the set
// are compared whole, with the controller, its feature and the state it lacks, so a controller
// that begins to lack another state is no longer excused.
bool Road::WaitsForAPlayersAction(const std::string& waiting) {
    static const std::set<std::string> untilUsed = {
        "ItemLevelUpgradeController on ItemLevelUpgrade (lacks SelectedNpcShopState)",
        "RerollModifierAnalyticsController on UpgradeAnalytics (lacks ItemModifierChangeState)",
        "UpgradeRarityAnalyticsController on UpgradeAnalytics (lacks ItemModifierChangeState)",
        // The maze's controllers stand in every battle and start on a floor of the maze, run by a server or not.
        "MazeBattleNetworkController on Maze (lacks NetworkClient)",
    };
    // The maze's floor data is looked for anywhere in the text, so every controller that names it
    // is excused, whatever its own name is.
    return untilUsed.contains(waiting) || waiting.find("MazeFloorData") != std::string::npos;
}

// Foes are told by their components alone: a unit with health that is neither a player nor tagged
// dead. Nothing here asks for its side, so any other living unit with health is counted as well.
// The entities are gathered into a list, which the caller may walk while it changes the world.
std::vector<Ecs::Entity> Road::LivingEnemies(Ecs::World& world) {
    return Battle::Query<Battle::With<Battle::UnitTag, Battle::HealthParameter>,
                         Battle::Without<Battle::Player, Battle::DeadTag>>(world)
        .Entities();
}

Rules::NotificationType Road::Active() {
    return Store()->Get<Model::NotificationState>()->ActiveNotification;
}

Rules::ScreenType Road::Screen() {
    return Store()->Get<Model::ScreenState>()->ActiveScreen;
}

bool Road::HasQuest(std::string_view quest) {
    return Store()->Get<State::QuestsState>()->Quests.Contains(Core::IdOf<Core::QuestId>(quest));
}

Core::QuestId Road::TrackedQuest() {
    return Model::QuestTrackingUtils::GetCurrentTrackingQuest(*Store()->Get<Model::QuestTrackingRuntimeState>());
}

// An empty handle and a path that leads nowhere end alike, in an exception that names the path.
// Callers can therefore tap the result without a check of their own, and a renamed part of a
// screen shows up by its path.
SceneObject& Road::PartBelow(const Handle<Component>& found, std::string_view path) {
    const Handle<SceneObject> part = found ? found->Owner().FindChild(path) : nullptr;
    if (!part) {
        throw KeyNotFoundException("No {0}", path);
    }
    return *part;
}

// The count is of passes, not of frames: a pass that finds a window steps half a second and more
// of its own before its frame. The loop does not stop at the first clear screen, so a window that
// opens late within the span is put away too. Only the daily reward and the diary's announcement
// are answered here, with the received items that follow the reward; other windows stay.
void Road::PutAwayTheWindows(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (Active() == Rules::NotificationType::EnterRewards) {
            // The window gets half a second to settle before its button is tapped.
            StepSeconds(0.5);
            Tap(Part<Client::EnterRewards::EnterRewardsNotificationRootUIComponent>(
                "Window/Body/Footer/Buttons/Collect"));
            // Collecting opens the window of what was received, which has to be tapped away before
            // the next pass looks at the active notification.
            TapThroughTheReceivedItems();
        } else if (Active() == Rules::NotificationType::DiaryUnlockNotification) {
            CloseTheDiaryAnnouncement();
        }
        StepFrame();
    }
}

// The tab is the name of an object in the row of tabs, while the diary is the id that the Track
// button must have put into the store. Both are needed: the first says where to tap, the second
// proves that the tap followed the right diary.
void Road::FollowTheDiary(std::string_view tab, std::string_view diary) {
    Tap(Part<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
    StepUntil([] { return Screen() == Rules::ScreenType::Diary; }, 60);
    StepSeconds(0.5);
    Tap(Part<Client::Diary::DiaryRootUIComponent>(fmt::format("Screen/Tabs/Row/{0}", tab)));
    StepSeconds(0.5);
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/Track"));
    StepFrames(3);
    // This stands before the screen is closed, so a wrong diary ends the method with the diary's
    // screen still open.
    ASSERT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, Core::IdOf<Core::DiaryId>(diary))
        << "the diary " << diary << " is not followed";
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
    StepFrames(3);
}

// Zero stands for three cases alike: no progress state yet, no entry for the current class, and a
// class that has earned nothing. A road that measures a gain compares two readings of the same
// class, as the value belongs to whichever class is current.
int Road::ClassExperience() {
    const Ref<State::PlayerClassProgressState> progress = Store()->Get<State::PlayerClassProgressState>();
    const Core::ClassId current = Store()->Get<State::PlayerClassState>()->CurrentClassId;
    const int* experience = progress ? progress->ClassLevelExperiences.Find(current) : nullptr;
    return experience ? *experience : 0;
}

namespace {

// The tutorial's frame while it flies to its target, shrinking from the whole screen or moving from the last target,
// before the instruction shows beside it: a quarter of a second that a picture should not catch.
bool TheTutorialsFrameIsOnItsWay() {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    if (!step) {
        return false;
    }
    const Handle<SceneObject> frame = step->Owner().FindChild("Shown/Selection");
    const Handle<SceneObject> instruction = step->Owner().FindChild("Shown/Description/Box");
    // A step without a frame or without an instruction counts as arrived, so that the wait before
    // a picture ends at once for it. Only a frame that is shown while its instruction is still
    // hidden is on its way.
    return frame && frame->IsActiveInHierarchy() && instruction && !instruction->IsActiveInHierarchy();
}

// A tip's words keep within its box's padding, and the box keeps a margin from the screen's edges.
void ExpectTheTipsWordsPaddedAndItsBoxOffTheEdges(int width) {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    if (!step) {
        return;
    }
    const Handle<SceneObject> box = step->Owner().FindChild("Shown/Description/Box");
    if (!box || !box->IsActiveInHierarchy()) {
        return;
    }
    const Handle<Canvas::Text> text = box->FindChild("Text")->GetComponent<Canvas::Text>();
    const Canvas::RectTransform& textRect = *Canvas::RectTransform::Of(text->Owner());
    // The text's own rectangle is the room inside the padding, since the box is larger than it by
    // that padding. Character boxes are in the same local space, so they are compared without
    // going to the screen.
    const Rect room = textRect.LocalRect();
    // Only characters that are already visible are measured. Of a text of 40 characters with 12
    // typed out so far, those with index 0 to 11 are judged.
    for (int index = 0; index < std::min(text->CharacterCount(), text->VisibleCharacters()); ++index) {
        const Rect character = text->CharacterBox(index);
        if (character.IsEmpty()) {
            continue;
        }
        EXPECT_TRUE(room.Contains(character.Min()) && room.Contains(character.Max()))
            << "the tip's words run into its box's padding at " << width << " (" << text->GetText() << ")";
        // The first character outside ends the loop, which gives one failure for a tip and not one
        // for each letter.
        if (!room.Contains(character.Min()) || !room.Contains(character.Max())) {
            break;
        }
    }
    // The margin is in screen pixels. At 1920 by 1080 the box has to lie within 8 to 1912 across
    // and 8 to 1072 upwards; a box that begins at 7 fails.
    constexpr float Margin = 8;
    const Canvas::RectTransform& boxRect = *Canvas::RectTransform::Of(*box);
    const Vector2 first = boxRect.LocalToScreen(boxRect.LocalRect().Min());
    const Vector2 second = boxRect.LocalToScreen(boxRect.LocalRect().Max());
    // The two corners are sorted on each axis after they reach the screen, because a mirrored or
    // turned transform may swap which of them is the lower one. The same is done wherever a local
    // rectangle becomes a screen one.
    const Rect shown = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    const Vector2 screen{static_cast<float>(Render::Screen::Width()), static_cast<float>(Render::Screen::Height())};
    EXPECT_TRUE(shown.Min().x >= Margin && shown.Min().y >= Margin && shown.Max().x <= screen.x - Margin &&
                shown.Max().y <= screen.y - Margin)
        << "the tip's box touches the screen's edge at " << width << ": " << shown.Min().x << "," << shown.Min().y
        << " to " << shown.Max().x << "," << shown.Max().y;
}

// A short note of a screen lies over none of the tutorial's instruction, which it would hide.
void ExpectNoNoteOverTheInstruction(int width) {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> notes =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
    if (!step || !notes) {
        return;
    }
    const Rect instruction = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
    const Rect note = Canvas::ShownBoxOnScreen(std::array{notes->Owner().FindChild("View/Popup")});
    // Both boxes must be shown for the check to say anything. A note or an instruction that is not
    // seen has an empty box, and passes.
    EXPECT_FALSE(!instruction.IsEmpty() && !note.IsEmpty() && instruction.Overlaps(note))
        << "a note lies over the tutorial's instruction at " << width;
}

// Nor over an open window's content, nor over anything else that notes keep clear of.
void ExpectNoNoteOverAWindow(int width) {
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> notes =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
    if (!notes) {
        return;
    }
    const Rect note = Canvas::ShownBoxOnScreen(std::array{notes->Owner().FindChild("View/Popup")});
    std::vector<Rect> kept;
    UI::NoticeKeepOut::ShownRects(kept);
    // An empty note box passes whatever the panels are, so this check can run at any moment, with
    // or without a note on the screen.
    EXPECT_FALSE(!note.IsEmpty() && std::ranges::any_of(kept, [&](const Rect& panel) { return panel.Overlaps(note); }))
        << "a note lies over an open window's content at " << width;
}

// Where the tutorial's instruction and its finger may lie over the words of the screen: over none of those of the
// screen that the step points into, which the player reads to know what the target does, nor, with no window open,
// over those of the screens round it that show, such as the HUD's counters, nor, with one open, over those of the
// screens shown with it under its canvas, such as the class screens' tabs; only over the words a step was decided to
// cover where every place covers some. Nor does the instruction lie over the invitation to tap on.
void ExpectTheTipOffTheLabels(int width, std::span<const std::string_view> mayCover) {
    // Runs a series of checks on one laid out step: the finger against its target, the box and the
    // other controls, then the instruction, finger and invitation against the words of the screen,
    // and last the invitation against the buttons. A step whose target has not been laid out, or
    // is not active, is left alone, so the caller first waits until the tip stands.
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    if (!step || !step->LaidOutArea() || !step->LaidOutArea()->Owner().IsActiveInHierarchy()) {
        return;
    }
    const Rect instruction = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
    const Rect finger = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Effects/Fingers")});
    // The box round the letters that show, joined one by one, and not the text's rectangle, which
    // may be much larger than its words. A text with nothing visible gives an empty box.
    const auto inkOnScreen = [](Canvas::Text& text) {
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(text.Owner());
        Rect ink;
        for (int index = 0; index < std::min(text.CharacterCount(), text.VisibleCharacters()); ++index) {
            const Rect box = text.CharacterBox(index);
            if (box.IsEmpty()) {
                continue;
            }
            const Vector2 first = rect.LocalToScreen(box.Min());
            const Vector2 second = rect.LocalToScreen(box.Max());
            const Rect character = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
            ink = ink.IsEmpty()
                      ? character
                      : Rect::FromCorners(glm::min(ink.Min(), character.Min()), glm::max(ink.Max(), character.Max()));
        }
        return ink;
    };
    // Nor does the finger lie over the middle of its target, where its glyph or picture is: it points from beside it.
    const Canvas::RectTransform& area = *step->LaidOutArea();
    // The middle is the central half each way. A target that reaches from 100 to 200 across has
    // its middle from 125 to 175, so the finger may rest on its outer quarters.
    const Vector2 low = area.LocalToScreen(area.LocalRect().PointAt({0.25f, 0.25f}));
    const Vector2 high = area.LocalToScreen(area.LocalRect().PointAt({0.75f, 0.75f}));
    const Rect middle = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    EXPECT_FALSE(!finger.IsEmpty() && finger.Overlaps(middle))
        << "the tutorial's finger hides its target " << area.Owner().Name() << " at " << width;
    // Nor does it lie on the step's box, or on a control of the screen other than its target, such as the next line
    // of a list of choices, the button under a panel or the tab under a back button, which the player reads as well:
    // all but those that hold the target or lie in it, and the dimmers as large as half the screen.
    // The pointer is drawn in the middle of its square.
    const Vector2 fingerMargin = finger.Size() * Client::Tutorial::TutorialUIUtils::FingerMargin;
    // FingerMargin is a share of the square's size and is taken off on each side. Against the box
    // and the controls only the drawn pointer counts, while the check of the middle above and the
    // words below use the whole square.
    const Rect drawnFinger = Rect::FromCorners(finger.Min() + fingerMargin, finger.Max() - fingerMargin);
    EXPECT_FALSE(!finger.IsEmpty() && drawnFinger.Overlaps(instruction))
        << "the tutorial's finger lies on its instruction at " << width;
    // Only the centre of this box and the centres of the controls are compared further on, to tell
    // what holds the target or lies in it.
    const Rect targetBox = Rect::FromCorners(
        glm::min(area.LocalToScreen(area.LocalRect().Min()), area.LocalToScreen(area.LocalRect().Max())),
        glm::max(area.LocalToScreen(area.LocalRect().Min()), area.LocalToScreen(area.LocalRect().Max())));
    const SceneObject& targetsScreen = Client::Tutorial::ScreenOf(area.Owner(), step->Owner());
    for (const Handle<Canvas::Selectable>& control : targetsScreen.GetComponentsInChildren<Canvas::Selectable>()) {
        // A control that is disabled as a component, inactive, or faded out wholly by its groups
        // is not there for the player. Without a finger no control is measured at all.
        if (finger.IsEmpty() || !control->IsEnabled() || !control->Owner().IsActiveInHierarchy() ||
            Canvas::CanvasGroup::TotalAt(&control->Owner()).Alpha <= 0) {
            continue;
        }
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(control->Owner());
        const Vector2 first = rect.LocalToScreen(rect.LocalRect().Min());
        const Vector2 second = rect.LocalToScreen(rect.LocalRect().Max());
        const Rect box = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
        // The first two tests let off the controls that hold the target and those that lie in it.
        // The other two let off dimmers: at 1920 a control wider than 960 or taller than 540 is
        // passed over, at 2400 one wider than 1200.
        if (box.IsEmpty() || box.Contains(targetBox.Center()) || targetBox.Contains(box.Center()) ||
            box.Width > static_cast<float>(width) / 2 || box.Height > 540) {
            continue;
        }
        EXPECT_FALSE(drawnFinger.Overlaps(box))
            << "the tutorial's finger lies on the control " << control->Owner().Path() << " at " << width;
    }
    const Handle<SceneObject> continues = step->Owner().FindChild("Shown/Input/Continue");
    const Handle<Canvas::Text> invitationText =
        continues && continues->IsActiveInHierarchy() ? continues->GetComponentInChildren<Canvas::Text>() : nullptr;
    // A step that waits for its target's tap has no active invitation. The empty rectangle then
    // passes each later check of the invitation.
    const Rect invitation = invitationText ? inkOnScreen(*invitationText) : Rect{};
    EXPECT_FALSE(!instruction.IsEmpty() && !invitation.IsEmpty() && instruction.Overlaps(invitation))
        << "the tutorial's instruction covers its invitation to tap on at " << width;
    // The words are taken from the screen that holds the target first. What is added below depends
    // on whether a window is open, and leaves out texts within this screen, so that none is
    // measured twice.
    const SceneObject& screen = Client::Tutorial::ScreenOf(step->LaidOutArea()->Owner(), step->Owner());
    std::vector<Handle<Canvas::Text>> texts = screen.GetComponentsInChildren<Canvas::Text>();
    // A notification such as the side menu dims the world as a screen does: what lies behind its dimmer is not read.
    if (Road::Store()->Get<Model::ScreenState>()->ActiveScreen == Rules::ScreenType::None &&
        Road::Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::None) {
        const Canvas::UICanvas* overlay = Canvas::UICanvas::RootAbove(step->Owner());
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Canvas::UICanvas>())) {
            const auto* canvas = dynamic_cast<const Canvas::UICanvas*>(found.Get());
            // Only root canvases below the overlay in sorting order are walked. A nested canvas is
            // skipped because its texts are already found through its root, and the overlay itself
            // holds the tip that is being judged.
            if (canvas && canvas != overlay && Canvas::UICanvas::RootAbove(canvas->Owner()) == canvas &&
                canvas->SortingOrder() < overlay->SortingOrder()) {
                for (const Handle<Canvas::Text>& text : canvas->Owner().GetComponentsInChildren<Canvas::Text>()) {
                    if (!text->Owner().IsWithin(screen)) {
                        texts.push_back(text);
                    }
                }
            }
        }
    } else if (const Canvas::UICanvas* canvas = Canvas::UICanvas::RootAbove(screen)) {
        // With a window open, the screens shown with the target's under the same canvas are read as one with it, as
        // the class screens over their background with its tabs.
        for (const Handle<Canvas::Text>& text : canvas->Owner().GetComponentsInChildren<Canvas::Text>()) {
            if (!text->Owner().IsWithin(screen)) {
                texts.push_back(text);
            }
        }
    }
    for (const Handle<Canvas::Text>& text : texts) {
        // A text that the step may cover is named by its whole wording as shown; part of it does
        // not match. Empty texts and those made invisible by their own alpha or by a group above
        // are not read by the player.
        if (text->GetText().empty() || text->Alpha() <= 0 || Canvas::CanvasGroup::TotalAt(&text->Owner()).Alpha <= 0 ||
            std::ranges::find(mayCover, text->GetText()) != mayCover.end()) {
            continue;
        }
        // What a mask cuts off is not seen, as the items of a reel waiting beyond its window.
        const Rect seen = Testing::Player::ScreenInkOf(*text);
        if (seen.IsEmpty()) {
            continue;
        }
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(text->Owner());
        for (int index = 0; index < std::min(text->CharacterCount(), text->VisibleCharacters()); ++index) {
            const Rect box = text->CharacterBox(index);
            if (box.IsEmpty()) {
                continue;
            }
            const Vector2 first = rect.LocalToScreen(box.Min());
            const Vector2 second = rect.LocalToScreen(box.Max());
            // Each letter is cut to the part of the text that is really seen. A letter half behind
            // a mask from 100 to 120 with the mask's edge at 110 counts only from 100 to 110.
            const Rect ink = Rect::FromCorners(glm::min(first, second), glm::max(first, second)).Intersection(seen);
            if (ink.IsEmpty()) {
                continue;
            }
            EXPECT_FALSE(!instruction.IsEmpty() && instruction.Overlaps(ink))
                << "the tutorial's instruction covers \"" << text->GetText() << "\" (" << text->Owner().Path()
                << ") at " << width;
            EXPECT_FALSE(!finger.IsEmpty() && finger.Overlaps(ink))
                << "the tutorial's finger covers \"" << text->GetText() << "\" at " << width;
            EXPECT_FALSE(!invitation.IsEmpty() && invitation.Overlaps(ink))
                << "the tutorial's invitation to tap on covers \"" << text->GetText() << "\" at " << width;
            // The first letter that is covered ends this text, so a covered sentence reports once
            // and the next text is still checked.
            if (instruction.Overlaps(ink) || finger.Overlaps(ink) || invitation.Overlaps(ink)) {
                break;
            }
        }
    }
    // Nor does the invitation touch a control of the screen, whose edge would cut through it.
    for (const Handle<Canvas::Button>& button : screen.GetComponentsInChildren<Canvas::Button>()) {
        if (invitation.IsEmpty() || Canvas::CanvasGroup::TotalAt(&button->Owner()).Alpha <= 0) {
            continue;
        }
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(button->Owner());
        const Vector2 first = rect.LocalToScreen(rect.LocalRect().Min());
        const Vector2 second = rect.LocalToScreen(rect.LocalRect().Max());
        const Rect control = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
        // The label serves only the failure message, to tell buttons of the same name apart.
        const Handle<Canvas::Text> label = button->Owner().GetComponentInChildren<Canvas::Text>();
        // Inside a control, as a card's empty foot, it keeps clear of the edge by a few pixels as well.
        constexpr float Clear = 4;
        // Either the invitation lies wholly outside a button, or wholly inside with 4 pixels to
        // spare. On a button from 100 to 300 across, an invitation from 110 to 290 passes, while
        // one from 102 to 290 fails, as does one from 90 to 200.
        const Rect inside =
            Canvas::Insets{.Left = Clear, .Top = Clear, .Right = Clear, .Bottom = Clear}.Shrink(control);
        EXPECT_FALSE(invitation.Overlaps(control) &&
                     !(inside.Contains(invitation.Min()) && inside.Contains(invitation.Max())))
            << "the tutorial's invitation to tap on touches the control " << button->Owner().Name() << " \""
            << (label ? label->GetText() : "") << "\" at " << width;
    }
}

} // namespace

namespace {

// Nor does the tutorial's instruction lie over the player's own figure or its bar where they are seen, with no window
// open or between and beside the panels of an open one; only a figure wholly under one of those panels is not seen.
void ExpectTheTipOffThePlayerWhereSeen(int width) {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    if (!step || !step->LaidOutArea() || !step->LaidOutArea()->Owner().IsActiveInHierarchy()) {
        return;
    }
    // An instruction that is not shown can cover nobody, and the check ends there.
    const Rect instruction = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
    if (instruction.IsEmpty()) {
        return;
    }
    std::vector<Rect> panels;
    const SceneObject& screen = Client::Tutorial::ScreenOf(step->LaidOutArea()->Owner(), step->Owner());
    const Canvas::UICanvas* canvas = Canvas::UICanvas::RootAbove(screen);
    // Panels are gathered only while a screen is open. With none open the list stays empty, and
    // then the player counts as seen wherever its box is not empty.
    if (canvas && Road::Store()->Get<Model::ScreenState>()->ActiveScreen != Rules::ScreenType::None) {
        for (const Handle<Canvas::Image>& image : canvas->Owner().GetComponentsInChildren<Canvas::Image>()) {
            // An image hides what is behind it only when it is nearly opaque, by its own alpha
            // times that of its groups. An image of 0.95 under a group of 0.9 comes to 0.855, so
            // it is taken as see-through and the player behind it still has to be kept clear.
            if (!image->IsEnabled() || !image->Owner().IsActiveInHierarchy() ||
                image->GetColor().a * Canvas::CanvasGroup::TotalAt(&image->Owner()).Alpha < 0.9f) {
                continue;
            }
            const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(image->Owner());
            const Vector2 first = rect.LocalToScreen(rect.LocalRect().Min());
            const Vector2 second = rect.LocalToScreen(rect.LocalRect().Max());
            panels.push_back(Rect::FromCorners(glm::min(first, second), glm::max(first, second)));
        }
    }
    // Hidden means that both corners lie in one and the same panel. A figure that sticks out of a
    // panel, or that is covered only by two panels together, counts as seen, which errs towards
    // asking the tip to keep clear.
    const auto seen = [&](const Rect& box) {
        return !box.IsEmpty() && std::ranges::none_of(panels, [&](const Rect& panel) {
            return panel.Contains(box.Min()) && panel.Contains(box.Max());
        });
    };
    const Rect figure = Battle::ShownOwnUnitFigureBox();
    const Rect bar = Battle::ShownOwnUnitBarBox();
    EXPECT_FALSE(seen(figure) && instruction.Overlaps(figure))
        << "the tutorial's instruction lies on the player's figure at " << width;
    EXPECT_FALSE(seen(bar) && instruction.Overlaps(bar))
        << "the tutorial's instruction lies on the player's bar at " << width;
}

// Checks and photographs the present screen at 1920 and then at 2400 pixels, the second picture
// under the name with "_wide" added. The checks of notes run for every look; those of the tip
// against words, player and edges run only when asked for, as a road may look at a screen whose
// tip is not the matter. Each size is checked before its picture is taken, and the screen is 1920
// wide again at the end.
void LookAtTheScreenAtBothSizes(std::string_view name, bool tipOffTheLabels,
                                std::span<const std::string_view> mayCover = {}) {
    // A road may come from another size, or have set this one without the frames that lay the screen out for it.
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(3);
    // The frame gets up to 60 frames to arrive. Without this wait the picture would catch it in
    // flight, with the instruction not shown yet and nothing for the checks to measure.
    for (int frame = 0; frame < 60 && TheTutorialsFrameIsOnItsWay(); ++frame) {
        Road::StepFrame();
    }
    EXPECT_FALSE(TheTutorialsFrameIsOnItsWay()) << "the tutorial's frame does not reach its target";
    ExpectNoNoteOverTheInstruction(1920);
    ExpectNoNoteOverAWindow(1920);
    if (tipOffTheLabels) {
        ExpectTheTipOffTheLabels(1920, mayCover);
        ExpectTheTipOffThePlayerWhereSeen(1920);
        ExpectTheTipsWordsPaddedAndItsBoxOffTheEdges(1920);
    }
    Testing::Picture::Take(name);
    Render::Screen::SetSize(2400, 1080);
    Road::StepFrames(3);
    ExpectNoNoteOverTheInstruction(2400);
    ExpectNoNoteOverAWindow(2400);
    if (tipOffTheLabels) {
        ExpectTheTipOffTheLabels(2400, mayCover);
        ExpectTheTipOffThePlayerWhereSeen(2400);
        ExpectTheTipsWordsPaddedAndItsBoxOffTheEdges(2400);
    }
    Testing::Picture::Take(std::string(name) + "_wide");
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(3);
    // The chosen cells are judged once, after the return to 1920, since what they look at is the
    // tint of a control and not its place.
    Road::ExpectTheChosenLit();
}

} // namespace

// The plain look, which still fails on a note over the instruction or over a window, and on a
// chosen cell that is dimmed.
void Road::LookAtBothSizes(std::string_view name) {
    LookAtTheScreenAtBothSizes(name, false);
}

// The strict look for a screen with a tip. The words in mayCover are excused from the check of
// labels alone; the player, the controls and the screen's edges are still judged.
void Road::LookAtTheTipAtBothSizes(std::string_view name, std::initializer_list<std::string_view> mayCover) {
    // The list is passed on as a view. Its array lives until the caller's whole expression ends,
    // which outlasts this call, but a view kept any longer would point at nothing.
    LookAtTheScreenAtBothSizes(name, true, mayCover);
}

namespace {

// Two rules on the invitation to tap on. It may not cut through the edge of a framed panel, unless
// mayCross allows that, and it may never lie on a low bar, whether it may cross or not. There has
// to be a laid out step; one that shows no invitation passes at that width.
void ExpectTheInvitationClearOfThePanels(bool mayCross) {
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Road::StepFrames(3);
        const Handle<Client::Tutorial::TutorialStepUIComponent> step =
            Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
        ASSERT_TRUE(step && step->LaidOutArea());
        const Handle<SceneObject> continues = step->Owner().FindChild("Shown/Input/Continue");
        if (!continues || !continues->IsActiveInHierarchy()) {
            continue; // a step that waits for its target's tap
        }
        const Handle<Canvas::Text> text = continues->GetComponentInChildren<Canvas::Text>();
        const Canvas::RectTransform& textRect = *Canvas::RectTransform::Of(text->Owner());
        // The invitation is measured by its visible letters, so the empty room of its text
        // rectangle does not count as crossing a frame.
        Rect invitation;
        for (int index = 0; index < std::min(text->CharacterCount(), text->VisibleCharacters()); ++index) {
            const Rect box = text->CharacterBox(index);
            if (box.IsEmpty()) {
                continue;
            }
            const Vector2 first = textRect.LocalToScreen(box.Min());
            const Vector2 second = textRect.LocalToScreen(box.Max());
            const Rect character = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
            invitation = invitation.IsEmpty() ? character
                                              : Rect::FromCorners(glm::min(invitation.Min(), character.Min()),
                                                                  glm::max(invitation.Max(), character.Max()));
        }
        const SceneObject& screen = Client::Tutorial::ScreenOf(step->LaidOutArea()->Owner(), step->Owner());
        for (const Handle<Canvas::Image>& image : screen.GetComponentsInChildren<Canvas::Image>()) {
            const Ref<Render::Sprite>& sprite = image->GetSprite();
            // Only an image whose sprite has a border counts as a panel here. Plain pictures and
            // fills without one are passed over, as are images that are inactive or fully
            // transparent.
            if (!sprite || sprite->Border == Vector4{} || !image->Owner().IsActiveInHierarchy() ||
                image->GetColor().a <= 0 || Canvas::CanvasGroup::TotalAt(&image->Owner()).Alpha <= 0) {
                continue;
            }
            const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(image->Owner());
            const Vector2 first = rect.LocalToScreen(rect.LocalRect().Min());
            const Vector2 second = rect.LocalToScreen(rect.LocalRect().Max());
            const Rect panel = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
            // Lying wholly within a panel is no crossing: both corners of the invitation are in
            // it, and its frame goes round the words.
            const bool inside = panel.Contains(invitation.Min()) && panel.Contains(invitation.Max());
            EXPECT_FALSE(!mayCross && invitation.Overlaps(panel) && !inside)
                << "the invitation to tap on crosses the frame of " << image->Owner().Path() << " at " << width;
            // A panel less than twice as tall as the words is a bar. For an invitation 30 pixels
            // tall, a panel of 50 is a bar and one of 60 is not; on a bar even words that lie
            // wholly inside are a fault.
            EXPECT_FALSE(invitation.Overlaps(panel) && panel.Height < 2 * invitation.Height)
                << "the invitation to tap on lies on the bar " << image->Owner().Path() << " at " << width;
        }
    }
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(3);
}

} // namespace

void Road::ExpectTheTipOffTheControls() {
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        ExpectTheStepsBoxOffTheControls(fmt::format("{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// Unlike the look at labels, this demands a step whose box is shown, and fails without one. It
// measures at whatever size the screen has now, so the caller sets the size, steps the frames and
// names the case in where for the messages.
void Road::ExpectTheStepsBoxOffTheControls(std::string_view where) {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    ASSERT_TRUE(step && step->LaidOutArea());
    const Rect instruction = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
    ASSERT_FALSE(instruction.IsEmpty()) << "the step's box is not shown at " << where;
    const auto onScreen = [](const SceneObject& owner) {
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(owner);
        const Vector2 first = rect.LocalToScreen(rect.LocalRect().Min());
        const Vector2 second = rect.LocalToScreen(rect.LocalRect().Max());
        return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    };
    const Rect target = onScreen(step->LaidOutArea()->Owner());
    // The target's own screen is the first to be searched. With no screen open the HUD and the
    // other canvases under the overlay are in sight as well, and are added below. A control may
    // then be met twice, which only repeats its message.
    std::vector<const SceneObject*> screens{&Client::Tutorial::ScreenOf(step->LaidOutArea()->Owner(), step->Owner())};
    if (ActiveScreen() == Rules::ScreenType::None) {
        const Canvas::UICanvas* overlay = Canvas::UICanvas::RootAbove(step->Owner());
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Canvas::UICanvas>())) {
            const auto* canvas = dynamic_cast<const Canvas::UICanvas*>(found.Get());
            if (canvas && canvas != overlay && Canvas::UICanvas::RootAbove(canvas->Owner()) == canvas &&
                canvas->SortingOrder() < overlay->SortingOrder()) {
                screens.push_back(&canvas->Owner());
            }
        }
    }
    const float width = static_cast<float>(Render::Screen::Size().x);
    // The target's own controls, those that hold it, and the dimmers as large as half the screen aside.
    for (const SceneObject* screen : screens) {
        for (const Handle<Canvas::Selectable>& control : screen->GetComponentsInChildren<Canvas::Selectable>()) {
            if (!control->IsEnabled() || !control->Owner().IsActiveInHierarchy() ||
                Canvas::CanvasGroup::TotalAt(&control->Owner()).Alpha <= 0) {
                continue;
            }
            const Rect box = onScreen(control->Owner());
            // Let off are the controls round the target, those within it, and those too large to
            // be anything but a dimmer. A tab of 300 by 80 beside the target is judged; a backdrop
            // of 1920 by 1080 is not.
            if (box.IsEmpty() || box.Contains(target.Center()) || target.Contains(box.Center()) ||
                box.Width > width / 2.0f || box.Height > 540) {
                continue;
            }
            EXPECT_FALSE(instruction.Overlaps(box))
                << "the step's box covers the control " << control->Owner().Path() << " at " << where;
        }
    }
}

void Road::ExpectTheInvitationOffThePanels() {
    ExpectTheInvitationClearOfThePanels(false);
}

// The looser form, for a step whose words may cross the frame of a tall panel. What remains is the
// rule that they lie on no low bar.
void Road::ExpectTheInvitationOnNoBar() {
    ExpectTheInvitationClearOfThePanels(true);
}

namespace {

// A cell, such as a tab or a recipe, that is itself a control is the chosen one of its row when it cannot be pressed
// while a cell of the same kind beside it can. A row that is off as a whole has no chosen one; a button inside a cell,
// such as an empty quick slot's, and a cell that its own group fades, such as an empty slot or a locked tab, are off
// for their own reasons, as is a button that pays, which is off while its price cannot be met.
bool IsChosen(const Canvas::Selectable& control) {
    const SceneObject& owner = control.Owner();
    const Handle<UI::UIComponentBase> cell = owner.GetComponent<UI::UIComponentBase>();
    const Handle<Canvas::CanvasGroup> group = owner.GetComponent<Canvas::CanvasGroup>();
    // Left out at once are a control that is no cell itself, one without a row, one faded by its
    // own group, and one that pays. Each of them may be off for a reason other than being chosen.
    if (!cell || !owner.Parent() || (group && group->Alpha() < 1) ||
        owner.GetComponent<Client::Common::CurrencyButtonUIComponent>()) {
        return false;
    }
    const UI::UIComponentBase& cellComponent = *cell;
    // Through a reference typeid gives the type of the object itself, so a tab is compared with
    // tabs and a recipe with recipes, though both are held as the common base.
    const std::type_info& kind = typeid(cellComponent);
    for (const Ref<SceneObject>& peer : owner.Parent()->Children()) {
        if (peer.Get() == &owner || !peer->IsActiveInHierarchy() ||
            std::ranges::none_of(peer->Components(), [&](const Ref<Component>& component) {
                const Component& peerComponent = *component;
                return typeid(peerComponent) == kind;
            })) {
            continue;
        }
        const Handle<Canvas::Selectable> other = peer->GetComponent<Canvas::Selectable>();
        // One neighbour of the same kind that can be pressed is enough. In a row of three tabs
        // with one off and two on, the one that is off is the chosen one; with all three off the
        // row has none.
        if (other && other->IsSwitchedOn() && other->IsInteractable()) {
            return true;
        }
    }
    return false;
}

} // namespace

// A chosen cell cannot be pressed, so it is in the disabled state, whose tint would grey it as if
// it were locked. This goes through every control in the scenes and fails for a chosen one whose
// own graphic or label is dimmed.
void Road::ExpectTheChosenLit() {
    const auto dimmed = [](const Canvas::Graphic& graphic) {
        const Color tint = graphic.CurrentTint();
        // Dimmed means see-through at all, or with even the strongest colour below 0.9. A tint of
        // 0.95, 0.6, 0.2 is a colour and passes; a grey of 0.8, 0.8, 0.8 is dimmed.
        return tint.a < 1 || std::max({tint.r, tint.g, tint.b}) < 0.9f;
    };
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Canvas::Selectable>())) {
        const Handle<Canvas::Selectable> control = found.As<Canvas::Selectable>();
        if (control->State() != Canvas::SelectionState::Disabled || !IsChosen(*control)) {
            continue;
        }
        for (const Handle<Canvas::Graphic>& graphic : control->Owner().GetComponentsInChildren<Canvas::Graphic>()) {
            const bool isLabel = graphic.As<Canvas::Text>() != nullptr;
            // Labels anywhere below the control and the graphic on the control itself are judged.
            // Other graphics inside it, such as an icon, may have a tint of their own.
            if ((isLabel || &graphic->Owner() == &control->Owner()) && dimmed(*graphic)) {
                ADD_FAILURE() << "the chosen " << control->Owner().Path() << " is dimmed at "
                              << graphic->Owner().Path();
            }
        }
    }
}

// The window of where to go has to be open already, with the screen at 1920 by 1080, because the
// first round measures without setting a size. Each size is checked before its picture is taken.
void Road::LookAtThePlaceCardsAtBothSizes(const std::string& name) {
    // What a card's picture puts on the screen: the card with it against the card without it, both drawn, so that a
    // picture whose image is set but whose pixels never reach the screen is caught too.
    const auto drawnPixels = [](const Handle<UI::ContentImage>& image) {
        SceneObject& shown = image->Owner();
        const Rect area = Testing::Player::ScreenRectOf(shown);
        const Testing::Picture with = Testing::Picture::Take();
        // The picture is hidden for one frame and shown again, so the card ends as it began. The
        // frame after each switch is needed for the change to be drawn before the next picture is
        // taken or the next card is measured.
        shown.SetActive(false);
        StepFrames(1);
        const int drawn = with.CountDifferences(Testing::Picture::Take(), area);
        shown.SetActive(true);
        StepFrames(1);
        // The share of the area whose pixels changed. An area of 200 by 100 with 12000 changed
        // pixels gives 0.6; the lower limit of one pixel keeps an empty area from dividing by
        // zero.
        return static_cast<float>(drawn) / Max(area.Width * area.Height, 1.0f);
    };
    const auto expectPictures = [&](std::string_view size) {
        std::size_t cards = 0;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::MatchFlow::LocationChangeElementUIComponent>())) {
            const SceneObject& card = found->Owner();
            const Handle<SceneObject> label = card.FindChild("Card/Label");
            // A card without a label is known by its object's name, so that the messages can still
            // tell which card failed.
            const std::string place = label ? std::string(label->GetComponent<Canvas::Text>()->GetText()) : card.Name();
            const Handle<UI::ContentImage> picture =
                card.FindChild("Card/Illustration")->GetComponent<UI::ContentImage>();
            const Handle<UI::ContentImage> icon = card.FindChild("Card/Icon")->GetComponent<UI::ContentImage>();
            // Being active is not enough: the image must have finished loading and hold a sprite
            // with a texture. The count of drawn pixels below then shows whether that texture
            // reaches the screen.
            const auto shows = [](const UI::ContentImage& image) {
                return image.Owner().IsActiveInHierarchy() && image.IsEnabled() && !image.IsLoading() &&
                       image.GetSprite() && image.GetSprite()->Texture;
            };
            // Every place of the sample game has a picture; the world map shows its icon alone.
            const Handle<UI::ContentImage>& shown = place == "World map" ? icon : picture;
            ASSERT_TRUE(shows(*shown)) << place << " shows no picture at " << size;
            // About three fifths of a card's picture differ from the card behind it; a dimmed card's less.
            EXPECT_GT(drawnPixels(shown), 0.05f) << place << "'s picture is not drawn at " << size;
            ++cards;
        }
        // At least two places are needed. Without this a window that shows no cards would pass, as
        // the loop would have nothing to fail on.
        EXPECT_GT(cards, 1u) << "the window of where to go shows no places at " << size;
    };
    expectPictures("16:9");
    Testing::Picture::Take(name);
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    expectPictures("20:9");
    Testing::Picture::Take(name + "_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// One sum over the pockets, the preset and every currency, by count and not by slot: a stack of
// 10, a single item and 200 of a currency give 211. It serves to see that a reward has come,
// whichever of these it went to.
int Road::OwnedItems() {
    int count = 0;
    const Ref<State::PlayerInventoryState> inventory = Store()->Get<State::PlayerInventoryState>();
    for (const State::SlotList* slots : {&inventory->Pockets.Items, &inventory->Preset.Items}) {
        for (const State::Slot& slot : *slots) {
            count += slot ? static_cast<int>(slot->Count) : 0;
        }
    }
    for (const auto& [currency, amount] : Store()->Get<State::CurrencyState>()->Currency) {
        count += static_cast<int>(amount);
    }
    return count;
}

// Counts one kind of item over all its stacks in the pockets and the preset. Currencies are not
// looked at here, unlike in the sum of all that is owned.
std::uint32_t Road::Carried(std::string_view item) {
    const Core::ItemId id = Core::IdOf<Core::ItemId>(item);
    const Ref<State::PlayerInventoryState> inventory = Store()->Get<State::PlayerInventoryState>();
    std::uint32_t count = 0;
    for (const State::SlotList* slots : {&inventory->Pockets.Items, &inventory->Preset.Items}) {
        for (const State::Slot& slot : *slots) {
            count += slot && slot->Id == id ? slot->Count : 0;
        }
    }
    return count;
}

// Unlike the living enemies, this takes every unit of the kind, tagged dead or not. The list is
// complete before it is returned, so a caller may fell the units while walking it.
std::vector<Ecs::Entity> Road::Units(std::string_view name) {
    std::vector<Ecs::Entity> units;
    const Core::UnitId id = Core::IdOf<Core::UnitId>(name);
    for (const auto [unit, unitId] : Battle::Query<Ecs::Entity, Core::UnitId, Battle::With<Battle::UnitTag>>(World())) {
        if (unitId == id) {
            units.push_back(unit);
        }
    }
    return units;
}

// The first foe in reach brings the step that asks for the first blow, whose panels take the keys as they take the
// fingers: the walk ends there, if it has not ended before.
void Road::WalkUpToTheKeepsFirstFoe() {
    const auto asked = [] { return static_cast<bool>(Testing::Player::FindText(FirstStepInstruction)); };
    // First along x until past 8, then along z until past -12. Each key is released after its leg
    // whatever ended it, or the player would walk on by itself. When the step has been asked for
    // on the first leg, the second has its end already met.
    Input::Feed::PressKey(Input::Key::D);
    StepUntil([&] { return PlayerPosition().x > 8 || asked(); }, 600);
    Input::Feed::ReleaseKey(Input::Key::D);
    Input::Feed::PressKey(Input::Key::W);
    StepUntil([&] { return PlayerPosition().z > -12 || asked(); }, 600);
    Input::Feed::ReleaseKey(Input::Key::W);
}

// Walks by a finger on the virtual stick and aims anew every tenth of a second, so the player is
// steered back when something pushes it aside. It goes straight and finds no way round a wall; the
// result tells whether the target was reached within the given seconds.
bool Road::WalkTo(const Vector3& target, double seconds) {
    // A step that asks for a blow covers the stick with its overlay and would take the finger, so
    // it is answered before the stick is pressed.
    StrikeWhenTheTutorialAsks();
    const Handle<Battle::VirtualJoystick> stick =
        CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
    const Vector2 center = Testing::Player::Spot(*stick).Point;
    Testing::Player::Press(center);
    bool arrived = false;
    for (double walked = 0; walked < seconds && !arrived; walked += 0.1) {
        const Vector3 offset = target - PlayerPosition();
        // Height is left out, so a target on higher or lower ground can still be reached.
        const Vector2 flat(offset.x, offset.z);
        const float distance = std::sqrt(Dot(flat, flat));
        arrived = distance < 0.6f;
        // On arrival the finger goes back to the centre, which also keeps a distance near zero out
        // of the division. Otherwise it is held 120 pixels out: for a target 3 to the right and 4
        // ahead the distance is 5, and the finger goes 72 right and 96 up.
        Testing::Player::Move(arrived ? center : center + flat / distance * 120.0f);
        StepSeconds(0.1);
    }
    Testing::Player::Release();
    StepSeconds(0.2);
    return arrived;
}

bool Road::IsPlayerDead() {
    return World().Get<Battle::LifeCycleState>(PlayerUnit()).Value == Battle::LifeCycleType::Dead;
}

// The screen box round the projected bounds of all renderers of one type below the object. It
// comes from boxes in the world and not from pixels, so it may be somewhat larger than what is
// drawn. The type asked for has to be a kind of renderer.
Rect Road::DrawnOnTheScreen(const SceneObject& object, Type renderers) {
    Vector2 low(1e9f);
    Vector2 high(-1e9f);
    for (const Handle<Component>& found : object.FindComponents(renderers, SearchIn::Children)) {
        const Bounds bounds = found.As<Render::Renderer>()->WorldBounds();
        // The three bits of the number pick the upper or lower bound on each axis. Corner 5 has
        // bits one and four, which is the greatest x, the least y and the greatest z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 at{(corner & 1) ? bounds.Max().x : bounds.Min().x,
                             (corner & 2) ? bounds.Max().y : bounds.Min().y,
                             (corner & 4) ? bounds.Max().z : bounds.Min().z};
            const Vector2 point(Render::Camera::Main()->WorldToScreen(at));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The bounds start inside out, so if no renderer was found the low corner is still beyond the
    // high one, and the result is empty.
    return low.x > high.x ? Rect{} : Rect::FromCorners(low, high);
}

// The listener has to be spawned before the play that is to be judged, as it can tell only of what
// is sent while it is there. ExpectNoTeamSignal reads it afterwards.
Handle<Testing::Heard<Battle::SendTeamSignalEvent>> Road::HearTeamSignals() {
    return Spawn<Testing::Heard<Battle::SendTeamSignalEvent>>(Client::StaticUIActivator::CanvasInstance());
}

// Looks for a signal in three places in turn: sent as an event, active in the store, and shown on
// the HUD. A fault in any one of them is told apart by its message.
void Road::ExpectNoTeamSignal(const Handle<Testing::Heard<Battle::SendTeamSignalEvent>>& sent,
                              const Handle<Battle::BattleGroup>& battle) {
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->Events.empty()) << sent->Events.size() << " team signals sent by a player alone";
    const Ref<Battle::ActiveTeamSignalsState> active = Store()->Get<Battle::ActiveTeamSignalsState>();
    // A store that has no such state yet is as good as one with no active signals.
    EXPECT_TRUE(!active || active->ActiveSignals.empty()) << "a team signal is active";
    const Handle<Battle::TeamSignalNotificationsUIComponent> list =
        battle->Owner().GetComponentInChildren<Battle::TeamSignalNotificationsUIComponent>();
    ASSERT_TRUE(list) << "the HUD has no list of team signals";
    for (const Ref<SceneObject>& line : list->Owner().Children()) {
        const Handle<Battle::TeamSignalNotificationUIComponent> view =
            line->GetComponent<Battle::TeamSignalNotificationUIComponent>();
        // Lines may stand in the list without being seen. Only one that is shown or is fading out
        // counts as a signal on the HUD.
        EXPECT_TRUE(!view ||
                    (view->State() != Battle::TriggerState::Show && view->State() != Battle::TriggerState::FadeOut))
            << "a team signal is shown on the HUD";
    }
}

// False is returned only for a wrong scene, where the road cannot go on. An empty stand is
// reported as a failure, but the result is still true, so the choice of the class goes on.
bool Road::ExpectTheClassSelection() {
    if (Scenes::Active().Name() != "ClassSelection") {
        ADD_FAILURE() << "the first scene is " << Scenes::Active().Name();
        return false;
    }
    // The stands are looked at only once the loading screen is gone, when their figures are to be
    // there.
    WaitForTheLoadingScreen();
    for (const char* stand : {"Stand1", "Stand2", "Stand3"}) {
        const SceneObject& figure = InClassSelection(fmt::format("Stands/{0}/MaleUnit/MaleVisual", stand));
        const Handle<Render::SkinnedMeshRenderer> body = figure.GetComponentInChildren<Render::SkinnedMeshRenderer>();
        EXPECT_TRUE(figure.IsActiveInHierarchy() && body && body->GetMesh()) << stand << " stands empty";
    }
    return true;
}

// Zero when the battle has nothing that follows quest targets, so this number alone does not tell
// an absent follower from a quest without targets.
std::size_t Road::TrackedTargets() {
    const Handle<Client::Quests::QuestTargetValidationProvider> provider =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    return provider ? provider->ValidQuestTargets().size() : 0;
}

// Follows the first quest from the store outwards: the tutorial has started with it, it was given
// by the tutorial, it is the one tracked, its targets are found in the battle, and at last they
// are pointed out on the screen. The first message to fail shows how far it got.
void Road::ExpectTheTutorialQuestTracked() {
    const Core::QuestId first = Core::IdOf<Core::QuestId>("clear_the_keep");
    const Ref<State::TutorialState> tutorial = Store()->Get<State::TutorialState>();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->IsTutorialStarted);
    EXPECT_EQ(tutorial->ActiveQuestId, first);
    const State::QuestState* quest = Store()->Get<State::QuestsState>()->Quests.Find(first);
    EXPECT_TRUE(quest && quest->Source == State::QuestSource::Tutorial) << "the tutorial's first quest is not given";
    EXPECT_EQ(Model::QuestTrackingUtils::GetCurrentTrackingQuest(*Store()->Get<Model::QuestTrackingRuntimeState>()),
              first);
    // The targets are gathered in the battle over some frames after the store has the quest, so
    // they are asked for only after half a second.
    StepSeconds(0.5);
    const Handle<Client::Quests::QuestTargetValidationProvider> provider =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(provider && provider->IsEnabled()) << "nothing follows the quest's targets";
    EXPECT_TRUE(provider->GetQuestData().IsLocationValid);
    EXPECT_GT(TrackedTargets(), 1u);
    EXPECT_TRUE(provider->ClosestQuestTarget());
    ExpectTheTrackedQuestPointedOut();
}

// Returns how many marks could be measured. A mark that is hidden, or whose unit has no head bone,
// is passed over in silence, so a caller that needs a mark has to look at the number.
int Road::ExpectTheMarksOverTheHeads() {
    int seen = 0;
    for (const Handle<Client::Quests::InWorldQuestIconProvider>& mark :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::Quests::InWorldQuestIconProvider>()) {
        const Handle<SceneObject> shape = mark->Owner().FindChild("Mark");
        const Handle<GroupComponent> group = mark->IconGroup();
        const Ref<Battle::IUnitBonesProvider> bones = group ? group->Cast<Battle::IUnitBonesProvider>() : nullptr;
        const Handle<Transform> head = bones ? bones->Head() : nullptr;
        if (!shape || !shape->IsActiveInHierarchy() || !head) {
            continue;
        }
        ++seen;
        // A mark brought down under the screen's top stands lower over the head, still over it.
        const Handle<UI::FigureKeepOut> down = shape->GetComponent<UI::FigureKeepOut>();
        // For a head bone at 1.7 m a mark has to stand above 2.0 m, or above 1.75 m when it has
        // been brought down under the top of the screen.
        const float least = down && down->IsMarked() ? 0.05f : 0.3f;
        EXPECT_GT(shape->GetTransform().Position().y, head->Position().y + least)
            << "a mark stands inside its unit, " << head->Position().y - shape->GetTransform().Position().y
            << " m under its head's bone";
    }
    return seen;
}

void Road::ExpectTheTrackedQuestPointedOut() {
    StepSeconds(0.5);
    const SceneObject& battle = CurrentBattle()->Owner();
    // The keep's quest wants a compass, and its nearest foe stands further than two metres from the gate.
    const Handle<Client::Quests::QuestTargetController> controller =
        battle.GetComponentInChildren<Client::Quests::QuestTargetController>();
    ASSERT_TRUE(controller && controller->Compass()) << "the player has no quest compass";
    EXPECT_TRUE(controller->Compass()->IsShown()) << "the compass does not show";
    // Its foes are marked with the quest's icon on the minimap, and over them in the world.
    const Ref<Client::Minimap::ActiveMinimapIconsState> minimap =
        Store()->Get<Client::Minimap::ActiveMinimapIconsState>();
    ASSERT_TRUE(minimap);
    const auto questIcon = Core::IdOf<Core::MinimapIconId>("quest");
    // One visible quest icon is enough. Icons that are present but hidden do not count, as the
    // player cannot see them.
    EXPECT_TRUE(std::ranges::any_of(minimap->Icons.Values(),
                                    [&](const Client::Minimap::MinimapIconReferenceConfig& icon) {
                                        return icon.IconId == questIcon && !icon.IsHidden;
                                    }))
        << "no quest icon on the minimap";
    const auto marks = battle.GetComponentsInChildren<Client::Quests::InWorldQuestIconProvider>();
    const auto shown = [](const Handle<Client::Quests::InWorldQuestIconProvider>& mark) {
        const Handle<SceneObject> shape = mark->Owner().FindChild("Mark");
        return shape && shape->IsActiveInHierarchy();
    };
    EXPECT_TRUE(std::ranges::any_of(marks, shown)) << "no foe is marked in the world";
    // Each mark stands over the foe that it marks, and follows it.
    const Handle<Client::Quests::QuestTargetValidationProvider> provider =
        battle.GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(provider);
    for (const Handle<Client::Quests::InWorldQuestIconProvider>& mark : marks) {
        if (!shown(mark)) {
            continue;
        }
        // Place is compared on the ground only, because the mark hangs over the head while the
        // target's position has its own height. Half a metre lets the mark lag a little behind a
        // foe that moves.
        const Vector3 place = Flatten(mark->Owner().FindChild("Mark")->GetTransform().Position());
        EXPECT_TRUE(std::ranges::any_of(
            provider->ValidQuestTargets(),
            [&](const auto& target) { return target && glm::distance(place, Flatten(target->Position())) < 0.5f; }))
            << "a mark stands at " << place.x << ", " << place.z << ", over no target of the quest";
    }
    ExpectTheMarksOverTheHeads();
    // The tutorial's card names the quest on the HUD, once the window of the location's task is gone from over it.
    const Handle<Client::Quests::TutorialQuestTrackingRootUIComponent> panel =
        battle.GetComponentInChildren<Client::Quests::TutorialQuestTrackingRootUIComponent>();
    ASSERT_TRUE(panel) << "the HUD has no panel of the tutorial's quest";
    const Handle<SceneObject> card = panel->Owner().Parent()->FindChild("TutorialView");
    const auto noWindow = [] {
        const Ref<Model::NotificationState> notification = Store()->Get<Model::NotificationState>();
        return !notification || notification->ActiveNotification == Rules::NotificationType::None;
    };
    // Holds in both cases: with a window open the card must be hidden, with none it must be shown.
    // Only then are the windows waited out, so that the card is also seen for certain.
    EXPECT_EQ(card && card->IsActiveInHierarchy(), noWindow()) << "the card does not follow the windows over the HUD";
    StepUntil(noWindow, 900);
    StepFrames(2);
    EXPECT_TRUE(card && card->IsActiveInHierarchy()) << "the tutorial's quest card is not shown";
}

// Measures first and then expects what fits the distance, so it can be called anywhere on the way.
// The threshold is read from the controller: with 2 m the compass has to be hidden at 1.9 and
// shown at exactly 2.
void Road::ExpectTheCompassHiddenNearItsTarget() {
    const Handle<Client::Quests::QuestTargetController> controller =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetController>();
    const Handle<Client::Quests::QuestTargetValidationProvider> provider =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(controller && controller->Compass() && provider && provider->ClosestQuestTarget());
    const Vector3 feet = controller->Compass()->GetTransform().Position();
    const float distance = glm::distance(Flatten(feet), Flatten(provider->ClosestQuestTarget()->Position()));
    if (distance < controller->DistanceThreshold()) {
        EXPECT_FALSE(controller->Compass()->IsShown()) << "the compass shows " << distance << " m from its target";
    } else {
        EXPECT_TRUE(controller->Compass()->IsShown()) << "the compass hides " << distance << " m from its target";
    }
}

// Each arrival goes through here. The second after the location is ready gives the season's
// preview time to open by itself, so that it can be closed before the road's next tap lands on it.
void Road::ArriveInTheLocation() {
    WaitForTheLocation();
    StepSeconds(1);
    PutAwayTheSeasonsPreview();
}

// Does nothing when the preview is not the open screen, so it can be called wherever the preview
// may have come up.
void Road::PutAwayTheSeasonsPreview() {
    if (ActiveScreen() != Rules::ScreenType::BattlePassPreview) {
        return;
    }
    Testing::Player::Tap(In<Client::BattlePass::BattlePassPreviewRootUIComponent>("View/Panel/Close"));
    StepFrames(3);
}

// Puts the player there at once through its nav agent, not along a path. Callers step about half a
// second before they measure, so that the camera and what reacts to the player's place can follow.
void Road::PutThePlayerAt(const Vector3& position) {
    Battle::NavMeshAgentExtensions::SetPosition(World(), World().Get<Battle::NavMeshAgentReference>(PlayerUnit()),
                                                position, {});
}

// Visits a grid of places round the centre, both ends included, and calls back twice at each. From
// -2 to 2 by 2 across, with a single place along, makes three places and six calls. The step must
// be above zero, or the loop would not end.
void Road::StandRound(const Vector3& centre, Steps across, Steps along,
                      const std::function<void(const StoodAt& stood)>& atEachWidth) {
    for (float x = across.First; x <= across.Last; x += across.Step) {
        for (float z = along.First; z <= along.Last; z += along.Step) {
            PutThePlayerAt(centre + Vector3(x, 0, z));
            StepSeconds(0.5);
            for (const int width : {1920, 2400}) {
                // No frame is stepped between the new size and the call, so whoever measures in
                // the callback has to step first, as the look at the compass does.
                Render::Screen::SetSize(width, 1080);
                atEachWidth({x, z, width});
            }
        }
    }
    Render::Screen::SetSize(1920, 1080);
}

// Returns how many times the compass was shown, with the two widths of one place counted apart.
// The look is called only for those, so a caller checks the number too, or a compass that never
// shows would pass.
int Road::LookAtTheCompassFromRound(const Vector3& centre, Steps across, Steps along,
                                    const std::function<void(const Rect& arrow, const StoodAt& stood)>& look) {
    const Handle<Client::Quests::QuestTargetCompass> compass =
        Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
    const Handle<SceneObject> arrow = compass ? compass->Owner().FindChild("Arrow") : nullptr;
    if (!arrow) {
        ADD_FAILURE() << "there is no compass's arrow to look at";
        return 0;
    }
    int shown = 0;
    StandRound(centre, across, along, [&](const StoodAt& stood) {
        // This step lays the screen out for the width just set, and gives the compass time to show
        // or hide for the new place.
        StepSeconds(0.5);
        if (!compass->IsShown()) {
            return;
        }
        ++shown;
        look(DrawnOnTheScreen(*arrow, TypeId<Render::MeshRenderer>()), stood);
    });
    return shown;
}

void Road::GoFromTheKeepToTheCamp() {
    GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp");
}

// Asks for the location by the same request for every journey and then checks by name that the
// scene reached is the one meant.
void Road::GoTo(Core::LocationId location, std::string_view scene) {
    // The old battle is held so that its end can be seen. A current battle exists before the
    // journey as well as after it; only when this handle has gone empty is the current one the new
    // one.
    const Handle<Battle::BattleGroup> from = CurrentBattle();
    StaticGroup::Instance()->Send(Model::LocationMatchMakingRequest{.LocationId = location});
    StepUntil([&] { return !from && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), scene);
}

// Ends the tutorial by events in the store instead of playing it, for roads that need only what
// comes after. The diary's announcement that follows is closed here, as it would cover the first
// window of the road.
void Road::CompleteTheTutorial() {
    Store()->Dispatch(State::TutorialCompletedEvent{});
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    StepFrames(2);
    CloseTheDiaryAnnouncement();
}

// Waits for the day's reward, collects it and leaves no window open. The season's preview may come
// before the reward or after it, so it is put away on both sides.
void Road::CollectTheDailyReward() {
    const auto offered = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::EnterRewards;
    };
    // The season's preview of a pass that has just reached the client may open first.
    StepUntil([&] { return offered() || ActiveScreen() == Rules::ScreenType::BattlePassPreview; }, 300);
    PutAwayTheSeasonsPreview();
    StepUntil(offered, 300);
    StepSeconds(0.5);
    const auto window = Scenes::FindComponent<Client::EnterRewards::EnterRewardsNotificationRootUIComponent>();
    ASSERT_TRUE(window);
    Testing::Player::Tap(*window->Owner().FindChild("Window/Body/Footer/Buttons/Collect"));
    // Any window counts here, not only the reward's own, because collecting opens others after it.
    const auto shown = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification != Rules::NotificationType::None;
    };
    // Up to eight presses of the back key, each after a second and a half for the window to come
    // up and take the key. A window that outlasts them is a failure.
    for (int press = 0; press < 8 && shown(); ++press) {
        StepSeconds(1.5);
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
    }
    EXPECT_FALSE(shown()) << "the day's reward leaves a window open";
    // A preview that the reward's window held back opens once it has closed.
    StepFrames(3);
    PutAwayTheSeasonsPreview();
}

// Takes the pay of a finished pass quest through the pass's screen. The quest must be given and at
// its goal already; both are asserted first, with its progress in the message, so that an
// unfinished quest is not mistaken for a button that does not work.
void Road::CollectThePassQuest(std::string_view quest, std::string_view tab, std::string_view task) {
    const Core::QuestId id = Core::IdOf<Core::QuestId>(quest);
    const auto& quests = *Store()->Get<State::QuestsState>();
    const auto& registry = *Find<Rules::QuestRegistry>();
    const State::QuestState* given = quests.Quests.Find(id);
    ASSERT_TRUE(given) << "the pass does not give " << quest;
    ASSERT_TRUE(Rules::QuestsCoreUtils::CanQuestBeCompleted(quests, id, registry))
        << quest << " stands at " << given->Progress << " of " << registry.Get(id).Goal;
    // A copy and not a reference, as it has to keep the level and experience from before the
    // collection.
    const State::BattlePassState before = *Store()->Get<State::BattlePassState>();
    Testing::Player::Tap(In<Client::BattlePass::BattlePassHudButtonRootUIComponent>("Toggle/Button"));
    StepSeconds(0.5);
    Testing::Player::TapText(tab);
    StepSeconds(0.6);
    // Done quests lead the list, so the row is in sight.
    const Handle<Canvas::Text> text = Testing::Player::FindText(task);
    ASSERT_TRUE(text) << "the pass's " << tab << " tab does not show " << task;
    // The words of the task and its button are siblings in one row, so going through the parent
    // collects this quest and not another one on the tab.
    const Handle<SceneObject> collect = text->Owner().Parent()->FindChild("Collect");
    ASSERT_TRUE(collect && collect->IsActiveInHierarchy()) << task << " offers nothing to collect";
    Testing::Player::Tap(*collect);
    // Signed in, the backend tells of the quests and of the pass apart, and the notice of the pass may come frames
    // after the quest has gone: the collection is done, with all that it changed in the store, once its loading
    // overlay has closed.
    StepWithBackendUntil([&] {
        return !Store()->Get<State::QuestsState>()->Quests.Contains(id) &&
               !UI::LoadingNotificationScope::IsActive(Store());
    });
    StepSeconds(0.3);
    const State::BattlePassState& after = *Store()->Get<State::BattlePassState>();
    // A rise in level is asked for as well, because the experience may fall with it: from level 3
    // with 90 to level 4 with 10 is a gain.
    EXPECT_TRUE(after.Level > before.Level || after.Experience > before.Experience)
        << quest << " paid the pass no experience";
    // The screen is closed through the store and not by its button. The seconds after it let what
    // the collection set off run out before the road goes on.
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepSeconds(3);
}

// Minus one tells a quest that is not given, or is already collected, from one that stands at
// zero.
int Road::QuestProgress(std::string_view quest) {
    const State::QuestState* given = Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>(quest));
    return given ? given->Progress : -1;
}

// Returns at once when the window is not there, where tapping through would first wait for it to
// open.
void Road::PutAwayTheReceivedItems() {
    if (Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived) {
        TapThroughTheReceivedItems();
    }
}

void Road::TapThroughTheReceivedItems() {
    const auto shown = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived;
    };
    // The window may open some frames after the tap that earned the items. Without this wait the
    // loop would find nothing shown and the check at the end would pass before the window had
    // come.
    StepUntil(shown, 300);
    // The things may fill several pages, each of which takes a tap; ten are allowed before it
    // counts as stuck.
    for (int page = 0; page < 10 && shown(); ++page) {
        StepSeconds(1);
        Testing::Player::Tap(Testing::Player::Spot(200, 200)); // away from the things shown, on the window's tap area
        StepFrames(3);
    }
    EXPECT_FALSE(shown()) << "the window of what was received stays open";
}

// A step that is not active is no fault and is passed by, so roads can call this where a step may
// or may not come. An active one must show, and must end with a single tap.
void Road::TapAwayTheTutorialStep(std::string_view step) {
    const auto shown = [&] {
        return std::ranges::any_of(
            Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
            [&](const Model::ActiveStep& active) { return active.Id == Core::IdOf<Core::TutorialStepId>(step); });
    };
    if (!shown()) {
        return;
    }
    // The player taps once the tip is up: the overlay shows a step only once its target is laid out and still, and
    // lets every tap through until then.
    const auto up = [] {
        const auto overlay = Scenes::FindComponent<Client::Tutorial::TutorialInteractiveAreaUIComponent>();
        // The overlay begins to block when the step is up, so blocking is taken as the sign that a
        // tap will reach the step and not the screen behind it.
        return overlay && overlay->Blocking() != Client::Tutorial::BlockScreenType::None;
    };
    StepUntil(up, 600);
    EXPECT_TRUE(up()) << "the tutorial's step " << step << " is not shown";
    StepSeconds(0.5);
    Testing::Player::Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    EXPECT_FALSE(shown()) << "a tap does not end the tutorial's step " << step;
}

// The character has to be among the spawned ones already. The player is put a metre and a half
// from it, towards lower z, and half a second is stepped so that the character is in reach when
// the key is pressed.
void Road::OpenTheDialogue(std::string_view npc) {
    const Model::NpcPlacementState& place =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc));
    PutThePlayerAt(place.Position - Vector3(0, 0, 1.5f));
    StepSeconds(0.5);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
}

// Presses until no screen at all is open, at most ten times. The pause before each press keeps two
// presses from falling into one moment.
void Road::LeaveTheDialogue() {
    // The back key first shows the rest of a page that is still typing, and then leaves.
    for (int press = 0; press < 10 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        StepSeconds(0.8);
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
    }
    StepFrames(3);
}

// Gives a copy of the ids, so the list stays as it was when the dialogue goes on, and an empty
// list when no dialogue is shown.
std::vector<Core::DialogueId> Road::ShownDialogues() {
    const std::optional<Model::DialogueParameters>& shown = Store()->Get<Model::NPCDialogueState>()->DialogueParameters;
    return shown ? shown->DialogueIds : std::vector<Core::DialogueId>();
}

// The option is the answer's wording as shown, not an id. The dialogue is left as the answer
// leaves it, and the caller deals with whatever opens.
void Road::Answer(std::string_view npc, std::string_view option) {
    OpenTheDialogue(npc);
    StepSeconds(1);
    // A first talk greets the newcomer page by page; the answers come on the last.
    const auto pages = Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    // Each round looks for the answer before it clicks on, so the clicks stop as soon as it is
    // shown and cannot run past it. At most six rounds of two clicks are made.
    for (int page = 0; page < 6 && !Testing::Player::FindText(option); ++page) {
        StepSeconds(0.8);
        pages->OnNextClick();
        StepSeconds(0.8);
        pages->OnNextClick();
        StepSeconds(1);
    }
    Testing::Player::TapText(option);
    StepFrames(3);
}

// Opens the altar by walking up and using the key, as with a character: the player is put 1.6 m
// beside it, and half a second brings it into reach. The half second at the end lets the screen
// settle before it is tapped.
void Road::OpenTheAltar() {
    const auto altar = Scenes::FindComponent<Client::Altar::AltarDesiresGroup>();
    ASSERT_TRUE(altar) << "the camp has no altar";
    PutThePlayerAt(altar->GetTransform().Position() + Vector3(1.6f, 0, 0));
    StepSeconds(0.5);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::AltarDesires; }, 300);
    StepSeconds(0.5);
}

void Road::TalkTo(std::string_view npc) {
    OpenTheDialogue(npc);
    LeaveTheDialogue();
}

// Waits up to the given number of frames for the announcement and taps it away. If it never comes
// the method ends quietly, since a player may have been told of the diary before.
void Road::CloseTheDiaryAnnouncement(int frames) {
    const auto announced = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification ==
               Rules::NotificationType::DiaryUnlockNotification;
    };
    // The last tutorial quest's rewards are shown first, and the announcement waits behind them.
    for (int frame = 0; frame < frames && !announced(); ++frame) {
        PutAwayTheReceivedItems();
        StepFrame();
    }
    if (!announced()) {
        return;
    }
    const auto window = Scenes::FindComponent<Client::Diary::DiaryUnlockNotificationRootUIComponent>();
    // The window is tapped again while it stays, at most 20 times, because a tap that comes too
    // early may not close it.
    for (int tap = 0; tap < 20 && announced(); ++tap) {
        StepSeconds(0.5);
        Testing::Player::Tap(*window->Owner().FindChild("View/Dialog/Close"));
        StepFrames(2);
    }
}

// The way from the choice of a class into the keep, with a picture before each tap that leaves a
// screen. False means that the class or the name could not be given; a wrong scene or name after
// the load is reported, but the result is still true.
bool Road::EnterTheTutorialWithPictures(std::string_view preview) {
    if (!ExpectTheClassSelection()) {
        return false;
    }
    Testing::Picture::Take(fmt::format("road_class_selection_{0}", preview));
    ChooseTheClass(preview);
    if (!GiveTheName(NewName)) {
        return false;
    }
    Testing::Picture::Take(fmt::format("road_name_{0}", preview));
    TapText("Confirm");
    // Looked for right after the tap, as the cover comes up at the start of the load and is gone
    // again by the arrival.
    ExpectTheLoadCovered();
    ArriveInTheLocation();
    EXPECT_EQ(Scenes::Active().Name(), "sunken_keep");
    EXPECT_EQ(Store()->Get<State::PlayerState>()->Name, NewName);
    return true;
}

// Checks the first step from both sides: what it leaves in sight, and what it keeps the player
// from doing. The step is left unanswered at the end, so the road can go on to strike the foe.
void Road::FollowTheFirstTutorialStep(std::string_view preview) {
    constexpr std::string_view Instruction = FirstStepInstruction;
    StepUntil([&] { return static_cast<bool>(Testing::Player::FindText(Instruction)); }, 300);
    if (!Testing::Player::FindText(Instruction)) {
        ADD_FAILURE() << "the first quest's step is not shown over the keep";
        return;
    }
    LookAtBothSizes(fmt::format("road_tutorial_step_{0}", preview));
    const Handle<Battle::BattleGroup> battle = CurrentBattle();
    Ecs::World& world = battle->Cast<Battle::EcsWorld>()->Value();
    const Ecs::Entity player = battle->Cast<Battle::PlayerEntity>()->Value;
    // Taken before the stick is touched, to measure that the player has not moved. The check of
    // the foe that comes next moves only the foe, and puts it back.
    const Vector3 before = world.Get<Ecs::LocalTransform>(player).Position;
    ExpectTheStepClearOfTheFoe(world, before);
    // A finger on the stick lands on the overlay, and the player stays where it stands.
    const Handle<Battle::VirtualJoystick> stick = battle->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
    ASSERT_TRUE(stick);
    const Canvas::RectTransform& stickRect = *Canvas::RectTransform::Of(stick->Owner());
    const Vector2 centre = stickRect.LocalToScreen(stickRect.LocalRect().Center());
    // What lies foremost at the middle of the stick must belong to the tutorial. The press that
    // follows then proves it by effect: half a second of pushing the stick moves the player by
    // less than a tenth of a metre.
    const Handle<SceneObject> covering = Canvas::Pointers::FrontmostAt(centre);
    EXPECT_TRUE(covering && covering->Path().find("/Tutorial/") != std::string::npos) << "the stick is not covered";
    Testing::Player::Press(centre);
    Testing::Player::Move(centre + Vector2(0, 120), 5);
    StepSeconds(0.5);
    Testing::Player::Release();
    EXPECT_LT(Distance(world.Get<Ecs::LocalTransform>(player).Position, before), 0.1f) << "the stick took the tap";
}

// The HUD's parts that a card or popup over the ground must leave clear, and the followed quests.
std::vector<Ref<SceneObject>> Road::HUDParts() {
    const SceneObject& hud =
        *CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    std::vector<Ref<SceneObject>> shown;
    // The connection's corner draws its signal only while the connection is poor.
    for (const std::string_view path :
         {"Status", "Experience", "ClassButton", "Minimap", "Joystick/Base", "ActiveWeapon", "ActivePocketSlot",
          "Interaction/View", "QuickSlots", "Corner/Ping/Shown", "Corner/Battery"}) {
        shown.push_back(hud.FindChild(path).Lock());
    }
    // A button that keeps its place in its row while its look is switched off, as the special offer's does while no
    // offer runs and the pass's while the player has no pass, is there by its look.
    for (const std::string_view row : {"Buttons", "SkillButtons"}) {
        // Every button of the two rows is taken as it is, but for the two that can stand in the
        // row without a look; for these the part that is drawn is taken.
        for (const Ref<SceneObject>& child : hud.FindChild(row)->Children()) {
            const Handle<SceneObject> look = child->Name() == "SpecialOffer" ? child->FindChild("View")
                                             : child->Name() == "BattlePass" ? child->FindChild("Toggle")
                                                                             : nullptr;
            shown.push_back(look ? look.Lock() : child);
        }
    }
    // The followed quests stand beside the chat, on the battle's screens.
    const Handle<Client::Chat::ChatRootUIComponent> chat =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Chat::ChatRootUIComponent>();
    // The quests are found as a neighbour of the chat and not below the HUD's root, so they would
    // be left out of a walk over the HUD alone.
    for (const Ref<SceneObject>& quest : chat->Owner().Parent()->FindChild("QuestTracking")->Children()) {
        shown.push_back(quest);
    }
    return shown;
}

// Gives the faults as sentences and fails nothing itself, so a caller can gather them over many
// frames. For each character a seen label may not stand too far from its figure nor over
// another's, and its call must stand over or under the figure with its tail towards the speaker.
std::vector<std::string> Road::LabelsAwayFromTheirFigures() {
    struct Character {
        std::string Name;
        Rect Figure;
        std::vector<Handle<SceneObject>> Seen;
        // While it is seen: the call's tail points at it.
        Rect Plate;
    };
    // All characters are measured first and judged afterwards, since each label is compared with
    // the figures of all the others.
    std::vector<Character> characters;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Npc::NpcPlateClearance>())) {
        const auto& clearance = *found.As<Client::Npc::NpcPlateClearance>();
        // A station carries a figure too, for the player's own bar, but no name: it is not a character.
        const Handle<UI::FigureKeepOut> figure = clearance.Owner().Parent()->GetComponent<UI::FigureKeepOut>();
        const Handle<SceneObject> name = clearance.Owner().Parent()->FindChild("Ui/Canvas/Plate/View/Name");
        if (!figure || !name) {
            continue;
        }
        Character& character = characters.emplace_back(Character{
            .Name = std::string(name->GetComponent<Canvas::Text>()->GetText()), .Figure = figure->WholeOnScreen()});
        for (const Handle<SceneObject>& part : clearance.Parts()) {
            if (part && Testing::Player::IsSeen(*part)) {
                character.Seen.push_back(part);
                // The plate is the parent of the name. It is kept apart from the other parts
                // because the call's tail is judged against it.
                if (part == name->Parent()) {
                    character.Plate = Canvas::ShownBoxOnScreen(std::array{part});
                }
            }
        }
    }
    // A fifth of the screen's height, which is 216 pixels at 1080.
    const float farthest = 0.2f * static_cast<float>(Render::Screen::Size().y);
    std::vector<std::string> faults;
    for (const Character& character : characters) {
        for (const Handle<SceneObject>& part : character.Seen) {
            const Rect box = Canvas::ShownBoxOnScreen(std::array{part});
            if (box.IsEmpty() || character.Figure.IsEmpty()) {
                continue;
            }
            const Rect& own = character.Figure;
            // The gap between the two boxes on this axis, or zero where they overlap. A figure
            // from 500 to 560 and a label from 600 to 700 give the greatest of 0, -200 and 40, so
            // the label stands 40 pixels away.
            const float across = std::max({0.0f, own.X - (box.X + box.Width), box.X - (own.X + own.Width)});
            const float up = std::max({0.0f, own.Y - (box.Y + box.Height), box.Y - (own.Y + own.Height)});
            // Beside its figure a call's tail, in its middle, points at nothing, and the call reads as whatever else
            // stands there: it stands over or under the figure, overlapping it across.
            const bool isTheCall = part->Name() == "View" && part->Parent()->Name() == "Bubble";
            if (isTheCall && (box.X >= own.X + own.Width || own.X >= box.X + box.Width)) {
                faults.push_back(fmt::format("{0}'s {1} at {2} to {3} stands beside the figure at {4} to {5}",
                                             character.Name,
                                             part->Name() == "View" ? part->Parent()->Name() : part->Name(), box.X,
                                             box.X + box.Width, own.X, own.X + own.Width));
            }
            if (isTheCall) {
                // With no plate in sight the tail is judged against the centre of the figure,
                // given as a rectangle without size.
                if (std::string fault = TailFault(
                        part, character.Plate.IsEmpty() ? Rect{own.Center().x, own.Center().y, 0, 0} : character.Plate);
                    !fault.empty()) {
                    faults.push_back(fmt::format("{0}'s call {1}", character.Name, fault));
                }
            }
            // The greater of the two gaps counts, not their sum: 150 across and 150 up still
            // passes at 216.
            if (std::max(across, up) > farthest) {
                faults.push_back(fmt::format("{0}'s {1} at {2}, {3} stands {4} px across and {5} px up or down from "
                                             "the figure at {6}, {7}",
                                             character.Name,
                                             part->Name() == "View" ? part->Parent()->Name() : part->Name(), box.X,
                                             box.Y, across, up, own.X, own.Y));
            }
            for (const Character& other : characters) {
                // A label may lie over its own figure; only another character's must stay clear.
                if (&other != &character && box.Overlaps(other.Figure)) {
                    faults.push_back(fmt::format("{0}'s {1} lies over {2}'s figure", character.Name,
                                                 part->Parent()->Name(), other.Name));
                }
            }
        }
    }
    return faults;
}

// An empty text means no fault. The checks go in order: the call must show the tail on the
// speaker's side, must not show the other one, and must have it no farther from the speaker than
// its own middle is.
std::string Road::TailFault(const Handle<SceneObject>& call, const Rect& speaker) {
    const Rect box = Canvas::ShownBoxOnScreen(std::array{call});
    const Handle<SceneObject> down = call->FindChild("TailDown");
    const Handle<SceneObject> up = call->FindChild("TailUp");
    // Where a tail has room between them.
    constexpr float Room = 16;
    // The speaker has to be clear of the call by 16 pixels for a tail to be asked for. For a call
    // whose foot is at 400, a speaker whose top is at 380 is below it, while one whose top is at
    // 390 is too near, and no tail is judged.
    const bool below = speaker.Y + speaker.Height <= box.Y - Room;
    const bool above = speaker.Y >= box.Y + box.Height + Room;
    if (!below && !above) {
        return {};
    }
    const Handle<SceneObject> wanted = below ? down : up;
    if (!wanted || !Testing::Player::IsSeen(*wanted)) {
        return fmt::format("at {0}, {1} shows no tail {2} to its speaker at {3}, {4}", box.X, box.Y,
                           below ? "down" : "up", speaker.X, speaker.Y);
    }
    const Handle<SceneObject> other = below ? up : down;
    if (other && Testing::Player::IsSeen(*other)) {
        return "shows its tail on both sides";
    }
    // How far a place lies from the speaker's span across, zero anywhere within it.
    const auto apart = [&](float x) { return std::abs(x - std::clamp(x, speaker.X, speaker.X + speaker.Width)); };
    const float tail = Canvas::ShownBoxOnScreen(std::array{wanted}).Center().x;
    // For a call with its middle at 500 and a speaker from 600 to 700 the middle is 100 away. A
    // tail at 560 is 40 away and passes; one at 440 is 160 away and points to the wrong side. One
    // pixel is allowed for rounding.
    if (apart(tail) > apart(box.Center().x) + 1) {
        return fmt::format("points its tail at {0}, farther across from its speaker at {1} to {2} than its middle",
                           tail, speaker.X, speaker.X + speaker.Width);
    }
    return {};
}

// A call counts as seen when its words are found on the screen and belong to this very character.
// A character without a message, or whose words are not shown, gives false.
bool Road::IsCallSeen(Core::NpcId npc) {
    const Model::NpcMessage* line = Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(npc);
    const Handle<Canvas::Text> shown = line ? Testing::Player::FindText(line->Text) : Handle<Canvas::Text>();
    if (!shown) {
        return false;
    }
    for (const Handle<Client::Npc::NpcGroup>& character :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>()) {
        if (character->Cast<Client::Npc::NpcIdProvider>()->Id == npc) {
            // The same words may be shown by another character, so the text must lie below this
            // one's object. The slash at the end keeps a name such as "Guard" from matching
            // "Guard2".
            return shown->Owner().Path().starts_with(character->Owner().Path() + "/");
        }
    }
    return false;
}

// The calls to wait for are those in the store at the start. Each is struck off the first time it
// is seen, so calls that take turns all pass as long as each has its moment. The placing of the
// labels is checked in every frame stepped, not only in the last.
void Road::ExpectEachCallSeenByItsFigure(int frames) {
    std::vector<Core::NpcId> waiting;
    for (const auto& [npc, line] : Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap) {
        waiting.push_back(npc);
    }
    // A set, so a fault that stays the same through many frames is reported once.
    std::set<std::string> faults;
    for (int frame = 0; frame < frames && !waiting.empty(); ++frame) {
        StepFrames(1);
        std::erase_if(waiting, IsCallSeen);
        std::ranges::move(LabelsAwayFromTheirFigures(), std::inserter(faults, faults.end()));
    }
    for (const Core::NpcId npc : waiting) {
        ADD_FAILURE() << "\"" << Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.At(npc).Text
                      << "\" is never seen by its figure in " << frames << " frames at " << Render::Screen::Size().x;
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << Render::Screen::Size().x;
}

// Compares each character's labels with the HUD and with those of every other character. Labels of
// one character are not compared with each other, as they belong to one group.
std::vector<std::string> Road::CrowdedLabels() {
    const std::vector<Ref<SceneObject>> hud = HUDParts();
    std::vector<std::vector<Ref<SceneObject>>> labels;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Npc::NpcPlateClearance>())) {
        std::vector<Ref<SceneObject>>& parts = labels.emplace_back();
        for (const Handle<SceneObject>& part : found.As<Client::Npc::NpcPlateClearance>()->Parts()) {
            if (part) {
                parts.push_back(part.Lock());
            }
        }
    }
    std::vector<std::string> crowded;
    for (std::size_t one = 0; one < labels.size(); ++one) {
        std::ranges::move(Testing::Player::FindCoverings(hud, labels[one]), std::back_inserter(crowded));
        // Starting after the first index takes each pair once: three characters give 0 with 1, 0
        // with 2 and 1 with 2.
        for (std::size_t other = one + 1; other < labels.size(); ++other) {
            std::ranges::move(Testing::Player::FindCoverings(labels[one], labels[other]), std::back_inserter(crowded));
        }
    }
    return crowded;
}

// The wide size comes first so that the loop ends at 1920, the width that the other helpers start
// from.
void Road::ExpectTheLabelsClearAtBothSizes() {
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(CrowdedLabels(), testing::IsEmpty()) << width << "x1080";
    }
}

// Checks that something in the world, such as a label, is drawn no larger than it would be beside
// the player's own bar. The result says which rule applied: true when the place is nearer to the
// camera than the bar, where the size must match, false when it is as far or farther, where it may
// only be smaller. A bar that is not drawn is a failure and gives false too.
bool Road::ExpectNoLargerThanBesideThePlayersBar(const Vector3& place, float tall, float metres,
                                                 std::string_view what) {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    const Ecs::Entity widget = World().Get<Battle::UnitUIReference>(PlayerUnit()).Entity;
    const auto* target = World().Find<Battle::LookAtCameraTransformTarget>(widget);
    if (!camera || !target || !target->TargetTransform()) {
        ADD_FAILURE() << "the player's own bar is not drawn";
        return false;
    }
    const Transform& view = camera->GetTransform();
    const Vector3 bar = target->TargetTransform()->Position();
    // The height in pixels of the given metres at the bar, found by going up along the camera's
    // own up direction from it and projecting both ends.
    const float beside = camera->WorldToScreen(bar + view.Up() * metres).y - camera->WorldToScreen(bar).y;
    // Depth is measured along the camera's view and not as a straight distance, because the drawn
    // size depends on it alone, wherever across the screen the place is.
    const float depth = Dot(place - view.Position(), view.Forward());
    const float barDepth = Dot(bar - view.Position(), view.Forward());
    const std::string seen = fmt::format("{0} is {1} px tall, {2} beside the player's bar, {3} m from the camera, the "
                                         "bar {4} m",
                                         what, tall, beside, depth, barDepth);
    // With 40 pixels beside the bar, a nearer thing must be 38 to 42 tall, while a farther one may
    // be anything up to 42.
    if (depth < barDepth) {
        EXPECT_NEAR(tall, beside, 2) << seen;
        return true;
    }
    EXPECT_LE(tall, beside + 2) << seen;
    return false;
}

// The strict form for a moment when the tip and the player must both be in sight. Where the check
// made with a picture passes over a figure that is not seen, this one fails.
void Road::ExpectTheTipOffThePlayer() {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    ASSERT_TRUE(step);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect box = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
        ASSERT_FALSE(box.IsEmpty()) << "no tip is shown at " << width;
        const Rect figure = Battle::ShownOwnUnitFigureBox();
        const Rect bar = Battle::ShownOwnUnitBarBox();
        ASSERT_FALSE(figure.IsEmpty() || bar.IsEmpty()) << "the player is not seen at " << width;
        EXPECT_FALSE(box.Overlaps(figure))
            << "the tip lies on the player at " << width << ": the tip at " << box.X << "," << box.Y << " to "
            << box.Max().x << "," << box.Max().y << ", the player at " << figure.X << "," << figure.Y << " to "
            << figure.Max().x << "," << figure.Max().y;
        EXPECT_FALSE(box.Overlaps(bar)) << "the tip lies on the player's bar at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// The tip may share room only with the panels that its target touches, and must keep off all
// others. The overlay's own parts are left out of the panels, or the tip would be found lying on
// itself.
void Road::ExpectTheTipOffThePanels() {
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    ASSERT_TRUE(step);
    const Canvas::UICanvas* overlay = Canvas::UICanvas::RootAbove(step->Owner());
    ASSERT_TRUE(overlay && step->LaidOutArea());
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect box = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
        ASSERT_FALSE(box.IsEmpty()) << "no tip is shown at " << width;
        const Rect target = Testing::Player::ScreenRectOf(step->LaidOutArea()->Owner());
        // The picture is taken before the panels are judged, so that a failure has its picture.
        Testing::Picture::Take(fmt::format("road_tip_off_the_panels_{0}", width));
        std::vector<Rect> panels;
        UI::LabelKeepOut::ShownRectsOutside(overlay->Owner(), panels);
        for (const Rect& panel : panels) {
            EXPECT_TRUE(panel.Overlaps(target) || !box.Overlaps(panel))
                << "the tip lies on a panel at " << width << ": the tip at " << box.X << "," << box.Y << " to "
                << box.Max().x << "," << box.Max().y << ", the panel at " << panel.X << "," << panel.Y << " to "
                << panel.Max().x << "," << panel.Max().y;
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// A quest's mark in the world must stay visible at both widths: under the top of the screen, free
// of plates, and seen through any HUD panel that lies over it. Returns how often a mark and a
// panel met, over both widths, so that a caller can make sure that the case it came for has
// happened.
int Road::ExpectTheQuestMarksSeenThroughThePanels(std::string_view where) {
    int covered = 0;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        std::vector<Rect> panels;
        UI::LabelKeepOut::ShownRects(panels);
        // The boxes of the parts that can fade, each with the alpha that it has now.
        std::vector<std::pair<Rect, float>> seeThrough;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UI::SeeThroughOverTarget>())) {
            std::vector<Rect> shown;
            UI::AddShownKeepOut(found->Owner(), shown);
            for (const Rect& rect : shown) {
                seeThrough.emplace_back(rect, found.As<UI::SeeThroughOverTarget>()->Alpha());
            }
        }
        int marks = 0;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::Quests::InWorldQuestIconProvider>())) {
            const Rect mark = found.As<Client::Quests::InWorldQuestIconProvider>()->ShownBox();
            if (mark.IsEmpty()) {
                continue;
            }
            ++marks;
            // Over a head in view, with its foot less than its own height above the top, a mark that passes the top
            // is not seen, or seen cut.
            if (mark.X >= 0 && mark.Max().x <= static_cast<float>(width) && mark.Y - mark.Height < 1070) {
                EXPECT_LE(mark.Max().y, 1080)
                    << "a quest's mark passes the top of the screen " << where << " at " << width << ": the mark at "
                    << mark.X << "," << mark.Y << " to " << mark.Max().x << "," << mark.Max().y;
            }
            // Nor does a character's plate, brought down under the top as the mark is, lie on it.
            for (const Handle<Component>& plate : Scenes::FindComponents(TypeId<Client::Npc::NpcPlateClearance>())) {
                for (const Handle<SceneObject>& part : plate.As<Client::Npc::NpcPlateClearance>()->Parts()) {
                    const Rect box = part && Testing::Player::IsSeen(*part)
                                         ? Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{part})
                                         : Rect{};
                    EXPECT_FALSE(!box.IsEmpty() && box.Overlaps(mark))
                        << "a plate lies on a quest's mark " << where << " at " << width << ": the plate at " << box.X
                        << "," << box.Y << " to " << box.Max().x << "," << box.Max().y << ", the mark at " << mark.X
                        << "," << mark.Y << " to " << mark.Max().x << "," << mark.Max().y;
                }
            }
            for (const Rect& panel : panels) {
                if (!mark.Overlaps(panel)) {
                    continue;
                }
                ++covered;
                // A panel counts as seen through when its centre lies in a fading part whose alpha
                // is below a half. The centre is enough, since the panel may be a piece of the
                // part that fades.
                const bool seen = std::ranges::any_of(seeThrough, [&](const std::pair<Rect, float>& faded) {
                    return faded.first.Contains(panel.Center()) && faded.second < 0.5f;
                });
                EXPECT_TRUE(seen) << "a panel hides a quest's mark " << where << " at " << width << ": the mark at "
                                  << mark.X << "," << mark.Y << " to " << mark.Max().x << "," << mark.Max().y
                                  << ", the panel at " << panel.X << "," << panel.Y << " to " << panel.Max().x << ","
                                  << panel.Max().y;
            }
        }
        // Without a single mark the checks above would have passed with nothing to look at, so
        // each width has to show one.
        EXPECT_GT(marks, 0) << "no quest's mark is shown " << where << " at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    return covered;
}

int Road::ExpectTheQuestMarksSeenThroughThePanelsFrom(const Vector3& place, std::string_view where) {
    PutThePlayerAt(place);
    StepSeconds(0.5);
    return ExpectTheQuestMarksSeenThroughThePanels(where);
}

// Checks that the box of the first step hides neither the foe, the player nor a control, with the
// foe where it stands and then brought to either side. The position passed in serves only to find
// the nearest foe. The foe ends where it began, so the fight can go on from there.
void Road::ExpectTheStepClearOfTheFoe(Ecs::World& world, const Vector3& player) {
    const std::vector<Ecs::Entity> foes = LivingEnemies(world);
    ASSERT_FALSE(foes.empty());
    const Ecs::Entity foe = *std::ranges::min_element(
        foes, {}, [&](Ecs::Entity unit) { return Distance(world.Get<Ecs::LocalTransform>(unit).Position, player); });
    const Handle<Canvas::Text> text = Testing::Player::FindText(FirstStepInstruction);
    ASSERT_TRUE(text && text->Owner().Parent());
    const auto expectClear = [&](std::string_view where) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect box = Canvas::ShownBoxOnScreen(std::array{text->Owner().Parent()});
            ASSERT_FALSE(box.IsEmpty()) << "the step's box is not shown at " << width << " " << where;
            // The ring round the foe's feet and its body above them.
            const Vector3 feet = world.Get<Ecs::LocalTransform>(foe).Position;
            // Points and not a box stand for the foe: its feet, four places 0.8 m round them, and
            // one 1.6 m above them.
            for (const Vector3& offset : {Vector3{0, 0, 0}, Vector3{0.8f, 0, 0}, Vector3{-0.8f, 0, 0},
                                          Vector3{0, 0, 0.8f}, Vector3{0, 0, -0.8f}, Vector3{0, 1.6f, 0}}) {
                const Vector3 seen = Render::Camera::Main()->WorldToScreen(feet + offset);
                EXPECT_FALSE(box.Contains({seen.x, seen.y}))
                    << "the step's box covers the foe that it asks to strike at " << width << " " << where;
            }
            // Nor the player, nor a control that the fight needs next, as the skills, the pockets and the stick.
            EXPECT_FALSE(box.Overlaps(Battle::ShownOwnUnitFigureBox()))
                << "the step's box covers the player at " << width << " " << where;
            ExpectTheStepsBoxOffTheControls(fmt::format("{0} {1}", width, where));
        }
    };
    expectClear("where it stands");
    // Kept so that the foe can be put back after it has been moved to both sides.
    const Vector3 stood = world.Get<Ecs::LocalTransform>(foe).Position;
    // The same foe brought to the player's right, where the box stood over the ground, and to its left: the box
    // moves off it as it comes.
    for (const auto& [side, where] : {std::pair{1.0f, "to the right"}, std::pair{-1.0f, "to the left"}}) {
        // Two and a half metres to the side of the player and half a metre nearer along z, worked
        // out anew for each side from where the player stands now.
        const Vector3 at = world.Get<Ecs::LocalTransform>(PlayerUnit()).Position + Vector3{side * 2.5f, 0, -0.5f};
        world.Write<Ecs::LocalTransform>(foe).Position = at;
        StepSeconds(0.5);
        expectClear(where);
    }
    world.Write<Ecs::LocalTransform>(foe).Position = stood;
    StepSeconds(0.5);
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

void Road::ExpectTheLoadCovered() {
    StepUntil(
        [] { return ShownOnTheStaticCanvas("StageTransition/Root") || ShownOnTheStaticCanvas("LoadingScreen/Root"); },
        120);
}

// Types the name but does not confirm it, so a road can look at the window first. False is
// returned only when there is no window to type into; a field that keeps too much is reported as a
// failure, and the result is still true.
bool Road::GiveTheName(std::string_view name) {
    const Handle<Client::NameChange::NameChangeNotificationRootUIComponent> window =
        Client::StaticUIActivator::CanvasInstance()
            ->GetComponentInChildren<Client::NameChange::NameChangeNotificationRootUIComponent>();
    const Handle<Canvas::InputField> field =
        window ? window->Owner().GetComponentInChildren<Canvas::InputField>() : nullptr;
    if (!field || !field->Owner().IsActiveInHierarchy()) {
        ADD_FAILURE() << "no name window after the class was chosen";
        return false;
    }
    EXPECT_FALSE(field->GetText().empty()) << "the name window offers no name";
    Tap(*field);
    // The caret is put at the end, as Backspace takes only what stands before it and the tap may
    // have set it amid the name. The loop stops at an empty field, or after 64 presses if the
    // field does not empty.
    Testing::Player::HitKey(Input::Key::End);
    for (int left = 64; left > 0 && !field->GetText().empty(); --left) {
        Testing::Player::HitKey(Input::Key::Backspace);
    }
    // A tag or an emoji typed or pasted into the name is taken out at once, and what is left stays as it was typed.
    Testing::Player::Type(std::string(name) + "<b>\xF0\x9F\x98\x80");
    EXPECT_EQ(field->GetText(), name) << "the name field keeps a tag or an emoji";
    return true;
}

// The first spawner of the location is taken as the zone, which is given by its centre and full
// size, with the size's y lying along the world's z. A zone at x 10 that is 4 wide allows 7.95 to
// 12.05, with the slack of 0.05 on each side.
void Road::ExpectInThePlayersSpawnZone(Core::LocationId location) {
    const Rules::PlayerSpawnerConfig& zone = Find<Rules::LocationRegistry>()->Get(location).PlayerSpawners.at(0);
    const Vector3 position = PlayerPosition();
    constexpr float slack = 0.05f;
    EXPECT_LE(std::abs(position.x - zone.Position.x), zone.Size.x / 2 + slack) << "x " << position.x;
    EXPECT_LE(std::abs(position.z - zone.Position.z), zone.Size.y / 2 + slack) << "z " << position.z;
}

} // namespace Orvane::App
