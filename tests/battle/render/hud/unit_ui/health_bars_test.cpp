/*
 * Shows health widgets from markup, feeds them states and steps time to compare what is drawn with
 * what was set. The bar test follows one widget through a drain, an interrupted drain, a heal and
 * a new maximum, each step starting from the result of the one before, so their order matters. The
 * other tests check the low health warning, the row of lives and the survival effect after one
 * update each.
 */
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The expected values below come from these times: a loss waits 0.2 s and then drains for 0.4 s,
// and a gain fills in 0.2 s with no delay given. The warning starts at 0.3 of the maximum.
constexpr std::string_view Bar = R"(
<UnitHealthBarUIComponent size="200 20" healthBars="Layer" isLowHealthIndicatorActive="true" lowHealthIndicator="Low"
                          lowHealthIndicatorThreshold="0.3">
  <HealthBarUIComponent name="Layer" fillBarComponent="Fill" rootRect="."
                        decreaseParameters.ChangeDelay="0.2" decreaseParameters.ChangeDuration="0.4"
                        increaseParameters.ChangeDuration="0.2">
    <RectProgressBarUIComponent name="Fill" fitToParent="true">
      <Image as="fillRect" color="#c33"/>
    </RectProgressBarUIComponent>
  </HealthBarUIComponent>
  <Object name="Low" active="false"/>
</UnitHealthBarUIComponent>)";

struct HealthBars : Testing::UITest {
    HealthBars() { TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes); }

    // The bar must have been shown before, since the fixture leaves the handle empty.
    void Set(float value, float max = 100, bool animated = true) {
        UI::UpdateComponent(bar, {.IsAnimated = animated, .CurrentValue = value, .MaxValue = max});
    }
    // The value on screen, which trails the one set while an animation runs.
    float Drawn() const { return Get<HealthBarUIComponent>("Layer").DrawnValue(); }

    Handle<UnitHealthBarUIComponent> bar;
};

TEST_F(HealthBars, DrainAfterTheirDelayAndGoOnFromWhereTheyAreDrawn) {
    bar = ShowWidget<UnitHealthBarUIComponent>(Bar);
    Set(100, 100, false);
    EXPECT_FLOAT_EQ(Drawn(), 100);

    Set(60);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Drawn(), 100);
    // 0.4 s have passed: 0.2 s of delay and half of the 0.4 s drain, so the bar is halfway between
    // 100 and 60. The tolerance of 4 allows for the frame steps.
    StepSeconds(0.25);
    EXPECT_NEAR(Drawn(), 80, 4);

    // A second hit during the first drain starts from the drawn value.
    const float drawn = Drawn();
    Set(20);
    StepSeconds(0.1);
    // The delay counts anew from the second hit, so after 0.1 s the bar rests at the value it had
    // reached, neither draining on towards 60 nor jumping there.
    EXPECT_NEAR(Drawn(), drawn, 0.01);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Drawn(), 20);
    // 20 of 100 is 0.2, under the threshold of 0.3.
    EXPECT_TRUE(IsShown("Low"));

    // A heal fills without the delay; a new maximum jumps.
    Set(50);
    // Enough for the 0.2 s fill, but not if the 0.2 s delay of a drain came first.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Drawn(), 50);
    EXPECT_FALSE(IsShown("Low"));
    Set(80, 200);
    // No time is stepped before this check, so the value must be drawn within the update itself
    // although it is an animated one.
    EXPECT_FLOAT_EQ(Drawn(), 80);
}

TEST_F(HealthBars, WarnAtTheThreshold) {
    bar = ShowWidget<UnitHealthBarUIComponent>(Bar);
    // The threshold itself counts as low: 0.31 does not warn, 0.30 does.
    for (const auto [value, isLow] : {std::pair(31.0f, false), std::pair(30.0f, true), std::pair(0.0f, true)}) {
        Set(value, 100, false);
        EXPECT_EQ(IsShown("Low"), isLow) << value;
    }
    // With a maximum of zero there is no share to compare, and the unit does not count as low,
    // unlike 0 of 100 above.
    Set(0, 0, false);
    EXPECT_FALSE(IsShown("Low"));
}

// The extra lives of an elite with three, two of them left; a unit with one life shows no row.
TEST_F(HealthBars, ShowTheExtraLivesLeftOnlyForAUnitWithMoreThanOne) {
    const Handle<HealthStagesContainerUIComponent> stages = ShowWidget<HealthStagesContainerUIComponent>(R"(
        <HealthStagesContainerUIComponent template="Life" rootView="." with="HorizontalGroup" size="90 20">
          <HealthStageUIComponent name="Life" lifeRoot="Life" eliteBorder="Life/Border" eliteBorderColor="#f0b84a"
              with="CanvasGroup" size="20 20">
            <Image name="Border"/>
          </HealthStageUIComponent>
        </HealthStagesContainerUIComponent>)");
    UI::UpdateComponent(stages, {.IsElite = true, .CurrentHealthStage = 2, .MaxHealthStage = 3});
    StepFrames(1);
    std::vector<Handle<SceneObject>> lives;
    for (const Ref<SceneObject>& child : stages->Owner().Children()) {
        // Children that are switched off are not lives in the row.
        if (child->IsActiveSelf()) {
            lives.push_back(child);
        }
    }
    ASSERT_EQ(lives.size(), 3u);
    for (std::size_t index = 0; index < lives.size(); ++index) {
        // A lost life is made transparent and not switched off, so it remains an active child and
        // the count stays at three.
        EXPECT_EQ(lives[index]->GetComponent<Canvas::CanvasGroup>()->Alpha(), index < 2 ? 1 : 0) << index;
        EXPECT_EQ(lives[index]->FindChild("Border")->GetComponent<Canvas::Image>()->GetColor(),
                  *Color::TryParse("#f0b84a"));
    }

    UI::UpdateComponent(stages, {.CurrentHealthStage = 1, .MaxHealthStage = 1});
    StepFrames(1);
    EXPECT_FALSE(stages->Owner().IsActiveSelf());
}

TEST_F(HealthBars, ASurvivalEffectShowsInItsColourWhileItIsOn) {
    const Handle<SurvivalParameterEffectUIComponent> effect = ShowWidget<SurvivalParameterEffectUIComponent>(R"(
        <SurvivalParameterEffectUIComponent icon="Icon" bg="." with="Image" size="20 20">
          <Image name="Icon"/>
        </SurvivalParameterEffectUIComponent>)");
    UI::UpdateComponent(effect, {.IsActive = true, .BgColor = *Color::TryParse("#4ae0c0")});
    StepFrames(1);
    EXPECT_TRUE(effect->Owner().IsActiveSelf());
    // One colour of the state tints both the icon and the background image.
    EXPECT_EQ(Get<Canvas::Image>("Icon").GetColor(), *Color::TryParse("#4ae0c0"));
    EXPECT_EQ(effect->GetComponent<Canvas::Image>()->GetColor(), *Color::TryParse("#4ae0c0"));

    UI::UpdateComponent(effect, {.IsActive = false, .BgColor = *Color::TryParse("#4ae0c0")});
    StepFrames(1);
    EXPECT_FALSE(effect->Owner().IsActiveSelf());
}

} // namespace
} // namespace Orvane::Battle
