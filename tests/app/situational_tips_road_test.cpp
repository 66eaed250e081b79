#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_change/class_change_screen.h"
#include "client/dialogs/message_popup.h"
#include "client/side_menu/side_menu.h"
#include "client/storage/storage_kits.h"
#include "client/tutorial/tutorial_overlay.h"
#include "core/ids/id_of_name.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;

// The tips that a player meets where a feature first concerns them: the storage once something lies in it, the
// diaries once the tutorial's end has opened them.
struct SituationalTipsRoad : Road {
    static NotificationType Notification() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    static SceneObject& OnTheHud(std::string_view path) {
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        const Handle<SceneObject> object = hud->Owner().FindChild(path);
        if (!object) {
            throw KeyNotFoundException("The HUD has nothing at {0}", path);
        }
        return *object;
    }

    // Until this step is shown, half a second more for it to settle.
    static bool Shows(std::string_view step) {
        for (int frame = 0; frame < 300 && !CampTutorials::IsActive(step); ++frame) {
            StepFrame();
        }
        StepSeconds(0.5);
        return CampTutorials::IsActive(step);
    }

    // The day's reward and the season's preview that an arrival may bring, put away.
    static void PutAwayTheArrivalsWindows() {
        for (int frame = 0; frame < 120 && Notification() != NotificationType::EnterRewards; ++frame) {
            StepFrame();
        }
        if (Notification() == NotificationType::EnterRewards) {
            CollectTheDailyReward();
        }
        StepFrames(10);
        PutAwayTheSeasonsPreview();
    }

