/*
 * Plays a lightning bolt over a few frames and checks the points it leaves in the line renderer on
 * its own object. The fixture adds that renderer and chooses the Main phase before a test plays
 * it, and positions are read once frames have run.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/materials/material_property_overrides.h"
#include "platform/render/line_renderer.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

class LightningBoltTest : public SceneTest {
protected:
    LightningBoltTest() {
        line = bolt->Owner().AddComponent<Render::LineRenderer>();
        bolt->SetEffectPhase(VFXEffectPhase::Main);
    }

    Handle<LightningBoltVFX> bolt = Spawn<LightningBoltVFX>();
    Handle<Render::LineRenderer> line;
};

TEST_F(LightningBoltTest, AMetreLongBoltHasSevenPointsOfWhichOnlyTheInnerWaver) {
    bolt->PlayCurrentPhase(0, 1);
    StepFrames(3);
    ASSERT_EQ(line->Positions.size(), 7u);
    EXPECT_EQ(line->Positions.front(), (Vector3{0, 0, 0}));
    EXPECT_NEAR(glm::distance(line->Positions.back(), Vector3{0, 0, 1}), 0, 1e-5f);
    int moved = 0;
    for (std::size_t index = 1; index + 1 < line->Positions.size(); ++index) {
        // Seven points make six steps, so point 3 of a straight bolt would lie at z = 3 / 6 = 0.5.
        const Vector3 straight{0, 0, static_cast<float>(index) / 6};
        moved += glm::distance(line->Positions[index], straight) > 1e-6f ? 1 : 0;
    }
    EXPECT_GE(moved, 4);
}

TEST_F(LightningBoltTest, ABoltWithoutLengthReachesOneUnitAhead) {
    // Neither the bolt nor this object is moved, so the distance between them is zero and gives no
    // direction; the bolt then falls back to one unit along +z.
    const Handle<Transform> here = &SceneObject::Create("Here")->GetTransform();
    bolt->SetParent(here);
    const ExpectedLog expected(LogLevel::Error, "Target position is the same as the start position");
    bolt->PlayCurrentPhase(0, 1);
    StepFrame();
    EXPECT_NEAR(glm::distance(line->Positions.back(), Vector3{0, 0, 1}), 0, 1e-5f);
}

} // namespace
} // namespace Orvane::Battle
