/*
 * Checks the class, level and experience widgets by feeding them a series of states and reading
 * fills, texts and visibility between steps of time. The widgets compare each state with the one
 * before, so the first state in a test is the baseline and the order of the calls is part of what
 * is tested. Several checks fall in the middle of an animation, which ties them to the times
 * written in the markup.
 */
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The gain bar and the main bar take 0.2 s each and run one after the other, about 0.4 s in total,
// while the number over them lasts 0.5 s. Changing a time here shifts the moments at which the
// tests look.
constexpr std::string_view Experience = R"(
<UnitExperienceUIComponent size="200 20" mainFillBarComponent="Main" increaseFillBarComponent="Gain"
    mainFillChangeTime="0.2" increaseFillChangeTime="0.2" experienceDeltaRoot="Delta" experienceDeltaText="Delta"
    experienceDeltaGroup="Delta" experienceDeltaAnimationDuration="0.5">
  <ImageFillProgressBarUIComponent name="Gain" fill="Gain"
      with="Image"/>
  <ImageFillProgressBarUIComponent name="Main" fill="Main" with="Image"/>
  <Text name="Delta" with="CanvasGroup" active="false"/>
</UnitExperienceUIComponent>)";

// The hide delay of 1 s is what the steps of 1.1 s, 1.5 s and 0.6 s in the level-up tests are
// chosen around.
constexpr std::string_view LevelUp = R"(
<UnitLevelUpUIComponent textView="Text" vfxView="Glow" hideDelay="1">
  <VisualObjectToggler name="Text" active="false"/>
  <VisualObjectToggler name="Glow" active="false"/>
</UnitLevelUpUIComponent>)";

struct UnitClassWidgets : Testing::UITest {
    UnitClassWidgets() {
        // The emblem tests name icons by content path, so the assets are mounted before any widget
        // is shown.
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
    }

    // Reads the image's fill, from 0 to 1, which is the value drawn at the moment and not the
    // target.
    float Fill(std::string_view name) const { return Get<Canvas::Image>(name).FillAmount(); }

    void SetExperience(float current, float max, int level) {
        // The experience widget has to be shown and stored first; the handle starts out empty.
        UI::UpdateComponent(experience, {.CurrentValue = current, .MaxValue = max, .CurrentLevel = level});
    }

    Handle<UnitLevelUpUIComponent> ShowLevelUp() {
        // The type is registered before the markup that names it is shown.
        Register<UnitLevelUpUIComponent>();
        return ShowWidget<UnitLevelUpUIComponent>(LevelUp);
    }

    Handle<UnitExperienceUIComponent> experience;
};

TEST_F(UnitClassWidgets, AnExperienceGainRunsTheBrightBarFirstAndRisesAsANumber) {
    experience = ShowWidget<UnitExperienceUIComponent>(Experience);
    SetExperience(300, 1000, 5);
    // Lets the first state settle, so that the gain below starts from 0.3.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Fill("Main"), 0.3f);

    SetExperience(450, 1000, 5);
    StepFrames(3);
    // The number is the difference of the two states, 450 - 300, and it is there at its full value
    // within the first frames.
    EXPECT_EQ(TextOf("Delta"), "150");
    EXPECT_TRUE(IsShown("Delta"));
    StepSeconds(0.2);
    EXPECT_NEAR(Fill("Gain"), 0.45f, 0.01f);
    // The gain bar has arrived by now, while the main bar started after it and is still on its way
    // from 0.3 to 0.45.
    EXPECT_LT(Fill("Main"), 0.44f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Fill("Main"), 0.45f);
    // About 0.7 s since the gain, past the 0.5 s that the number lasts.
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("Delta"));
}

// A battle starts with the player's experience as it is: no gain, so no "+0" over the bar.
TEST_F(UnitClassWidgets, AStartWithoutExperienceShowsNoGain) {
    experience = ShowWidget<UnitExperienceUIComponent>(Experience);
    SetExperience(0, 1000, 1);
    StepFrames(3);
    EXPECT_FALSE(IsShown("Delta"));
    StepSeconds(1);
    // The zero state counted as a baseline, so this first real gain is 10 and is shown.
    SetExperience(10, 1000, 1);
    StepFrames(3);
    EXPECT_TRUE(IsShown("Delta"));
    EXPECT_EQ(TextOf("Delta"), "10");
}