    // Home from the keep with the tutorial done, its first step, that of the strike, done with as by a player who has
    // played the keep; and, where `seenTheMarket`, with Greywatch visited. The arrival's windows are put away.
    void ComeHomeWithTheTutorialDone(bool seenTheMarket = true) {
        StartInTheKeep();
        Model::TutorialUtils::DeactivateTutorialStep(Core::IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                     *Store()->Get<Model::ActiveTutorialStepsState>());
        CompleteTheTutorial();
        if (seenTheMarket) {
            Store()->Dispatch(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        }
        ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
        ASSERT_NO_FATAL_FAILURE(PutAwayTheArrivalsWindows());
    }

    // What the player has before them, for a failure's message.
    static std::string Where() {
        std::string steps;
        for (const Model::ActiveStep& step : Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            steps += fmt::format(" {0}", step.Id.Value);
        }
        return fmt::format("screen {0}, window {1}, steps{2}", static_cast<int>(ActiveScreen()),
                           static_cast<int>(Notification()), steps);
    }
};

// A kit put into the storage brings its tip over the world: the menu, the menu's storage and the storage's kits, the
// first two ended by the control they point at, and the last tapped away. Then it is stored as seen, and the storage
// opened again says nothing.
TEST_F(SituationalTipsRoad, TheStorageExplainsItselfOnceAKitLiesInIt) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeWithTheTutorialDone());
    EXPECT_FALSE(CampTutorials::IsActive("storage_menu")) << "the storage's tip comes with nothing in the storage";

    Find<Rules::IPlayerItems>()->CreateStorageElement(
        {State::Item{.Id = Core::IdOf<Core::ItemId>("herb"), .Count = 5},
         State::Item{.Id = Core::IdOf<Core::ItemId>("bread"), .Count = 2}},
        0, "", "");
    ASSERT_TRUE(Shows("storage_menu")) << "a kit in the storage brings no tip" << Where();
    EXPECT_TRUE(
        Testing::Player::FindText("Your storage keeps what does not go to your bag. Open the menu to reach it."));
    LookAtTheTipAtBothSizes("situational_tips_storage_menu");
    ExpectTheTipOffTheControls();
    ExpectTheTipOffThePlayer();
    Testing::Player::Tap(OnTheHud("Root/Buttons/SideMenu"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::SideMenu) << "the menu's button does not open the menu";
    EXPECT_FALSE(CampTutorials::IsActive("storage_menu")) << "the menu's button does not end its tip";
    ASSERT_TRUE(Shows("storage_button")) << Where();
    EXPECT_TRUE(Testing::Player::FindText("The storage keeps it all, for as long as you need."));
    // Under the menu's storage line the HUD's quick slots show their keys closer than a finger's width apart: the
    // finger takes the place that touches least of them, the edge of the "C".
    LookAtTheTipAtBothSizes("situational_tips_storage_button", {"C"});
    Testing::Player::Tap(In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Panel/Storage"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::PlayerStorage) << "the menu's storage opens no storage";
    EXPECT_FALSE(CampTutorials::IsActive("storage_button")) << "the menu's storage does not end its tip";
    ASSERT_TRUE(Shows("storage_kits")) << Where();
    EXPECT_TRUE(Testing::Player::FindText("Each kit came at one time. Open a kit to take it whole or item by item, "
                                          "once your bag has room."));
    LookAtTheTipAtBothSizes("situational_tips_storage_kits");
    ExpectTheInvitationOffThePanels();
    TapAwayTheTutorialStep("storage_kits");
    EXPECT_TRUE(CampTutorials::Viewed("storage_tutorial"));
    EXPECT_EQ(Notification(), NotificationType::PlayerStorage) << "the tap that ended the tip closed the storage";

    // The kit, of two kinds of items, came with its dot, which unfolding it takes away.
    const auto hasDot = [] {
        const auto* kits =
            Store()->Get<State::ActiveNotifiersState>()->Notifiers.Find(Core::IdOf<Core::NotifierSectionId>("storage"));
        return kits && !kits->empty();
    };
    const auto kits =
        In<Client::Storage::PlayerStorageNotificationRootUIComponent>("View/Panel/Scroll/Kits").Children();
    ASSERT_FALSE(kits.empty()) << "the storage shows no kit";
    SceneObject& kit = *kits[0];
    EXPECT_TRUE(hasDot()) << "the new kit has no dot";
    EXPECT_TRUE(kit.FindChild("Head/Main/Tile/Notifier/Dot")->IsActiveInHierarchy());
    Testing::Player::Tap(*kit.FindChild("Head/Fold"));
    StepFrames(5);
    EXPECT_TRUE(kit.FindChild("Items")->IsActiveInHierarchy()) << "the kit did not unfold";
    EXPECT_FALSE(hasDot()) << "the unfolded kit keeps its dot";
    EXPECT_FALSE(kit.FindChild("Head/Main/Tile/Notifier/Dot")->IsActiveInHierarchy());
    LookAtTheTipAtBothSizes("situational_tips_storage_unfolded");
    ExpectTheInvitationOffThePanels();
    // One item of the kit taken into the bag is told in the words of the bag.
    const auto items = kit.FindChild("Items")->Children();
    ASSERT_FALSE(items.empty()) << "the unfolded kit shows no item";
    Testing::Player::Tap(*items[0]->FindChild("Collect"));
    StepFrames(5);
    const auto& said = Store()->Get<Model::PopupState>()->MessagesQueue;
    EXPECT_TRUE(std::ranges::any_of(said, [](const Model::PopupMessage& message) {
        return message.Message == "Everything went into your bag.";
    })) << "the item taken is not told in the words of the bag";
    // The note stands clear of the storage's rows and footer, which it would hide for its nine seconds.
    StepFrames(10);
    const auto noteOverTheStorage = [] {
        const Handle<Client::Dialogs::MessagePopupRootUIComponent> notes =
            Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
        const Rect note = Canvas::ShownBoxOnScreen(std::array{notes->Owner().FindChild("View/Popup")});
        const auto& storage = In<Client::Storage::PlayerStorageNotificationRootUIComponent>("View/Panel");
        return !note.IsEmpty() && (note.Overlaps(Testing::Player::ScreenRectOf(*storage.FindChild("Scroll"))) ||
                                   note.Overlaps(Testing::Player::ScreenRectOf(*storage.FindChild("Footer"))));
    };
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_FALSE(noteOverTheStorage()) << "a note lies over the storage's rows at " << width;
    }
    LookAtTheTipAtBothSizes("situational_tips_storage_taken");

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    Find<Rules::IPlayerItems>()->CreateStorageElement({State::Item{.Id = Core::IdOf<Core::ItemId>("herb"), .Count = 2}},
                                                      0, "", "");
    StepSeconds(1);
    EXPECT_FALSE(CampTutorials::IsActive("storage_menu")) << "the storage's tip runs twice";
}

