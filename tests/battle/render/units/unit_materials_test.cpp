/*
 * Checks that extra materials laid over a unit's renderers go on, replace one another and come off
 * without harming the renderers' own. The fixture builds a unit with a body, a weapon and a
 * marker, and the tests act on it through UnitMaterialController, the UnitMeshesUpdated message or
 * a VFX effect. Material changes are read back after a frame has been stepped. A covered renderer
 * lists its own material first and the lent one after it. One test turns to
 * UnitRendererController, which answers within the call itself.
 */
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/module.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/standard_shaders.h"
#include "support/battle/player_unit_fixture.h"

namespace Orvane::Battle {
namespace {

using Render::Material;

// A unit with a body and a weapon drawn with the unit shader, and a marker that is not.
struct UnitMaterials : Testing::PlayerUnitTest {
    // The renderers have their materials before the controller is added, and a frame runs after
    // it, so a test that reads SharedMaterial() at its start sees the state the controller settled
    // on.
    UnitMaterials() {
        unit = Add<GroupComponent>();
        body = Spawn<Render::SkinnedMeshRenderer>(unit->Owner());
        body->SetMaterials({Character()});
        weapon = Spawn<Render::MeshRenderer>(unit->Owner());
        weapon->SetMaterials({Character()});
        marker = Spawn<Render::MeshRenderer>(unit->Owner());
        marker->SetMaterials({MakeRef<Material>("Orvane/Unlit")});
        materials = unit->Owner().AddComponent<UnitMaterialController>();
        StepFrame();
    }

