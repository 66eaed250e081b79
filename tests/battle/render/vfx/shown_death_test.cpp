#include <gmock/gmock.h>

#include "battle/core/life/health_change.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_pool.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/render/picture.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Battle {
namespace {

// A skeleton of the sample game in the yard, shown as the client shows it.
struct ShownDeath : Testing::ShownLocationTest {
    ShownDeath() { Configure<UnitVisualRegistry>(R"({"1": {"Visual": "battle/units/skeleton"}})"); }

    static std::vector<Handle<VFXEffect>> Bursts() {
        std::vector<Handle<VFXEffect>> found;
        for (const Ref<SceneObject>& child : VFXPool::Instance().ActivePool().Owner().Children()) {
            const Handle<VFXEffect> effect = child->GetComponent<VFXEffect>();
            if (effect && effect->IsPlaying() && child->Name().starts_with("DeathBurst")) {
                found.push_back(effect);
            }
        }
        return found;
    }

    float FlashOf(Entity enemy) const {
        const Entity visual = World().Get<UnitVisualReference>(enemy).Value;
        const auto body = World().Find<Transform>(visual)->GetComponentInChildren<Render::SkinnedMeshRenderer>();
        return body->SharedMaterial()->GetColor(Render::PropertyId("_FlashColor")).a;
    }
};

TEST_F(ShownDeath, AFallenEnemyBurstsWhereItFell) {
    Enter();
    const Entity enemy = SpawnEnemy({1, 0, 4});
    StepFor(1);
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_THAT(waiting, testing::Not(testing::HasSubstr("DeathVFXController")));
    }
    EXPECT_THAT(Bursts(), testing::IsEmpty());

    Kill(enemy);
    StepFor(0.3);
    const std::vector<Handle<VFXEffect>> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    const Handle<SceneObject> ring = bursts[0]->Owner().FindChild("Ring");
    EXPECT_NEAR(Distance(ring->GetTransform().Position() * Vector3(1, 0, 1), PositionOf(enemy) * Vector3(1, 0, 1)), 0,
                0.3f)
        << "at the body";
    StepFor(2);
    EXPECT_THAT(Bursts(), testing::IsEmpty()) << "over by itself";
}

TEST_F(ShownDeath, AStruckEnemyFlashesAndTheOneBesideItDoesNot) {
    Enter();
    const Entity struck = SpawnEnemy({1, 0, 4});
    const Entity beside = SpawnEnemy({-1, 0, 4});
    StepFor(1);
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_THAT(waiting, testing::Not(testing::HasSubstr("DamageFlash")));
    }

    World().Write<HealthChangeRequestElement>(struck).Add(
        {.Delta = 10, .HealthChangeType = HealthChangeType::Damage, .Source = PlayerUnit()});
    Step(3);
    EXPECT_GT(FlashOf(struck), 0.3f);
    Testing::Picture::Take("vfx/shown_struck");
    EXPECT_EQ(FlashOf(beside), 0) << "the two share their model's material, not their flash";
    StepFor(0.5);
    EXPECT_EQ(FlashOf(struck), 0) << "over";
}

} // namespace
} // namespace Orvane::Battle
