/*
 * Checks the class unlock announcement by sending it through the store, letting its animation play
 * in stepped time and tapping it as a player would. The fixture supplies the names, visuals and
 * class pair that the window shows, and Announce opens it with one page for each listed class. The
 * tests then follow the pages by the visible text and by the tap prompt, which tells that a page
 * has finished, and read the active notification to learn how the window ended. Two of them also
 * measure the drawn letters at two screen widths.
 */
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/battle_hud/battle_screens_fixture.h"
#include "client/class_unlock/class_unlock_notification.h"
#include "client/class_unlock/module.h"
#include "model/class_selection/class_change_state.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/module.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/configuration/texts.h"
#include "support/render/picture.h"

namespace Orvane::Client::ClassUnlock {
namespace {

using Rules::NotificationType;

// The same names are the keys of the registry entries in the fixture, so a change here has to be
// made there too.
const Core::ClassId Ranger = Core::IdOf<Core::ClassId>("ranger");
const Core::ClassId Mystic = Core::IdOf<Core::ClassId>("mystic");
const Core::ClassId Spellblade = Core::IdOf<Core::ClassId>("spellblade");

// The announcement of the sample game over the keep, with two classes that it can name.
struct ClassUnlockNotification : HUD::BattleScreens {
    // The modules, texts, registry entries and states are all in place before Show loads the
    // window, and root is looked up last, once the window exists.
    ClassUnlockNotification() {
        TypeRegistry::AddModule("orvane.platform.animation.particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("orvane.client.class_unlock", &RegisterClassUnlockTypes);
        // A class gets its shown name in two steps: its visual entry below gives a NameKeyId, and
        // that key finds the text here. Both ends must use the same key.
        Testing::DefineTexts(*group, {{Core::IdOf<Core::UILocalizationId>("class.ranger"), "Ranger"},
                                      {Core::IdOf<Core::UILocalizationId>("class.mystic"), "Mystic"},
                                      {Core::IdOf<Core::UILocalizationId>("class.spellblade"), "Spellblade"},
                                      {Core::IdOf<Core::UILocalizationId>("class_unlock.tap"), "Tap to continue"}});
        auto& visuals = *group->Cast<Battle::ClassVisualRegistry>();
        visuals.Add(Ranger, Testing::ReadEntry<Battle::ClassVisualEntry>(R"({"NameKeyId": "class.ranger"})"));
        visuals.Add(Mystic, Testing::ReadEntry<Battle::ClassVisualEntry>(R"({"NameKeyId": "class.mystic"})"));
        visuals.Add(Spellblade, Testing::ReadEntry<Battle::ClassVisualEntry>(R"({"NameKeyId": "class.spellblade"})"));
        // Makes the spellblade a multiclass of the ranger and the mystic. The order counts: the
        // multiclass test expects ClassReference1 to be named first.
        group->Define(HUD::MakeRegistry<Rules::ClassMulticlassPairRegistry>(
            R"({"spellblade": {"ClassReference1": "ranger", "ClassReference2": "mystic"}})"));
        // These entries go into a registry that the group already holds. The fractions named here
        // are the keys of the colours added next.
        Testing::AddEntries(*group->Cast<Rules::ClassConfigRegistry>(),
                            R"({"ranger": {"UnitParameters": {"Fraction": "greenwood_watch"}},
                                "mystic": {"UnitParameters": {"Fraction": "ember_circle"}}})");
        Testing::AddEntries(*group->Cast<Battle::FractionVisualRegistry>(),
                            R"({"greenwood_watch": {"AltarNameColor": "#7fc36a"},
                                "ember_circle": {"AltarNameColor": "#b48cff"}})");
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>());
        ShowScreens();
        Show(R"(<Use from="ui/class_unlock/class_unlock"/>)");
        root = Named("ClassUnlock").GetComponent<ClassUnlockNotificationRootUIComponent>();
    }

