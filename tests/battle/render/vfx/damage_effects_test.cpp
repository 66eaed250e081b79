/*
 * Checks that blood stains are laid at a height offset that grows by 0.0001 with each stain and
 * starts over at 0.01.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/attacks/damage_effects.h"
#include "platform/animation/particles/particle_system.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

class DamageEffectsTest : public SceneTest {};

TEST_F(DamageEffectsTest, StainsRiseStepByStepAndStartLowAgainAtTheLimit) {
    const Handle<BloodStainFX> human = Spawn<BloodStainFX>();
    const Handle<BloodStainFX> animal = Spawn<BloodStainFX>();
    human->EmitStain({});
    EXPECT_FLOAT_EQ(BloodStainFX::CurrentOffset(), 0.0001f);
    // All units and kinds of blood share the sequence.
    animal->EmitStain({});
    EXPECT_FLOAT_EQ(BloodStainFX::CurrentOffset(), 0.0002f);
    // Stops at the first offset of 0.01 or more, about a hundred stains in. The next stain then
    // goes back to the first step.
    while (BloodStainFX::CurrentOffset() < 0.01f) {
        human->EmitStain({});
    }
    human->EmitStain({});
    EXPECT_FLOAT_EQ(BloodStainFX::CurrentOffset(), 0.0001f);
}

} // namespace
} // namespace Orvane::Battle
