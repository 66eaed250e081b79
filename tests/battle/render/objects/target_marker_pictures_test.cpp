/*
 * Places the target markers under the game group, gives the player targets and checks the marker
 * objects that follow them. One test goes as far as the pixels: it looks for red around the
 * target's feet in a rendered picture. The other destroys both targets in one frame and checks
 * that the markers vanish and that the attack marker serves the next enemy. The world is stepped
 * between each change and its check, since the markers follow their targets only as frames run.
 */
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/render/objects/target_markers.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/static_group.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "support/drawn_location/drawn_location_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

// Stands in for the screens of the chest, which tell its stage.
struct ChestScreens final : AutoDefineComponent, IInteractionStageProvider {
    InteractionStage Value() const override { return InteractionStage::First; }
    void UpdateStage() override {}
};

// A skeleton of the sample game in the yard with the game group's target markers, drawn off screen.
struct TargetMarkerPictures : Testing::DrawnLocationTest {
    TargetMarkerPictures() { Configure<UnitVisualRegistry>(R"({"1": {"Visual": "battle/units/skeleton"}})"); }
};

TEST_F(TargetMarkerPictures, TheAttackedUnitStandsOnARedDisc) {
    Enter();
    GameGroup& game = *World().FindSingleton<GameGroup>();
    const Handle<SceneObject> markers = Instantiate(*Content::Load<SceneObject>("battle/target_markers"), &game);
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    // The target is written straight onto the player, so this test does not depend on the player
    // picking the enemy.
    World().Set(PlayerUnit(), AttackTarget{.HasTarget = true, .Value = enemy, .HasVision = true});
    StepFor(0.5);
    ASSERT_TRUE(World().Has<AttackTargetMarkerTag>(enemy));
    // The disc is taken as the last child under "Attack", so the order of the children in the
    // blueprint matters here.
    const Handle<SceneObject> disc = markers->FindChild("Attack")->ChildrenSnapshot().back();
    ASSERT_TRUE(disc->IsActiveInHierarchy()) << "the marker shows";
    EXPECT_NEAR(disc->GetTransform().Position().z, PositionOf(enemy).z, 0.05f) << "under the target";

    const Vector3 at = PositionOf(enemy);
    const auto camera = Testing::AddCamera(at + Vector3(2, 3.5f, 3), at + Vector3(0, 0.6f, 0), 40);
    // The new camera needs a frame before the picture is taken.
    Step();
    const Testing::Picture picture = Testing::Picture::Take("battle/objects/attack_marker");
    // Red has to exceed 0.45 and also 1.6 times green. With red at 0.5, green at 0.3 passes (0.48)
    // and green at 0.35 does not (0.56). Blue is not looked at.
    const auto isRed = [](const Color& color) { return color.r > 0.45f && color.r > color.g * 1.6f; };
    const Vector2 feet = camera->WorldToScreen(at);
    // The square reaches 70 pixels to each side of the feet, 19600 pixels in all, of which more
    // than 150 must be red.
    EXPECT_GT(picture.Count(isRed, Rect::FromCorners(feet - 70.0f, feet + 70.0f)), 150) << "a red disc at the feet";

    camera->Owner().Destroy();
}

// A unit and a chest that are marked and then destroyed in one frame, as a spawner that closes takes its units and an
// emptied chest goes: neither marker outlives its target, and the next target is marked again.
TEST_F(TargetMarkerPictures, ATargetThatIsDestroyedTakesItsMarkerAlong) {
    Enter();
    GameGroup& game = *World().FindSingleton<GameGroup>();
    const Handle<SceneObject> markers = Instantiate(*Content::Load<SceneObject>("battle/target_markers"), &game);
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    const Handle<SceneObject> chest =
        Instantiate(*Content::Load<SceneObject>("locations/chest"), Vector3(-1.5f, 0, 1), {}, Logic());
    chest->AddComponent<ChestScreens>();
    chest->AddComponent<TargetMarkerProvider>();
    // No target is written by hand in this test. The player has to pick up the enemy and the chest
    // during this half second, or the assertions below end the test.
    StepFor(0.5);
    const Entity box = World().Get<InteractTarget>(PlayerUnit()).Value;
    // Both handles are taken while the markers show, so the same objects can be looked at again
    // after their targets are gone.
    const Handle<SceneObject> disc = markers->FindChild("Attack")->ChildrenSnapshot().back();
    const Handle<SceneObject> ring = markers->FindChild("Interact")->ChildrenSnapshot().back();
    ASSERT_TRUE(game.Cast<AttackTargetMarker>());
    ASSERT_TRUE(game.Cast<InteractTargetMarker>());
    ASSERT_TRUE(disc->IsActiveInHierarchy());
    ASSERT_TRUE(ring->IsActiveInHierarchy());

    // Both tombstones are added before the one step, so the two targets start to go in the same
    // frame.
    World().Add<DestroyTombstone>(enemy);
    World().Add<DestroyTombstone>(box);
    Step();
    EXPECT_FALSE(game.Cast<AttackTargetMarker>()) << "gone in the frame the destruction starts";
    EXPECT_FALSE(game.Cast<InteractTargetMarker>());
    StepFor(0.3);
    EXPECT_FALSE(World().Exists(enemy));
    EXPECT_FALSE(chest) << "the chest's object went with its entity";
    EXPECT_FALSE(disc->IsActiveInHierarchy());
    EXPECT_FALSE(ring->IsActiveInHierarchy());
    EXPECT_FALSE(game.Cast<AttackTargetMarker>()) << "nothing is left behind for the unit that is gone";

    // The new enemy stands at 2 and the old one stood at 2.5, so a disc left at the old place
    // would miss the tolerance of 0.05 below.
    const Entity next = SpawnEnemy({0, 0, 2});
    StepFor(0.5);
    ASSERT_TRUE(World().Has<AttackTargetMarkerTag>(next));
    const Ref<AttackTargetMarker> marker = game.Cast<AttackTargetMarker>();
    ASSERT_TRUE(marker);
    // The addresses are compared, so the marker must hold the very group of the new unit. That
    // group is reached from the unit through its visual entity.
    EXPECT_EQ(&*marker->Group(),
              &*World().Get<UnitVisualGroupReference>(World().Get<UnitVisualReference>(next).Value).Value);
    EXPECT_TRUE(disc->IsActiveInHierarchy());
    EXPECT_NEAR(disc->GetTransform().Position().z, PositionOf(next).z, 0.05f);
}

} // namespace
} // namespace Orvane::Battle
