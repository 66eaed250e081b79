#include <gtest/gtest.h>

#include "battle/render/hud/floating_numbers/floating_number_test_fixture.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {
namespace {

// A number whose three phases each fly half a unit straight to its right.
struct NumberFlight : Testing::FloatingNumberTest {
    NumberFlight() {
        view = SpawnBlueprint("number", R"(
            <HealthChangeIndicatorView name="Number" damageText="Text" renderers="Text">
              <WorldText name="Text" fontSize="0.6"/>
            </HealthChangeIndicatorView>)")
                   ->GetComponent<HealthChangeIndicatorView>();
        for (IndicatorAnimationParameters* phase : {&style.StartState, &style.MidState, &style.EndState}) {
            *phase = {.Duration = 0.1f,
                      .MinFlyDirectionX = 1,
                      .MaxFlyDirectionX = 1,
                      .MinFlyDirectionY = 0,
                      .MaxFlyDirectionY = 0,
                      .FlyMagnitude = 0.5f};
        }
    }

    HealthChangeIndicatorEntry style;
    Handle<HealthChangeIndicatorView> view;
};

// The flight is measured in the number's own space, which its scale stretches: a number shown twice as large flies
// twice as far.
TEST_F(NumberFlight, FliesItsMagnitudeTimesItsScale) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        view->Show(7, false, style, {0, 1, 0}, {}, Colors::White, scale);
        StepSeconds(0.5);
        const Vector3 landed = view->GetTransform().Position();
        EXPECT_NEAR(landed.x, 1.5f * scale, 1e-3f);
        EXPECT_NEAR(landed.y, 1, 1e-3f);
    }
}

} // namespace
} // namespace Orvane::Battle
