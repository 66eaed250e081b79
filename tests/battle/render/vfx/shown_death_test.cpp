/*
 * Plays the sample game's yard as the client shows it and checks what a player would see at a
 * death or a blow. Each test enters the location, acts on units through the world, steps time and
 * then reads the result from playing effects, materials or a picture. The helpers go from a unit
 * entity to its visual through UnitVisualReference, so time must be stepped after a spawn before
 * the visual is asked for anything.
 */
#include <gmock/gmock.h>

#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/posteffects/highlight.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/shown_location/shown_location.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

// A skeleton of the sample game in the yard, shown as the client shows it.
struct ShownDeath : Testing::ShownLocationTest {
    ShownDeath() { Configure<UnitVisualRegistry>(R"({"1": {"Visual": "battle/units/skeleton"}})"); }

    static std::vector<Handle<VFXEffect>> Bursts() { return Testing::PlayingEffects("DeathBurst"); }

    // Follows the unit to its visual entity, then to the first skinned renderer below that, and
    // returns the alpha of its flash colour. Nothing on the way is checked for null, so the visual
    // must already be in place.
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
    // Multiplying by (1, 0, 1) drops the height, so a ring drawn above the ground still compares
    // with the body's place on the floor.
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

    // The amount is positive and the type makes it a loss, so this is a blow of 10 dealt by the
    // player.
    World().Write<HealthChangeRequestElement>(struck).Add(
        {.Delta = 10, .HealthChangeType = HealthChangeType::Damage, .Source = PlayerUnit()});
    // Three steps, not seconds: the flash must be read while it is still strong, as half a second
    // later it is gone.
    Step(3);
    EXPECT_GT(FlashOf(struck), 0.3f);
    Testing::Picture::Take("vfx/shown_struck");
    EXPECT_EQ(FlashOf(beside), 0) << "the two share their model's material, not their flash";
    StepFor(0.5);
    EXPECT_EQ(FlashOf(struck), 0) << "over";
}

// Over a wall that hides it, the player shows as the sample game's blue silhouette while it lives: it goes when the
// player dies and comes back when the player rises.
TEST_F(ShownDeath, APlayersSilhouetteGoesWhenItDiesAndComesBackWhenItRises) {
    Enter();
    StepFor(0.5);
    const Vector3 at = PositionOf(PlayerUnit());
    // The wall has to cut the camera's line of sight. That line falls from height 1.8 at distance
    // 5 to 0.6 at the figure, so at the wall, 1.4 away, it is at 0.6 + 1.2 * 1.4 / 5 = 0.94, below
    // the wall's top of 2.6. The wall's own blue is about 1.2 times its red, too little to be
    // counted as silhouette.
    Testing::AddBox(at + Vector3(0, 1.3f, 1.4f), {3, 2.6f, 0.3f}, Color{0.38f, 0.36f, 0.45f});
    const auto camera = Testing::AddCamera(at + Vector3(0, 1.8f, 5), at + Vector3(0, 0.6f, 0), 40);
    const Vector2 figure = camera->WorldToScreen(at + Vector3(0, 0.6f, 0));
    // Wide enough for the figure standing and lying.
    const Rect around = Rect::FromCorners(figure - Vector2(220, 220), figure + Vector2(220, 220));
    // Steps once so that the picture shows the current state, then counts the blue pixels around
    // the figure. The floor of 0.1 keeps out near-black pixels, where the ratio means little.
    const auto blue = [&](const std::string& name) {
        Step();
        return Testing::Picture::Take("vfx/" + name)
            .Count( // By hue, so that the screen dimmed by the death does not hide one.
                [](const Color& color) { return color.b > 0.1f && color.b > 1.8f * color.r; }, around);
    };
    const Entity visual = World().Get<UnitVisualReference>(PlayerUnit()).Value;
    const Handle<UnitMaterialController> controller =
        World().Find<Transform>(visual)->GetComponent<UnitMaterialController>();
    ASSERT_TRUE(controller);
    const std::vector<Ref<Render::Material>>& materials = controller->Materials();
    const auto litOnes = [&] {
        return std::ranges::count_if(materials, [](const Ref<Render::Material>& material) {
            return material->HasKeyword(HighlightEnableController::HighlightKeyword);
        });
    };
    // Without this an empty list would pass the next check, as 0 lit materials equal 0 materials.
    ASSERT_FALSE(materials.empty());
    EXPECT_EQ(litOnes(), std::ssize(materials));
    for (const Ref<Render::Material>& material : materials) {
        // This colour has 232 of blue to 74 of red, about 3.1 times as much, so it clears the
        // factor of 1.8 used in counting.
        EXPECT_EQ(material->GetColor(Render::PropertyId("_HighlightColor")), *Color::TryParse("#4aa8e8b3"));
    }
    const int living = blue("player_silhouette_alive");
    EXPECT_GT(living, 2000) << "the figure shows through the wall";

    Kill(PlayerUnit());
    StepFor(1);
    ASSERT_EQ(World().Get<LifeCycleState>(PlayerUnit()).Value, LifeCycleType::Dead);
    EXPECT_EQ(litOnes(), 0);
    // The bound comes from the first picture: a living count of 2001 allows fewer than 100 blue
    // pixels here.
    EXPECT_LT(blue("player_silhouette_dead"), living / 20);

    World().SetAndEnable(PlayerUnit(), ResurrectRequest{.Target = PlayerUnit(), .IsPaid = true});
    StepFor(1);
    ASSERT_EQ(World().Get<LifeCycleState>(PlayerUnit()).Value, LifeCycleType::Alive);
    EXPECT_EQ(litOnes(), std::ssize(materials));
    // Half of the first count is enough, so the figure need not stand exactly as it did before.
    EXPECT_GT(blue("player_silhouette_risen"), living / 2);
    camera->Owner().Destroy();
}

} // namespace
} // namespace Orvane::Battle
