#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_change/class_cards.h"
#include "client/class_change/class_change_screen.h"
#include "client/class_change/class_details.h"
#include "client/tutorial/tutorial_overlay.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::ScreenType;

constexpr std::string_view CardsStepText =
    "Each card is a class, with its skills. Tap a card to see it closer; the classes you have opened can be taken up "
    "here.";

// A player home in the camp after the start tutorial, who opens the classes from the side menu.
struct ClassTutorialsRoad : Road {
    // The start tutorial ended, home in the camp with the day's reward taken.
    void ComeHomeAsAVeteran() {
        StartInTheKeep();
        CompleteTheTutorial();
        ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
        ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    }

    static void TapTheHUD(std::string_view path) {
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        Testing::Player::Tap(*hud->Owner().FindChild(path));
    }

    static void OpenTheClasses() {
        TapTheHUD("Root/Buttons/SideMenu");
        StepFrames(10);
        Testing::Player::TapText("Classes");
        StepFrames(20);
        ASSERT_EQ(ActiveScreen(), ScreenType::ClassChange) << "the side menu's classes open no screen";
    }
};

// The class change screen, the first time it opens, says what its cards are; the step takes every tap but the one
// that ends it, and the back key waits. Tapped away, the tutorial is stored as seen, and the screen opened again
// says nothing.
TEST_F(ClassTutorialsRoad, TheClassesExplainTheirCardsTheFirstTimeTheyOpen) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeAsAVeteran());
    ASSERT_NO_FATAL_FAILURE(OpenTheClasses());
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("classes_cards")) << "the classes' tutorial does not start";
    EXPECT_TRUE(Testing::Player::FindText(CardsStepText));
    LookAtTheTipAtBothSizes("class_tutorials_cards");
    // The step speaks of the cards' skills: its words leave every card's skill icons in sight, at either shape.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Handle<Client::Tutorial::TutorialStepUIComponent> step =
            Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
        const Rect words = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
        ASSERT_FALSE(words.IsEmpty());
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::ClassChange::ClassSelectionPreviewUIComponent>())) {
            const Handle<SceneObject> skills = found->Owner().FindChild("Content/Skills");
            for (const Ref<SceneObject>& skill : skills->Children()) {
                EXPECT_FALSE(skill->IsActiveInHierarchy() &&
                             words.Overlaps(Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(skill.Get())})))
                    << "the step's words lie on a skill of " << found->Owner().Path() << " at " << width;
            }
        }
    }
    // Every place beside the box crosses a card's edge; the invitation keeps off the multiclass card's empty bar.
    ExpectTheInvitationOnNoBar();
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), ScreenType::ClassChange) << "the back key left the screen while its step was shown";
    TapAwayTheTutorialStep("classes_cards");
    EXPECT_TRUE(CampTutorials::Viewed("classes_tutorial"));
    EXPECT_EQ(ActiveScreen(), ScreenType::ClassChange) << "the tap that ended the step reached the screen";

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_EQ(ActiveScreen(), ScreenType::None);
    ASSERT_NO_FATAL_FAILURE(OpenTheClasses());
    StepSeconds(0.5);
    EXPECT_FALSE(CampTutorials::IsActive("classes_cards")) << "the tutorial runs twice";

    // Without a back key, the screen's own back button leads out.
    const Handle<SceneObject> back =
        Scenes::FindComponent<Client::ClassChange::ClassChangeRootUIComponent>(true)->Owner().FindChild(
            "View/Back/Group/Back");
    ASSERT_TRUE(back && back->IsActiveInHierarchy()) << "the classes have no way back by touch";
    Testing::Player::Tap(*back);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), ScreenType::None) << "the back button left the classes open";
}

// A card tapped as the screen opens, before its step shows, brings up the class's details: the step that tells of the
// cards waits behind them, so their cross closes them, and shows once the cards are in sight again.
TEST_F(ClassTutorialsRoad, TheCardsStepWaitsWhileACardsDetailsAreOpen) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeAsAVeteran());
    TapTheHUD("Root/Buttons/SideMenu");
    StepFrames(10);
    Testing::Player::TapText("Classes");
    StepFrames(2);
    const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent> card =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>();
    ASSERT_TRUE(card) << "the class change screen shows no card";
    Testing::Player::Tap(*card->Owner().FindChild("Content/Portrait"));
    StepSeconds(0.5);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ClassChangeDetails)
        << "the card opens no details";
    EXPECT_FALSE(Testing::Player::FindText(CardsStepText)) << "the cards' step lies over a class's details";
    LookAtTheTipAtBothSizes("class_tutorials_cards_details");
    Testing::Player::Tap(In<Client::ClassChange::ClassChangeDetailsNotificationRootUIComponent>("View/Panel/Close"));
    StepSeconds(0.5);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None)
        << "the details' cross does not close them";
    EXPECT_TRUE(Testing::Player::FindText(CardsStepText)) << "the cards' step does not show once the cards are back";
    TapAwayTheTutorialStep("classes_cards");
    EXPECT_TRUE(CampTutorials::Viewed("classes_tutorial"));
}

// The class rank screen, the first time it opens from the class button, tells of the armour and tomes that it takes
// and then of the rank's bar, each read and tapped away; then it is stored as seen.
TEST_F(ClassTutorialsRoad, TheClassRankTellsWhatItTakesAndOfItsBarTheFirstTimeItOpens) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeAsAVeteran());
    TapTheHUD("Root/ClassButton");
    StepFrames(20);
    Testing::Player::TapText("Rank");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), ScreenType::ClassRankUpgrade);
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("rank_items")) << "the rank's tutorial does not start";
    EXPECT_TRUE(
        Testing::Player::FindText("Armour and tomes raise your class's rank. Tap one here to give it to the class."));
    LookAtTheTipAtBothSizes("class_tutorials_rank_items");
    TapAwayTheTutorialStep("rank_items");
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("rank_progress"));
    EXPECT_TRUE(Testing::Player::FindText(
        "What you give fills the rank's bar; once it is full, the next rank and what it brings are yours."));
    LookAtTheTipAtBothSizes("class_tutorials_rank_progress");
    TapAwayTheTutorialStep("rank_progress");
    EXPECT_TRUE(CampTutorials::Viewed("class_upgrade_tutorial"));
    EXPECT_EQ(ActiveScreen(), ScreenType::ClassRankUpgrade);
}

} // namespace
} // namespace Orvane::App