    Handle<Render::MeshRenderer> weapon;
    Handle<Render::MeshRenderer> marker;
    // Both use the same shader, so the tests tell them apart by which object is in the list, not
    // by how it looks.
    const Ref<Material> glow = MakeRef<Material>("Orvane/Additive");
    const Ref<Material> frost = MakeRef<Material>("Orvane/Additive");
};

TEST_F(UnitMaterials, LayTheNewestEffectOverTheUnitAndTakeItOffAgain) {
    const Ref<Material> own = body->SharedMaterial();
    materials->AddMaterial(glow);
    materials->AddMaterial(frost);
    StepFrame();
    // Two materials were added, yet the list has two entries and not three: the later one takes
    // the place of the earlier.
    EXPECT_EQ(body->SharedMaterials(), (std::vector{own, frost}));
    EXPECT_EQ(marker->SharedMaterials().size(), 1u) << "only what the unit shader draws";

    // Taking away the covered material must not disturb the one on show. It must also be
    // forgotten, or it would come back when frost goes.
    materials->RemoveMaterial(glow);
    StepFrame();
    EXPECT_EQ(body->SharedMaterials(), (std::vector{own, frost}));
    materials->RemoveMaterial(frost);
    StepFrame();
    EXPECT_EQ(body->SharedMaterials(), std::vector{own});
    EXPECT_EQ(weapon->SharedMaterials().size(), 1u);
}

TEST_F(UnitMaterials, KeepOneLayerOnEachRendererWhenTheBodyIsPutTogetherAgain) {
    const Ref<Material> weaponOwn = weapon->SharedMaterial();
    materials->AddMaterial(glow);
    StepFrame();

    const Ref<Material> newBody = Character();
    // SetMaterials replaces the whole list, so the body loses its glow here while the weapon still
    // has it. The update has to put the layer back on the one without adding a second to the
    // other.
    body->SetMaterials({newBody});
    const auto shield = Spawn<Render::MeshRenderer>(unit->Owner());
    shield->SetMaterials({Character()});
    unit->Send(UnitMeshesUpdated::Instance());
    StepFrame();
    // The new body is drawn with a copy of its own, so that what is written into it stays on this unit.
    const Ref<Material> newOwn = body->SharedMaterial();
    EXPECT_NE(newOwn, newBody);
    EXPECT_EQ(newOwn->GetShader(), newBody->GetShader());
    EXPECT_EQ(body->SharedMaterials(), (std::vector{newOwn, glow}));
    EXPECT_EQ(weapon->SharedMaterials(), (std::vector{weaponOwn, glow})) << "a kept renderer has it once";
    EXPECT_EQ(shield->SharedMaterials().size(), 2u);

    materials->RemoveMaterial(glow);
    StepFrame();
    // What comes back is the copy made for this unit, not newBody, which was handed in.
    EXPECT_EQ(body->SharedMaterials(), std::vector{newOwn});
    EXPECT_EQ(weapon->SharedMaterials(), std::vector{weaponOwn}) << "and keeps its own when it goes";
    EXPECT_EQ(shield->SharedMaterials().size(), 1u);
}

TEST_F(UnitMaterials, AreRefusedForAUnitThatIsNeitherPlayerNorElite) {
    // The id is swapped before the second unit and its controller exist, so both are set up under
    // the new one.
    group->Undefine(Relay::NetworkObjectId(3, true, 1, 1));
    group->Define(Relay::NetworkObjectId(4, true, 1, 1));
    const auto other = Add<GroupComponent>();
    const auto renderer = Spawn<Render::MeshRenderer>(other->Owner());
    renderer->SetMaterials({Character()});
    const auto controller = other->Owner().AddComponent<UnitMaterialController>();
    StepFrame();

    controller->AddMaterial(glow);
    StepFrame();
    // The refusal is silent: AddMaterial returns as usual and the list keeps its single entry.
    EXPECT_EQ(renderer->SharedMaterials().size(), 1u);
}

TEST_F(UnitMaterials, AHiddenUnitStaysHiddenWhenItsBodyChanges) {
    const auto renderers = unit->Owner().AddComponent<UnitRendererController>();
    StepFrame();
    renderers->SetEnabled(false);
    // The shield comes after the renderers were switched off, so that call cannot have reached it.
    // The message must hide it, and within Send, since no frame is stepped before the check.
    const auto shield = Spawn<Render::MeshRenderer>(unit->Owner());
    unit->Send(UnitMeshesUpdated::Instance());

    EXPECT_FALSE(shield->IsEnabled());
    EXPECT_FALSE(body->IsEnabled());
    renderers->SetEnabled(true);
    EXPECT_TRUE(shield->IsEnabled());
}

// An effect on the unit lends it its material; the effect going back to the pool switches its root off, which tells the
// element to take the material back.
TEST_F(UnitMaterials, AnEffectLendsItsMaterialForAsLongAsItIsShown) {
    // The blueprint below names its types in text, so their modules are registered before it is
    // loaded.
    TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
    Catalog::Get().AddFile("test/frost.material", R"(<Material shader="Orvane/Additive"/>)");
    Catalog::Get().AddFile("test/frost.blueprint", R"(
        <VFXEffect name="Frost" AnimationStartDuration="0" AnimationMainDuration="1" AnimationEndDuration="0"
                   VFXElements="Coat">
          <VFXElementSetMaterial name="Coat" newMaterial="@test/frost"/>
        </VFXEffect>)");
    const Ref<Material> own = body->SharedMaterial();
    // The parent transform is all that ties the effect to this unit; nothing else in the call says
    // whose renderers are to be covered.
    const Handle<VFXEffect> effect = VFXUtility::CreateVFX(Content::Load<SceneObject>("test/frost"),
                                                           {.VFXEffectParameters = {.Parent = &unit->GetTransform()}});
    StepFrame();
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    // The material was loaded by the blueprint and the test holds no reference to it, so it is
    // known by its shader.
    EXPECT_EQ(body->SharedMaterials().back()->GetShader()->Name(), "Orvane/Additive");
    EXPECT_EQ(weapon->SharedMaterials().size(), 2u);

    // The three durations add up to 0 + 1 + 0 = 1 second, so 1.2 seconds are past the end.
    StepSeconds(1.2);
    EXPECT_TRUE(effect->IsDestroyed()) << "the effect has run its time";
    EXPECT_EQ(body->SharedMaterials(), std::vector{own});
    EXPECT_EQ(weapon->SharedMaterials().size(), 1u);
}

} // namespace
} // namespace Orvane::Battle