// Nor does a battle entered with experience already earned, as a restart of the tutorial is: the bar shows what the
// player has, with no gain over it and no new level run through first.
TEST_F(UnitClassWidgets, AStartWithExperienceShowsItWithoutAGain) {
    experience = ShowWidget<UnitExperienceUIComponent>(Experience);
    SetExperience(260, 1000, 1);
    StepFrames(3);
    EXPECT_FALSE(IsShown("Delta"));
    // The gain bar may rise to 0.26 but not beyond. Going through a full level first would take it
    // up to 1.
    EXPECT_LT(Fill("Gain"), 0.27f) << "the first state ran the bar through a level";
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Delta"));
    EXPECT_FLOAT_EQ(Fill("Main"), 0.26f);
    // The difference is taken from 260, not from zero, so the number reads 10 and not 270.
    SetExperience(270, 1000, 1);
    StepFrames(3);
    EXPECT_TRUE(IsShown("Delta"));
    EXPECT_EQ(TextOf("Delta"), "10");
}

TEST_F(UnitClassWidgets, ANewLevelFillsTheOldOneAndStartsAgainFromNothing) {
    experience = ShowWidget<UnitExperienceUIComponent>(Experience);
    SetExperience(900, 1000, 5);
    StepSeconds(1);

    // The rest of the old level plus the progress in the new one.
    SetExperience(100, 1200, 6);
    StepFrames(3);
    // 1000 - 900 left in level 5 plus 100 in level 6. Subtracting the plain values would give
    // -800.
    EXPECT_EQ(TextOf("Delta"), "200");
    StepSeconds(0.04);
    // The gain bar first goes on from 0.9 towards the end of the old level; it must not drop to
    // the new value at once.
    EXPECT_GT(Fill("Gain"), 0.8f);
    StepSeconds(0.1);
    // The bar has started over and heads for 100 / 1200, about 0.083. The main bar was emptied
    // too, from 0.9, and waits for its turn.
    EXPECT_LT(Fill("Gain"), 0.09f);
    EXPECT_LT(Fill("Main"), 0.01f);
    // A change that comes during the animation is shown after it.
    SetExperience(600, 1200, 6);
    // Time for the running animation and for the one held back behind it, which ends at 600 / 1200
    // = 0.5. Its number, 500, is counted from the 100 of the state before.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Fill("Main"), 0.5f);
    EXPECT_EQ(TextOf("Delta"), "500");
}

TEST_F(UnitClassWidgets, ALevelUpFlashesOnlyWithinOneClass) {
    const Handle<UnitLevelUpUIComponent> levelUp = ShowLevelUp();
    // Steps one frame with each state, so two calls in a row are seen as two changes and not
    // merged into the last one.
    const auto set = [&](int classId, int level) {
        UI::UpdateComponent(levelUp, {.ClassId = Core::ClassId(classId), .Level = level});
        StepFrames(1);
    };
    set(1, 4);
    // The first state has nothing before it to compare with, so level 4 is no level-up.
    EXPECT_FALSE(IsShown("Text"));
    set(2, 7);
    // The level rose from 4 to 7, but the class changed with it, and levels of different classes
    // are not compared.
    EXPECT_FALSE(IsShown("Text"));
    set(2, 8);
    EXPECT_TRUE(IsShown("Text"));
    EXPECT_TRUE(IsShown("Glow"));
    // A change during the flash is only remembered.
    set(2, 9);
    // More than the 1 s delay since the flash began. Level 9 neither prolonged that flash nor
    // started one of its own, yet it becomes the level that the next state is compared with.
    StepSeconds(1.1);
    EXPECT_FALSE(IsShown("Text"));
    EXPECT_FALSE(IsShown("Glow"));
    // A lower level flashes too.
    set(2, 3);
    EXPECT_TRUE(IsShown("Text"));
}