// The menu's storage line is framed as the menu opens: the frame goes from the menu button's ring, as round as it was
// drawn, to the line in one short move, and the tip's box comes with it; from then on the frame stands on the line,
// frame after frame.
TEST_F(SituationalTipsRoad, TheMenusStorageLineIsFramedAsTheMenuOpens) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeWithTheTutorialDone());
    Find<Rules::IPlayerItems>()->CreateStorageElement({State::Item{.Id = Core::IdOf<Core::ItemId>("herb"), .Count = 3}},
                                                      0, "", "");
    ASSERT_TRUE(Shows("storage_menu")) << Where();
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    ASSERT_TRUE(step);
    const SceneObject& selection = *step->Owner().FindChild("Shown/Selection");
    const SceneObject& box = *step->Owner().FindChild("Shown/Description/Box");
    // The frame as the player sees it: its rectangle on the screen, from what its material is given.
    const auto frame = [&] {
        const Canvas::Image& image = *selection.GetComponent<Canvas::Image>();
        const Vector4 bounds = image.GetMaterial()->GetVector(Render::PropertyId("_SelectionBounds"));
        const Vector4 root = image.GetMaterial()->GetVector(Render::PropertyId("_WidthHeight"));
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(selection);
        const Rect local = rect.LocalRect();
        const Vector2 centre = local.Min() + Vector2(bounds.z, bounds.w) * local.Size();
        const Vector2 half = Vector2(bounds.x, bounds.y) * local.Size() / Vector2(root.x, root.y) / 2.0f;
        const Vector2 first = rect.LocalToScreen(centre - half);
        const Vector2 second = rect.LocalToScreen(centre + half);
        return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    };
    const auto near = [](const Rect& seen, const Rect& wanted) {
        constexpr float Slack = 24;
        return glm::all(glm::lessThan(glm::abs(seen.Min() - wanted.Min()), Vector2(Slack))) &&
               glm::all(glm::lessThan(glm::abs(seen.Max() - wanted.Max()), Vector2(Slack)));
    };

    const auto corners = [&] {
        return selection.GetComponent<Canvas::Image>()->GetMaterial()->GetVector(Render::PropertyId("_BorderCorners"));
    };
    const auto round = [&] {
        return selection.GetComponent<Canvas::Image>()->GetMaterial()->GetFloat(Render::PropertyId("_SelectionType"));
    };
    ASSERT_TRUE(selection.IsActiveInHierarchy());
    ASSERT_EQ(round(), 1) << "the menu button's frame is not a ring";
    const Rect ring = frame();

    Testing::Player::Tap(OnTheHud("Root/Buttons/SideMenu"));
    const SceneObject& line = In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Panel/Storage");
    bool moving = false;
    // The frame's move lasts a quarter of a second; the menu and its line are laid out within a few frames.
    constexpr int FramesToReachTheLine = 30;
    int reached = -1;
    for (int index = 0; index < 120; ++index) {
        StepFrame();
        if (!CampTutorials::IsActive("storage_button") || !selection.IsActiveInHierarchy()) {
            continue;
        }
        if (!std::exchange(moving, true)) {
            EXPECT_TRUE(near(frame(), ring)) << "the frame's move starts elsewhere than at the menu button's ring";
            EXPECT_EQ(corners().x, 1) << "the frame's move starts square from the menu button's ring";
        }
        const bool onTheLine = near(frame(), Testing::Player::ScreenRectOf(line));
        if (reached < 0 && onTheLine && box.IsActiveInHierarchy()) {
            reached = index;
        }
        if (reached >= 0) {
            EXPECT_TRUE(onTheLine && box.IsActiveInHierarchy())
                << "frame " << index << ": the frame leaves the storage line, or the tip's box goes";
        }
    }
    EXPECT_GE(reached, 0) << "the frame never stands on the storage line: " << Where();
    EXPECT_LE(reached, FramesToReachTheLine) << "the frame and the tip's box reach the storage line late";
}

