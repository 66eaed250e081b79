#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/vfx/posteffects/highlight.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Render::Material;

const Render::PropertyId HighlightColor("_HighlightColor");
const Render::PropertyId HighlightOn(HighlightEnableController::HighlightKeyword);
constexpr Color Silhouette{0.29f, 0.66f, 0.91f, 0.7f};

// A player's body drawn with the unit shader, with its silhouette colour and switch.
struct HighlightTest : Testing::ContainerTest {
    HighlightTest() {
        const Relay::NetworkObjectId id(3, true, 1, 1);
        const auto states = MakeRef<UnitStates>();
        states->LookupRef().GetOrCreateRef(id).IsPlayer = true;
        group->Define(states);
        group->Define(id);
        unit = Add<GroupComponent>();
        body = Spawn<Render::SkinnedMeshRenderer>(unit->Owner());
        body->SetMaterials({model});
        materials = unit->Owner().AddComponent<UnitMaterialController>();
        unit->Owner().AddComponent<HighlightColorController>();
        unit->Owner().AddComponent<HighlightEnableController>();
        StepFrame();
    }

    const Material& Body() const { return *body->SharedMaterial(); }

    const Ref<Material> model = MakeRef<Material>("Orvane/Character");
    const Ref<Material> glow = MakeRef<Material>("Orvane/Additive");
    Handle<GroupComponent> unit;
    Handle<Render::SkinnedMeshRenderer> body;
    Handle<UnitMaterialController> materials;
};

TEST_F(HighlightTest, TheSilhouetteIsOnWhileTheUnitLivesInItsOwnColour) {
    EXPECT_TRUE(Body().HasKeyword(HighlightOn));
    EXPECT_EQ(Body().GetColor(HighlightColor), Silhouette);
    EXPECT_FALSE(model->HasKeyword(HighlightOn)) << "on the unit's own copy, not its model's";

    const Ref<Dead> dead = MakeRef<Dead>();
    unit->Define(dead);
    EXPECT_FALSE(Body().HasKeyword(HighlightOn));
    unit->Send(UnitMeshesUpdated::Instance());
    EXPECT_FALSE(Body().HasKeyword(HighlightOn)) << "a body changed while dead stays without";
    unit->Undefine(dead);
    EXPECT_TRUE(Body().HasKeyword(HighlightOn));
}

TEST_F(HighlightTest, AnEffectsMaterialOverTheBodyStaysTheOneThatCanBeTakenOff) {
    materials->AddMaterial(glow);
    StepFrame();
    ASSERT_EQ(body->SharedMaterials().back(), glow);

    // A weapon is taken up: the meshes change while the glow lies over the body.
    unit->Send(UnitMeshesUpdated::Instance());
    StepFrame();
    EXPECT_EQ(body->SharedMaterials().size(), 2u);
    EXPECT_EQ(body->SharedMaterials().back(), glow);

    materials->RemoveMaterial(glow);
    StepFrame();
    EXPECT_EQ(body->SharedMaterials().size(), 1u) << "nothing of the glow is left";
    EXPECT_EQ(Body().GetColor(HighlightColor), Silhouette);
}

} // namespace
} // namespace Orvane::Battle