// A level won under a window flashes once the battle is in view again, and a flash that a window comes over is shown
// again whole once it goes, rather than read through the window's dimmer.
TEST_F(UnitClassWidgets, ALevelUpWaitsForTheWindowOverTheBattle) {
    const Handle<UnitLevelUpUIComponent> levelUp = ShowLevelUp();
    const auto set = [&](int level, bool held) {
        UI::UpdateComponent(levelUp, {.ClassId = Core::ClassId(1), .Level = level, .IsHeld = held});
        StepFrames(1);
    };
    set(4, false);
    set(5, true);
    EXPECT_FALSE(IsShown("Text")) << "the flash shows under the window";
    EXPECT_FALSE(IsShown("Glow"));
    // Longer than the 1 s a flash lasts, so a flash that had been running unseen under the window
    // would be over before it goes.
    StepSeconds(1.5);
    set(5, false);
    EXPECT_TRUE(IsShown("Text")) << "the level won under the window never flashes";
    EXPECT_TRUE(IsShown("Glow"));

    StepSeconds(0.6);
    set(5, true);
    EXPECT_FALSE(IsShown("Text")) << "the flash stays over the window that came";
    set(5, false);
    // 1.2 s have passed since the flash first appeared but only 0.6 s since the window went. Still
    // being visible shows that the delay started over in full.
    StepSeconds(0.6);
    EXPECT_TRUE(IsShown("Text")) << "the flash cut short by the window is not shown whole";
    // Brings the second showing to 1.1 s, past its delay of 1 s.
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("Text"));
    // Once shown, it does not come back with the next window.
    set(5, true);
    set(5, false);
    // The level is still 5 and its flash was completed, so releasing the hold alone must not start
    // one.
    EXPECT_FALSE(IsShown("Text"));
}

