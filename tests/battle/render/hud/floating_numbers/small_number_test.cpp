#include <gtest/gtest.h>

#include "battle/render/hud/floating_numbers/floating_number_test_fixture.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "platform/canvas/text.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {
namespace {

// A number that flies from the origin over a point two metres above its parent to a target, growing to twice its size.
struct SmallNumber : Testing::FloatingNumberTest {
    SmallNumber() {
        counter = SpawnBlueprint("reward_counter", R"(
            <Object name="Counter" position="1 0 0">
              <SmallNumberView name="Number" valueText="Value" midMovePoint="0 2 0" moveDuration="1"
                  scaleCurve="linear: 0 1; 1 2">
                <Text name="Value" color="#808080" scale="0.5"/>
              </SmallNumberView>
            </Object>)");
        number = counter->FindChild("Number")->GetComponent<SmallNumberView>();
        text = counter->FindChild("Number/Value")->GetComponent<Canvas::Text>();
        target = SceneObject::Create("Target", group->Owner());
        target->GetTransform().SetPosition({4, 0, 0});
    }

    Handle<SceneObject> counter;
    Handle<SmallNumberView> number;
    Handle<Canvas::Text> text;
    Handle<SceneObject> target;
};

TEST_F(SmallNumber, FliesOverItsMidPointToItsTargetAndGrowsAlongItsCurve) {
    EXPECT_NEAR(text->GetColor().r, 0.216f, 0.01f) << "its colour is taken as written for the screen";
    number->Show({0, 0, 0}, &target->GetTransform(), 25);
    EXPECT_EQ(text->GetText(), "25");

    StepSeconds(0.5);
    // Half way along the curve from the origin over (1, 2, 0) twice to (4, 0, 0).
    const Vector3 halfway = number->GetTransform().Position();
    EXPECT_NEAR(halfway.x, 1.25f, 0.1f);
    EXPECT_NEAR(halfway.y, 1.5f, 0.1f);
    EXPECT_NEAR(text->GetTransform().LocalScale().x, 0.75f, 0.05f);

    // The target moves while the number is on its way: it ends its last frame before the end of its curve, next to
    // where the target is now.
    target->GetTransform().SetPosition({4, 0, 3});
    StepSeconds(0.6);
    EXPECT_LT(Distance(number->GetTransform().Position(), Vector3(4, 0, 3)), 0.5f);
    EXPECT_GT(number->GetTransform().Position().z, 2.5f);
    const Vector3 landed = number->GetTransform().Position();
    StepSeconds(0.5);
    EXPECT_EQ(number->GetTransform().Position(), landed) << "over";
}

} // namespace
} // namespace Orvane::Battle
