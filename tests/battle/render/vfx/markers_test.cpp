/*
 * Compiles the target marker controller for a minimal kind of target and checks how emission is
 * switched on and off on a character material.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/markers/emission.h"
#include "battle/render/vfx/markers/target_marker_controller.h"
#include "platform/render/material.h"
#include "platform/render/standard_shaders.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {

// The concrete markers belong to the objects that can be targeted; one kind of target makes the whole template build.
struct MarkedThing final : ITargetMarker {
    Handle<GroupComponent> Group() const override { return {}; }
    // Two targets count as the same when their ids match, whichever copies are compared.
    bool operator==(const MarkedThing& other) const { return Id == other.Id; }

    int Id = 0;
};
// An explicit instantiation compiles the members of the template even where no code calls them, so
// an error in one of them breaks this build.
template class TargetMarkerController<MarkedThing>;

namespace {

using namespace Testing;

TEST(EmissionUtils, GlowsInTheColourTimesTheIntensityAlphaIncluded) {
    Render::Material material(Render::StandardShaders::Character);
    EmissionUtils::SetEmission(material, Color{0.5f, 0.25f, 1, 0.5f}, 2);
    // Each channel is doubled: 0.5 becomes 1, 0.25 becomes 0.5, 1 becomes 2 without being cut off
    // at 1, and alpha goes from 0.5 to 1.
    EXPECT_EQ(material.GetColor("_EmissionColor"), (Color{1, 0.5f, 2, 1}));
    EXPECT_TRUE(material.HasKeyword("_EMISSION"));
    EXPECT_TRUE(EmissionUtils::IsShaderWithEmission(material));
    EXPECT_TRUE(EmissionUtils::IsFresnelShader(material));
    EmissionUtils::DisableEmission(material);
    EXPECT_FALSE(material.HasKeyword("_EMISSION"));
}

} // namespace
} // namespace Orvane::Battle
