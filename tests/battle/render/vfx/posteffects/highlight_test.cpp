/*
 * Checks the silhouette of a unit: its colour, its switch by death, and how both get along with an
 * effect's material laid over the body. The fixture spawns a unit from a blueprint, gives its body
 * the model material and announces the change of meshes, upon which the controllers set up the
 * unit's own copy. Tests then change the unit's state or its materials and read the copy back
 * through the body's renderer. The shared model material has to stay untouched throughout.
 */
#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/posteffects/highlight.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/module.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/battle/player_unit_fixture.h"

namespace Orvane::Battle {
namespace {

using Render::Material;

const Render::PropertyId HighlightColor("_HighlightColor");
const Render::PropertyId HighlightOn(HighlightEnableController::HighlightKeyword);
// The same four numbers stand in the blueprint below and have to change together with these.
constexpr Color Silhouette{0.29f, 0.66f, 0.91f, 0.7f};

// A player's body drawn with the unit shader, with its silhouette colour and switch; the switch follows the unit's
// death only where the blueprint asks for it.
struct HighlightTest : Testing::PlayerUnitTest {
    HighlightTest() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
    }

    void Spawn(bool isDisableWhenDead) {
        // The flag is part of the name, so the two variants of the blueprint lie in the catalog
        // side by side.
        const std::string name = fmt::format("test/unit_{0}", isDisableWhenDead);
        Catalog::Get().AddFile(name + ".blueprint", fmt::format(R"(
            <UnitGroup name="Unit" with="UnitMaterialController HighlightColorController HighlightEnableController"
                HighlightColorController.color="0.29 0.66 0.91 0.7"
                HighlightEnableController.isDisableWhenDead="{0}">
              <SkinnedMeshRenderer name="Body"/>
            </UnitGroup>)",
                                                                isDisableWhenDead));
        const Handle<SceneObject> unitObject =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(name)), group);
        unit = unitObject->GetComponent<GroupComponent>();
        materials = unitObject->GetComponent<UnitMaterialController>();
        body = unitObject->FindChild("Body")->GetComponent<Render::SkinnedMeshRenderer>();
        // As the body's combiner does once it has laid the meshes.
        body->SetMaterials({model});
        unit->Send(UnitMeshesUpdated::Instance());
        StepFrame();
    }

    // The first material of the body, which is the unit's copy and not the model; an effect's
    // material comes after it.
    const Material& Body() const { return *body->SharedMaterial(); }

    const Ref<Material> model = Character();
    const Ref<Material> glow = MakeRef<Material>("Orvane/Additive");
};

TEST_F(HighlightTest, TheSilhouetteIsOnWhileTheUnitLivesInItsOwnColour) {
    Spawn(true);
    EXPECT_TRUE(Body().HasKeyword(HighlightOn));
    EXPECT_EQ(Body().GetColor(HighlightColor), Silhouette);
    EXPECT_FALSE(model->HasKeyword(HighlightOn)) << "on the unit's own copy, not its model's";
}

// Whether the silhouette shows after each step of a death and a rise, with and without the switch by death.
TEST_F(HighlightTest, FollowsDeathOnlyWhereItIsAskedToAndElseAtTheNextChangeOfTheMeshes) {
    struct Case {
        bool IsDisableWhenDead;
        bool WhenDead, WhenBodyChangedDead, WhenRisen, WhenBodyChangedRisen;
    };
    for (const Case& test : {Case{true, false, false, true, true}, Case{false, true, false, false, true}}) {
        SCOPED_TRACE(test.IsDisableWhenDead);
        Spawn(test.IsDisableWhenDead);
        ASSERT_TRUE(Body().HasKeyword(HighlightOn));
        // Kept in a variable, because the rise has to take away the very state that the death
        // defined.
        const Ref<Dead> dead = MakeRef<Dead>();
        unit->Define(dead);
        // Read without stepping a frame: the switch follows within the call itself.
        EXPECT_EQ(Body().HasKeyword(HighlightOn), test.WhenDead);
        unit->Send(UnitMeshesUpdated::Instance());
        EXPECT_EQ(Body().HasKeyword(HighlightOn), test.WhenBodyChangedDead);
        unit->Undefine(dead);
        EXPECT_EQ(Body().HasKeyword(HighlightOn), test.WhenRisen);
        unit->Send(UnitMeshesUpdated::Instance());
        EXPECT_EQ(Body().HasKeyword(HighlightOn), test.WhenBodyChangedRisen);
        unit->Owner().Destroy();
        // Lets the destruction take effect before the next case spawns its unit.
        StepFrame();
    }
}

TEST_F(HighlightTest, AnEffectsMaterialOverTheBodyStaysTheOneThatCanBeTakenOff) {
    Spawn(true);
    materials->AddMaterial(glow);
    StepFrame();
    ASSERT_EQ(body->SharedMaterials().back(), glow);

    // A weapon is taken up: the meshes change while the glow lies over the body.
    unit->Send(UnitMeshesUpdated::Instance());
    StepFrame();
    // One for the body and one for the glow: the change of the meshes must neither drop the glow
    // nor take it for a part of the body, or removing it later would leave a copy behind.
    EXPECT_EQ(body->SharedMaterials().size(), 2u);
    EXPECT_EQ(body->SharedMaterials().back(), glow);

    materials->RemoveMaterial(glow);
    StepFrame();
    EXPECT_EQ(body->SharedMaterials().size(), 1u) << "nothing of the glow is left";
    EXPECT_EQ(Body().GetColor(HighlightColor), Silhouette);
}

} // namespace
} // namespace Orvane::Battle
