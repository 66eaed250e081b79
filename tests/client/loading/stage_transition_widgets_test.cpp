/*
 * Checks when the stage label of the transition changes: in the middle of an animation for a new
 * stage of the same node, at once for another node, and not at all without a node. The fixture
 * shows the widget from markup with its own timings, and tests feed it new values and step time
 * past the points where it should change.
 */
#include "client/loading/module.h"
#include "client/loading/stage_transition_widgets.h"
#include "core/ids/id_of_name.h"
#include "platform/canvas/canvas_group.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Loading {
namespace {

constexpr Core::GlobalMapNodeId Seven{7}, Eight{8};

// A stage label whose animation fills for half a second, waits half a second and fades for a third of one.
struct StageDescription : Testing::UITest {
    StageDescription() {
        TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
        // Kept in a member because every update hands the texts to the widget again.
        texts = MakeRef<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("stage"), "Stage {0}"}});
        widget = ShowWidget<StageTransitionDescriptionUIComponent>(
            R"(<StageTransitionDescriptionUIComponent with="RectTransform" stageLabelText="Label"
                   completedRoot="Completed" stageMaskId="stage">
                 <Text name="Label"/>
                 <CompletedStageLabelUIAnimator name="Completed" with="RectTransform CanvasGroup" canvasGroup="."
                     revealDuration="0.5" hideDelay="0.5" hideDuration="0.3"/>
               </StageTransitionDescriptionUIComponent>)");
    }

    // Feeds the widget and hides the base's Show, which takes markup. Stage indexes count from 0,
    // so 0 reads "Stage I" and 2 reads "Stage III".
    void Show(int stage, Core::GlobalMapNodeId node) {
        UI::UpdateComponent(widget, {.StageIndex = stage,
                                     .GlobalMapNodeId = node,
                                     .OnCompleteAnimation = {widget.Get(), [this] { ++completed; }},
                                     .LocalizationProvider = texts});
    }
    float Alpha() const { return Get<Canvas::CanvasGroup>("Completed").Alpha(); }

    Ref<Configuration::LocalizationProvider> texts;
    Handle<StageTransitionDescriptionUIComponent> widget;
    int completed = 0;
};

TEST_F(StageDescription, ANewStageOfTheNodeChangesTheLabelInTheMiddleOfItsAnimation) {
    Show(0, Seven);
    EXPECT_EQ(TextOf("Label"), "Stage I");
    EXPECT_EQ(Alpha(), 0);
    Show(1, Seven);
    EXPECT_EQ(TextOf("Label"), "Stage I") << "not before the middle";
    // At 0.3 seconds the fill is still running: the animation is visible but the old label stays.
    StepSeconds(0.3);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(TextOf("Label"), "Stage I");
    // At 0.7 seconds the fill of 0.5 is over and the wait has begun, so the label has changed.
    StepSeconds(0.4);
    EXPECT_EQ(TextOf("Label"), "Stage II");
    EXPECT_EQ(completed, 0);
    // At 1.7 seconds all is over, as 0.5 + 0.5 + 0.3 makes 1.3, and completion was reported once.
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(StageDescription, AnotherNodeChangesTheLabelAtOnceAndNoNodeChangesNothing) {
    Show(0, Seven);
    Show(2, Eight);
    EXPECT_EQ(TextOf("Label"), "Stage III");
    // Longer than the whole animation, so one started by mistake would have reported its end.
    StepSeconds(2);
    EXPECT_EQ(completed, 0) << "no animation";
    // A default id stands for no node; the label would read "Stage V" if the index were used
    // anyway.
    Show(4, Core::GlobalMapNodeId());
    EXPECT_EQ(TextOf("Label"), "Stage III");
}

} // namespace
} // namespace Orvane::Client::Loading
