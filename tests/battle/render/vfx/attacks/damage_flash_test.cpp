/*
 * Checks the colour flash that a DamagedEvent puts on a unit, read from the material its renderer
 * currently uses. Spawn gives two units the same model material and sends UnitMeshesUpdated, Hit
 * strikes the first unit and steps one frame, and FlashOf then reads the flash colour, whose alpha
 * is its strength. As the fade may already have begun in that frame, a fresh flash is checked
 * against a lower bound and not against exactly 1.
 */
#include <gmock/gmock.h>

#include "battle/client/units/damaged_event.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/module.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Render::Material;

const Render::PropertyId FlashColor("_FlashColor");

// Two units drawn with one material of their model, as two skeletons are, each flashing on its own hits.
struct DamageFlashTest : Testing::ContainerTest {
    DamageFlashTest() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        Catalog::Get().AddFile("test/unit.blueprint", R"(
            <Object name="Unit" with="UnitGroup UnitMaterialController DamageFlashSettingsController DamageFlash"
                    DamageFlashSettingsController.settings.hitDuration="0.5"
                    DamageFlashSettingsController.settings.deathDuration="1"
                    DamageFlashSettingsController.settings.damageFlashColor="#ff4020"
                    DamageFlashSettingsController.settings.deadFlashColor="#c0e0ff">
              <SkinnedMeshRenderer name="Body"/>
            </Object>)");
        group->Define(MakeRef<UnitStates>());
        hit = Spawn(Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1));
        other = Spawn(Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 2));
    }

    Handle<SceneObject> Spawn(Relay::NetworkObjectId id) {
        const Handle<SceneObject> unit = Instantiate(*Content::Load<SceneObject>("test/unit"), group);
        unit->GetComponent<UnitGroup>()->Define(id);
        // The material has to be on the renderer before the event that reports the new meshes is
        // sent.
        unit->FindChild("Body")->GetComponent<Render::SkinnedMeshRenderer>()->SetMaterials({model});
        unit->GetComponent<UnitGroup>()->Send(UnitMeshesUpdated::Instance());
        return unit;
    }

    static Color FlashOf(const Handle<SceneObject>& unit) {
        return unit->FindChild("Body")->GetComponent<Render::SkinnedMeshRenderer>()->SharedMaterial()->GetColor(
            FlashColor);
    }

    void Hit(DamagedEvent damage) {
        hit->GetComponent<UnitGroup>()->Send(damage);
        StepFrame();
    }

    // Initialised before the constructor body runs, which is needed because Spawn already uses it
    // there.
    const Ref<Material> model = MakeRef<Material>("Orvane/Character");
    Handle<SceneObject> hit;
    Handle<SceneObject> other;
};

TEST_F(DamageFlashTest, AHitFlashesOnlyThatUnitAndFadesWeakerWhenHitsComeFast) {
    StepFrame();
    Hit({.Delta = 10});
    const Color flash = FlashOf(hit);
    EXPECT_NEAR(flash.r, 1, 1e-3f);
    // The second pair of #ff4020 is 0x40, which is 64 of 255, or 0.25.
    EXPECT_NEAR(flash.g, 0.25f, 0.01f);
    EXPECT_GT(flash.a, 0.9f);
    EXPECT_EQ(FlashOf(other).a, 0) << "the other unit of the same model";
    EXPECT_EQ(model->GetColor(FlashColor).a, 0) << "the model's own material";

    // A quarter of a second is half the hitDuration of 0.5, so an even fade leaves about half the
    // strength.
    StepSeconds(0.25);
    EXPECT_NEAR(FlashOf(hit).a, 0.5f, 0.1f) << "half way through the fade";
    Hit({.Delta = 10});
    EXPECT_NEAR(FlashOf(hit).a, 0.4f, 0.05f) << "a hit right after another flashes at 40%";

    // This outlasts the hitDuration of 0.5; with the pause after it, 1.1 s pass since the last
    // hit, enough for the next to count as a first one again.
    StepSeconds(0.6);
    EXPECT_EQ(FlashOf(hit), Color(0, 0, 0, 0)) << "the flash is over";
    StepSeconds(0.5);
    Hit({.Delta = 10});
    EXPECT_GT(FlashOf(hit).a, 0.9f) << "full strength again after a pause";
}

TEST_F(DamageFlashTest, AKillingBlowFlashesInTheDeathColourAndHealsAndTicksNotAtAll) {
    StepFrame();
    // Both events have to leave the alpha at 0: a heal, which carries a negative Delta, and damage
    // over time, whose Delta is positive like that of a hit.
    Hit({.Delta = -20, .HealthChangeType = HealthChangeType::Heal});
    Hit({.Delta = 5, .HealthChangeType = HealthChangeType::DamageOverTime});
    EXPECT_EQ(FlashOf(hit).a, 0);

    Hit({.Delta = 10});
    // This comes a frame after an ordinary hit, when another ordinary one would be cut to 40%. The
    // red of #c0e0ff is 0xc0, which is 192 of 255, or 0.75.
    Hit({.Delta = 50, .IsLastHit = true});
    const Color flash = FlashOf(hit);
    EXPECT_NEAR(flash.b, 1, 1e-3f);
    EXPECT_NEAR(flash.r, 0.75f, 0.01f);
    EXPECT_GT(flash.a, 0.95f) << "always at full strength";
    // Just longer than the deathDuration of 1, which is twice the hitDuration.
    StepSeconds(1.1);
    EXPECT_EQ(FlashOf(hit).a, 0);
}

} // namespace
} // namespace Orvane::Battle