TEST_F(UnitClassWidgets, AClassEmblemHidesWhatItHasNoValueFor) {
    const Ref<ClassVisualRegistry> classes = MakeRef<ClassVisualRegistry>();
    Testing::AddEntries(*classes, R"({"1": {"IconReference": "icons/classes/warden"}})");
    const Ref<Rules::RankVisualRegistry> ranks = MakeRef<Rules::RankVisualRegistry>();
    Testing::AddEntries(*ranks, R"({"1": {"Class": ["icons/glyphs/star"], "Colors": ["#ffffff"]}})");
    const Ref<LeaderboardVisualRegistry> leaderboard = MakeRef<LeaderboardVisualRegistry>();
    // The wreath covers places 1 to 10: place 3 gets one, while the -1 used first lies outside.
    Testing::AddEntries(
        *leaderboard, R"({"1": {"WreathVisuals": [{"StartPlace": 1, "EndPlace": 10, "Icon": "icons/glyphs/crown"}]}})");
    const Handle<UnitClassUIComponent> emblem = ShowWidget<UnitClassUIComponent>(R"(
        <UnitClassUIComponent mainBackground="Icon" rankRoot="Rank" rankStars="Rank" levelRoot="Level"
            levelRect="Level" levelText="Level/LevelText" wreathIcon="Wreath" size="80 80">
          <ContentImage name="Icon"/>
          <RankPreviewContainerUIComponent name="Rank" template="Star" with="HorizontalGroup">
            <ContentImage name="Star" size="20 20"/>
          </RankPreviewContainerUIComponent>
          <Object name="Level"><Text name="LevelText"/></Object>
          <ContentImage name="Wreath"/>
        </UnitClassUIComponent>)");
    const auto set = [&](int rank, int level, std::optional<int> place) {
        // The registries are passed along with each state, so the widget needs none from the
        // container.
        UI::UpdateComponent(emblem, {.ClassId = Core::ClassId(1),
                                     .ClassRank = rank,
                                     .ClassLevel = level,
                                     .LeaderboardRank = place,
                                     .ClassVisualRegistry = classes,
                                     .LeaderboardVisualRegistry = leaderboard,
                                     .RankVisualRegistry = ranks});
        // One frame is enough for visibility and a first level text, but not for the pulse of a
        // changed level.
        StepFrames(1);
    };
    set(0, 0, -1);
    // The class icon does not depend on rank, level or place, so it is set even while the other
    // three parts are hidden.
    EXPECT_EQ(Get<UI::ContentImage>("Icon").Reference(), AssetReference("icons/classes/warden"));
    EXPECT_FALSE(IsShown("Rank"));
    EXPECT_FALSE(IsShown("Level"));
    EXPECT_FALSE(IsShown("Wreath"));

    set(2, 12, 3);
    EXPECT_TRUE(IsShown("Rank"));
    EXPECT_TRUE(IsShown("Level"));
    // Coming from level 0, the number is written at once; only a change from one shown level to
    // another waits for a pulse.
    EXPECT_EQ(TextOf("LevelText"), "12");
    EXPECT_TRUE(IsShown("Wreath"));

    // A new level pulses in and is written when the pulse ends.
    set(2, 13, 3);
    // The old number stays while the pulse runs, so code that reads the text right after an update
    // sees the previous level.
    EXPECT_EQ(TextOf("LevelText"), "12");
    StepSeconds(1);
    EXPECT_EQ(TextOf("LevelText"), "13");
}

// A player's classes, one emblem each in their order, each with its own leaderboard place; a level alone is a number.
TEST_F(UnitClassWidgets, TheClassesOfAPlayerShowAnEmblemEachAndALevelShowsAsANumber) {
    Register<UnitClassesContainerUIComponent, UnitLevelUIComponent>();
    const Ref<ClassVisualRegistry> classes = MakeRef<ClassVisualRegistry>();
    Testing::AddEntries(*classes, R"({"1": {"IconReference": "icons/classes/warden"},
        "2": {"IconReference": "icons/classes/mystic"}})");
    const Ref<LeaderboardVisualRegistry> leaderboard = MakeRef<LeaderboardVisualRegistry>();
    Testing::AddEntries(
        *leaderboard, R"({"1": {"WreathVisuals": [{"StartPlace": 1, "EndPlace": 10, "Icon": "icons/glyphs/crown"}]}})");
    const Handle<UnitClassesContainerUIComponent> container = ShowWidget<UnitClassesContainerUIComponent>(R"(
        <UnitClassesContainerUIComponent template="Emblem" with="HorizontalGroup" size="200 80">
          <UnitClassUIComponent name="Emblem" mainBackground="Icon" levelRoot="Level" levelRect="Level"
              levelText="Level/LevelText" wreathIcon="Wreath" size="80 80">
            <ContentImage name="Icon"/>
            <Object name="Level"><Text name="LevelText"/></Object>
            <ContentImage name="Wreath"/>
          </UnitClassUIComponent>
        </UnitClassesContainerUIComponent>)");
    const auto ranks = std::make_shared<OrderedMap<Core::ClassId, int>>();
    // Places are looked up by class, and class 1 is left out on purpose of the check: its emblem
    // must show no wreath, while class 2 at place 4 falls within 1 to 10.
    ranks->Add(Core::ClassId(2), 4);
    UnitClassesContainerCurrentState state{
        .LeaderboardRanks = ranks, .ClassVisualRegistry = classes, .LeaderboardVisualRegistry = leaderboard};
    // The order of adding is the order of the emblems, which is why index 0 below is class 1.
    state.Classes.Add({.Id = Core::ClassId(1), .Level = 4});
    state.Classes.Add({.Id = Core::ClassId(2), .Level = 9});
    UI::UpdateComponent(container, state);
    StepFrames(1);
    std::vector<Handle<SceneObject>> emblems;
    for (const Ref<SceneObject>& child : container->Owner().Children()) {
        // Inactive children are left out, so the count covers the emblems a player would see.
        if (child->IsActiveInHierarchy()) {
            emblems.push_back(child);
        }
    }
    ASSERT_EQ(emblems.size(), 2u);
    EXPECT_EQ(emblems[0]->FindChild("Icon")->GetComponent<UI::ContentImage>()->Reference(),
              AssetReference("icons/classes/warden"));
    EXPECT_EQ(emblems[0]->FindChild("Level/LevelText")->GetComponent<Canvas::Text>()->GetText(), "4");
    EXPECT_FALSE(emblems[0]->FindChild("Wreath")->IsActiveInHierarchy()) << "no place on the leaderboard";
    // 9 is the level of class 2; its place of 4 must not end up in this text.
    EXPECT_EQ(emblems[1]->FindChild("Level/LevelText")->GetComponent<Canvas::Text>()->GetText(), "9");
    EXPECT_TRUE(emblems[1]->FindChild("Wreath")->IsActiveInHierarchy());

    const Handle<UnitLevelUIComponent> level = ShowWidget<UnitLevelUIComponent>(
        R"(<UnitLevelUIComponent levelText="Number"><Text name="Number"/></UnitLevelUIComponent>)");
    UI::UpdateComponent(level, {.Level = 7});
    StepFrames(1);
    EXPECT_EQ(TextOf("Number"), "7");
}

} // namespace
} // namespace Orvane::Battle