    // Keeps the order and the duplicates of the list, so {Ranger, Ranger} gives two pages. The
    // short step at the end shows the window while its first page is still playing.
    void Announce(const std::vector<Core::ClassId>& classes) {
        std::vector<Rules::ClassUnlockParameters> pages;
        pages.reserve(classes.size());
        for (const Core::ClassId classId : classes) {
            pages.push_back({.ClassId = classId, .ClassLevel = 1});
        }
        // The classes come before the notification in the same dispatch, so the pages are known by
        // the time the window is asked to open.
        store->Dispatch(Model::ClassUnlockClassesChangedEvent{.Classes = std::move(pages)},
                        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassUnlock});
        StepSeconds(0.1);
    }
    NotificationType Notification() { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // True only while the prompt and all its parents are active, so a hidden window counts as
    // showing no prompt.
    bool IsPromptShown() { return root->Owner().FindChild("View/Idle/Tap")->IsActiveInHierarchy(); }
    // Taps whether or not the prompt is up, which lets a test show that an early tap is ignored.
    void TapTheWindow() {
        Testing::Player::Tap(*root->Owner().FindChild("View/Close"));
        StepSeconds(0.1);
    }

    Handle<ClassUnlockNotificationRootUIComponent> root;
};

TEST_F(ClassUnlockNotification, EachClassHasAPageThatTakesNoTapUntilItsAnimationEnds) {
    Announce({Ranger, Mystic, Ranger});
    ASSERT_TRUE(root->Owner().FindChild("View")->IsActiveInHierarchy());
    EXPECT_TRUE(Testing::Player::FindText("Ranger"));
    EXPECT_FALSE(IsPromptShown());
    // About 0.1 seconds into the page, so the animation is still running and the name must stay
    // the same.
    TapTheWindow();
    EXPECT_TRUE(Testing::Player::FindText("Ranger")) << "a tap during the animation turned the page";

    // Three pages need two turns, made here; the tap after the loop is the one that closes the
    // window. The prompt must be gone after each turn, as the new page starts its own animation.
    for (const char* next : {"Mystic", "Ranger"}) {
        StepSeconds(2);
        ASSERT_TRUE(IsPromptShown()) << "the prompt is not shown once the page has played";
        TapTheWindow();
        EXPECT_TRUE(Testing::Player::FindText(next));
        EXPECT_FALSE(IsPromptShown());
    }
    StepSeconds(2);
    TapTheWindow();
    EXPECT_EQ(Notification(), NotificationType::None) << "the last page leaves no notification off the class screen";
    EXPECT_FALSE(root->Owner().FindChild("View")->IsActiveInHierarchy());
}

// The same class twice in a row, and announced again once the window closed, plays each time and lets the player on.
TEST_F(ClassUnlockNotification, AClassShownAgainPlaysAgainAndLetsThePlayerOn) {
    // Both pages show the same text, so the name cannot tell them apart. The prompt does: it has
    // to be hidden at the start of each page and come back within two seconds.
    Announce({Ranger, Ranger});
    for (int page = 0; page < 2; ++page) {
        EXPECT_FALSE(IsPromptShown()) << page;
        StepSeconds(2);
        ASSERT_TRUE(IsPromptShown()) << page << ": the page never finished playing";
        TapTheWindow();
    }
    ASSERT_EQ(Notification(), NotificationType::None);
    // The window is closed by now, and the class is the one it showed last; it must still play
    // from the beginning.
    Announce({Ranger});
    StepSeconds(2);
    ASSERT_TRUE(IsPromptShown()) << "announced again, the class never finished playing";
    TapTheWindow();
    EXPECT_EQ(Notification(), NotificationType::None) << "the window could not be closed";
}