// A kit can come before the storage opens, which it does at the first visit to Greywatch: the menu's storage line is
// then shown but cannot be pressed. Its tip points at it without holding the menu, so the player closes the menu and
// plays on; once Greywatch is reached the line is pressed and the tip goes on to the kits.
TEST_F(SituationalTipsRoad, AKitBeforeTheMarketLeavesTheMenuFreeUntilItsStorageOpens) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeWithTheTutorialDone(/*seenTheMarket=*/false));
    ASSERT_FALSE(Store()->Get<State::TutorialState>()->CompletedSteps.Contains(
        State::TutorialStep::VisitNeutralCapitalLocation));

    Find<Rules::IPlayerItems>()->CreateStorageElement({State::Item{.Id = Core::IdOf<Core::ItemId>("herb"), .Count = 3}},
                                                      0, "", "");
    ASSERT_TRUE(Shows("storage_menu")) << Where();
    Testing::Player::Tap(OnTheHud("Root/Buttons/SideMenu"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::SideMenu) << "the menu's button does not open the menu";
    ASSERT_TRUE(Shows("storage_button")) << Where();
    SceneObject& storage = In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Panel/Storage");
    EXPECT_FALSE(storage.GetComponent<Canvas::Button>()->IsInteractable()) << "the storage opens before Greywatch";
    LookAtTheTipAtBothSizes("situational_tips_storage_locked", {"C"}); // as the storage's line above

    // The storage line does nothing yet, and the dimmer beside the menu closes it.
    Testing::Player::Tap(storage);
    StepFrames(10);
    EXPECT_EQ(Notification(), NotificationType::SideMenu) << "the locked storage line opened something";
    Testing::Player::Tap(In<Client::SideMenu::SideMenuNotificationRootUIComponent>("View/Background"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::None) << "the storage's tip holds the menu open: " << Where();
    EXPECT_TRUE(CampTutorials::IsActive("storage_button")) << "the tip was lost before the storage could be opened";

    // Greywatch visited, the line opens the storage and its tip ends there.
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    Testing::Player::Tap(OnTheHud("Root/Buttons/SideMenu"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::SideMenu);
    ASSERT_TRUE(Shows("storage_button")) << Where();
    EXPECT_TRUE(storage.GetComponent<Canvas::Button>()->IsInteractable());
    Testing::Player::Tap(storage);
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::PlayerStorage) << "the opened storage line opens no storage";
    EXPECT_FALSE(CampTutorials::IsActive("storage_button"));
    ASSERT_TRUE(Shows("storage_kits")) << Where();
    TapAwayTheTutorialStep("storage_kits");
    EXPECT_TRUE(CampTutorials::Viewed("storage_tutorial"));
}

// The tutorial's last quest done in Greywatch opens the diaries. Once their announcement is read, the diary button's
// tip shows; the button opens the diary, which tells of a stage's rewards and then of following a diary, the default
// diary being the one followed. Both tips are then stored as seen.
TEST_F(SituationalTipsRoad, TheDiariesExplainThemselvesOnceTheTutorialsEndOpensThem) {
    StartInTheKeep();
    const Core::QuestId last = Core::IdOf<Core::QuestId>("reach_greywatch");
    Store()->Dispatch(State::QuestAddedEvent{.QuestId = last}, State::TutorialQuestChangedEvent{.QuestId = last});
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("greywatch_market"), "greywatch_market"));
    for (int frame = 0; frame < 600 && !Store()->Get<State::TutorialState>()->IsTutorialCompleted; ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(Store()->Get<State::TutorialState>()->IsTutorialCompleted)
        << "the market does not end the tutorial: quest " << Store()->Get<State::TutorialState>()->ActiveQuestId.Value
        << ", " << Where();
    EXPECT_TRUE(Store()->Get<State::TutorialState>()->ActiveTutorials.Contains("diary_tutorial"))
        << "the diary's tip is not kept as due";
    CloseTheDiaryAnnouncement(600);
    ASSERT_NO_FATAL_FAILURE(PutAwayTheArrivalsWindows());

    ASSERT_TRUE(Shows("diary_button")) << "the opened diaries bring no tip" << Where();
    EXPECT_TRUE(Testing::Player::FindText(
        "Your first diaries are open. The book up here holds the tasks of each fraction and what they pay."));
    LookAtTheTipAtBothSizes("situational_tips_diary_button");
    Testing::Player::Tap(OnTheHud("Root/Buttons/Diary/View/Button"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::Diary) << "the diary's button opens no diary";
    EXPECT_FALSE(CampTutorials::IsActive("diary_button")) << "the diary's button does not end its tip";
    ASSERT_TRUE(Shows("diary_stage")) << Where();
    EXPECT_TRUE(Testing::Player::FindText(
        "Each stage of a diary pays these rewards once its tasks are done. Finish a stage to open the next."));
    LookAtTheTipAtBothSizes("situational_tips_diary_stage");
    TapAwayTheTutorialStep("diary_stage");
    EXPECT_TRUE(CampTutorials::Viewed("diary_tutorial"));
    ASSERT_TRUE(Shows("diary_track")) << Where();
    EXPECT_TRUE(Testing::Player::FindText(
        "Follow a diary and its tasks show on your screen while you play. One diary is followed at a time."));
    // Beside the button every place lies over the stage's rewards: the box takes the count of the premium reward,
    // which the step does not ask about, and leaves the stage's words whole.
    LookAtTheTipAtBothSizes("situational_tips_diary_track", {"3"});
    TapAwayTheTutorialStep("diary_track");
    EXPECT_TRUE(CampTutorials::Viewed("diary_select_tutorial"));
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, Core::IdOf<Core::DiaryId>("wardens_diary"));
    EXPECT_EQ(ActiveScreen(), ScreenType::Diary) << "the taps that ended the tips left the diary";
}