// Once a page has played, its prompt keeps clear of the class's name, whose letters reach below its line, and of the
// lower band, at either width; a tap on a band goes on.
TEST_F(ClassUnlockNotification, ThePromptKeepsClearOfTheClassName) {
    // One page for each width: the ranger is measured at 1920 and the mystic at 2400, and the tap
    // at the end of each pass moves on. The second tap closes the window, which the last check
    // relies on.
    Announce({Ranger, Mystic});
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(2);
        ASSERT_TRUE(IsPromptShown()) << width;
        const Rect name =
            Testing::Player::ScreenInkOf(*root->Owner().FindChild("View/Name")->GetComponent<Canvas::Text>());
        const Rect prompt =
            Testing::Player::ScreenInkOf(*root->Owner().FindChild("View/Idle/Tap/Text")->GetComponent<Canvas::Text>());
        // Text without any drawn letters would make the gap below meaningless, so both heights are
        // asserted first.
        ASSERT_GT(name.Height, 0) << width;
        ASSERT_GT(prompt.Height, 0) << width;
        // Gives the vertical distance whichever text is on top, and a negative number when they
        // overlap. A name from 500 to 560 and a prompt from 600 to 630 give max(40, -130) = 40,
        // which passes; a prompt from 550 to 580 gives -10.
        const float gap = std::max(prompt.Min().y - name.Max().y, name.Min().y - prompt.Max().y);
        EXPECT_GE(gap, 24) << width << ": the prompt touches the class's name";
        EXPECT_FALSE(prompt.Overlaps(Testing::Player::ScreenRectOf(*root->Owner().FindChild("View/BandBottom"))))
            << width << ": the prompt lies on the lower band";
        Testing::Picture::Take(fmt::format("class_unlock_prompt_{0}", width));
        // A tap on a band goes on as well as one anywhere else.
        Testing::Player::Tap(Testing::Player::ScreenRectOf(*root->Owner().FindChild("View/BandBottom")).Center());
        StepSeconds(0.1);
        EXPECT_FALSE(IsPromptShown()) << width << ": a tap on the lower band did not go on";
    }
    EXPECT_EQ(Notification(), NotificationType::None);
}

// A multiclass's page names the two classes it unites, one after the other, away from its own name and from the upper
// band, at either width.
TEST_F(ClassUnlockNotification, AMulticlassNamesItsTwoClassesClearOfItsOwnName) {
    // Measures the drawn letters and not the rectangle. The path must lead to an object with a
    // Text, since both lookups are dereferenced directly.
    const auto ink = [&](const char* path) {
        return Testing::Player::ScreenInkOf(*root->Owner().FindChild(path)->GetComponent<Canvas::Text>());
    };
    Announce({Spellblade});
    // The times add up and do not restart. With the 0.1 seconds in Announce and the 0.02 for each
    // width, the ranger is checked at about 0.72 and 0.74 seconds, and the mystic at about 1.86
    // and 1.88.
    for (const auto& [seconds, shown] : {std::pair{0.6f, "Ranger"}, std::pair{1.1f, "Mystic"}}) {
        StepSeconds(seconds);
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            // A small step lets the new size take effect while the same class is still being
            // named.
            StepSeconds(0.02);
            ASSERT_TRUE(Testing::Player::FindText(shown)) << width;
            const Rect name = ink("View/Name");
            const Rect united = ink("View/Multiclass/Reveal/Name");
            ASSERT_GT(united.Height, 0) << width << " " << shown;
            // The same distance as in the prompt's test: negative when the two texts overlap in
            // height.
            const float gap = std::max(united.Min().y - name.Max().y, name.Min().y - united.Max().y);
            EXPECT_GE(gap, 24) << width << ": " << shown << " lies on the multiclass's name";
            EXPECT_FALSE(united.Overlaps(Testing::Player::ScreenRectOf(*root->Owner().FindChild("View/BandTop"))))
                << width << ": " << shown << " lies on the upper band";
            Testing::Picture::Take(fmt::format("class_unlock_multiclass_{0}_{1}", shown, width));
        }
    }
    // Lets the rest of the page play, since a tap before its end would not close the window.
    StepSeconds(2);
    TapTheWindow();
    EXPECT_EQ(Notification(), NotificationType::None);
}

TEST_F(ClassUnlockNotification, OverTheClassChangeScreenTheLastPageGivesWayToItsClassDetails) {
    // Set before the announcement, because the active screen decides what follows the last page:
    // the other tests end with no notification, this one with the details of the announced class.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassChange});
    Announce({Ranger});
    StepSeconds(2);
    TapTheWindow();
    EXPECT_EQ(Notification(), NotificationType::ClassChangeDetails);
    // The details must open on the class just announced, so the selection is checked along with
    // the notification.
    EXPECT_EQ(store->Get<Model::ClassChangeState>()->SelectedClass, Ranger);
}

} // namespace
} // namespace Orvane::Client::ClassUnlock