// A warden who makes the spellblade with a mystic has it chosen on the class screens, which then tell of its skills:
// the tab that leads to them, which leaves the screen free and is ended by that tab, and on the skills' screen the
// skills and the places of the skill buttons, each tapped away. Then it is stored as seen.
TEST_F(SituationalTipsRoad, APairedClassExplainsItsSkillsOnceItIsChosen) {
    StartInTheKeep();
    const Core::ClassId warden(226754721); // the ids that the content fixes
    const Core::ClassId mystic(-649885286);
    Store()->Dispatch(State::PlayerClassOpenedEvent{.ClassId = mystic},
                      State::PlayerClassLevelChangedEvent{.ClassId = warden, .LevelDelta = 9},
                      State::PlayerClassLevelChangedEvent{.ClassId = mystic, .LevelDelta = 9},
                      State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 70});
    StepFrames(5);
    Testing::Player::Tap(OnTheHud("Root/Buttons/SideMenu"));
    StepFrames(10);
    Testing::Player::TapText("Classes");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassChange);
    LookAtTheTipAtBothSizes("situational_tips_classes_cards");
    TapAwayTheTutorialStep("classes_cards");
    EXPECT_FALSE(CampTutorials::IsActive("skills_tab")) << "the skills' tip comes before a paired class is chosen";
    Testing::Player::Tap(In<Client::ClassChange::ClassChangeRootUIComponent>("View/Multiclass/Card/Portrait"));
    StepFrames(20);
    // The trial skipped, the two classes are combined, each press given time for its window.
    for (const auto& [text, seconds] : {std::pair{"Skip", 1.0},
                                        {"Make a multiclass", 0.4},
                                        {"Warden", 0.1},
                                        {"Mystic", 0.4},
                                        {"Combine", 0.4},
                                        {"Make", 2.0}}) {
        Testing::Player::TapText(text);
        StepSeconds(seconds);
    }
    ASSERT_EQ(Notification(), NotificationType::ClassUnlock) << "the spellblade is not made";
    StepSeconds(3);
    Testing::Player::Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);
    ASSERT_EQ(Notification(), NotificationType::ClassChangeDetails) << Where();
    Testing::Player::TapText("Play this class");
    StepSeconds(5);
    for (int press = 0; press < 3 && ActiveScreen() != ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    ASSERT_EQ(ActiveScreen(), ScreenType::None);

    Testing::Player::Tap(OnTheHud("Root/ClassButton"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassLevelUpgrade);
    ASSERT_TRUE(Shows("skills_tab")) << "the chosen spellblade brings no tip of its skills" << Where();
    EXPECT_TRUE(Testing::Player::FindText(
        "A class made of two others draws on the skills of both. Its skills are chosen on this tab."));
    LookAtTheTipAtBothSizes("situational_tips_skills_tab");
    Testing::Player::TapText("Skills");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassSkillChange) << "the skills tab opens no loadout";
    EXPECT_FALSE(CampTutorials::IsActive("skills_tab")) << "the skills tab does not end its tip";
    ASSERT_TRUE(Shows("skills_list")) << Where();
    EXPECT_TRUE(
        Testing::Player::FindText("These are all the skills the class can take. Tap one to read what it does."));
    // The box covers no word nor control of the dimmed panel round the list: neither the skill buttons, which the
    // next step points at, nor their caption.
    LookAtTheTipAtBothSizes("situational_tips_skills_list");
    ExpectTheTipOffTheControls();
    ExpectTheInvitationOffThePanels();
    TapAwayTheTutorialStep("skills_list");
    ASSERT_TRUE(Shows("skills_slots")) << Where();
    EXPECT_TRUE(Testing::Player::FindText(
        "Place the chosen skill on one of the three skill buttons, then apply to keep the change."));
    // Between the chosen skill's description and its slots, the box leaves both whole, and the list of skills, the
    // slots' caption and the apply button.
    LookAtTheTipAtBothSizes("situational_tips_skills_slots");
    ExpectTheTipOffTheControls();
    ExpectTheInvitationOffThePanels();
    TapAwayTheTutorialStep("skills_slots");
    EXPECT_TRUE(CampTutorials::Viewed("class_skill_change"));
    EXPECT_EQ(ActiveScreen(), ScreenType::ClassSkillChange);
}

} // namespace
} // namespace Orvane::App
