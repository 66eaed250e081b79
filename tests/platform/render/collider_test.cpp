/*
 * Casts rays at box and mesh colliders and compares what is hit, how far away and with which
 * normal. Colliders are found through CastRay alone once their components exist, so a test just
 * places objects, changes them and casts again.
 */
#include <gtest/gtest.h>

#include "platform/render/collider.h"
#include "support/render/stage.h"

namespace Orvane::Render {
namespace {

Handle<BoxCollider> AddBoxCollider(const Vector3& position, const Vector3& size, int layer = 0) {
    const auto object = SceneObject::Create("Collider");
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    const auto box = object->AddComponent<BoxCollider>();
    box->Size = size;
    return box;
}

// The direction has length 3 on purpose of scale: distances must still come out in world units.
const Ray FromAbove{{0, 10, 0}, {0, -3, 0}};

TEST(ColliderTest, TheNearestHitOnALayerOfTheMaskCounts) {
    const auto ground = AddBoxCollider({}, {20, 0, 20}, 19);
    const auto roof = AddBoxCollider({0, 5, 0}, Vector3(2));

    EXPECT_EQ(CastRay(FromAbove)->Collider, roof);
    // The roof is centred at 5 and two high, so its top is at 6 and the distance 10 - 6 = 4. The
    // limit of 3.9 in the next line falls just short.
    EXPECT_FLOAT_EQ(CastRay(FromAbove)->Distance, 4);
    EXPECT_FALSE(CastRay(FromAbove, 3.9f));
    EXPECT_FALSE(CastRay(FromAbove, Infinity, 1 << 3));
    // A ray without direction hits nothing.
    EXPECT_FALSE(CastRay({{0, 10, 0}, {}}));

    // Going down and forward equally from height 4, it meets the ground at z = -8 + 4 = -4. The
    // mask leaves just layer 19, the ground's.
    const auto slanted = CastRay({{0, 4, -8}, {0, -1, 1}}, 100, 1 << 19);
    ASSERT_TRUE(slanted) << "a box without height is a plate";
    EXPECT_TRUE(NearlyEqual(slanted->Point, Vector3(0, 0, -4)));
    EXPECT_EQ(slanted->Normal, Axis::Up);

    EXPECT_EQ(CastRay({{0, 5, 0}, Axis::Down})->Collider, ground) << "a ray leaves the box it starts in";
    roof->SetEnabled(false);
    EXPECT_EQ(CastRay(FromAbove)->Collider, ground);
    EXPECT_FALSE(CastRay({{11, 10, 0}, Axis::Down}));
}

TEST(ColliderTest, ABoxFollowsItsObjectEvenWhenThatIsFlattened) {
    const auto box = AddBoxCollider({0, 1, 0}, Vector3(1));
    // A scale of zero leaves the object's matrix without an inverse, yet the box must still be
    // hit. Turned by 90 degrees, its length of 4 lies along z and its width of 1 along x, so a ray
    // at z = 1.9 hits and one at x = 1.9 misses.
    box->GetTransform().SetLocalScale({4, 0, 1});
    box->GetTransform().SetRotation(RotationAround(Axis::Up, 90));
    EXPECT_TRUE(NearlyEqual(box->WorldBounds().Size(), Vector3(1, 0, 4)));
    EXPECT_NEAR(CastRay({{0, 10, 1.9f}, Axis::Down}).value().Distance, 9, 0.001f);
    EXPECT_FALSE(CastRay({{1.9f, 10, 0}, Axis::Down}));
}

TEST(ColliderTest, AMeshColliderTakesTheShapeOfItsRenderer) {
    const auto slope = Testing::AddBox({}, {10, 0, 10});
    slope->GetTransform().SetRotation(RotationAround(Axis::Forward, 45));
    // No mesh is given to the collider, so the shape has to come from the renderer on the same
    // object.
    slope->Owner().AddComponent<MeshCollider>();

    EXPECT_NEAR(CastRay(FromAbove).value().Distance, 10, 0.001f) << "on the edge between two triangles";
    // The slope follows y = x, so the ray meets it at height 2. It comes from below, and the
    // normal points back to that side.
    const RayHit hit = CastRay({{2, -10, 1}, Axis::Up}).value();
    EXPECT_NEAR(hit.Point.y, 2, 0.001f);
    EXPECT_TRUE(NearlyEqual(hit.Normal, Normalize(Vector3(1, -1, 0))));
    // Turned by 45 degrees, the half length of 5 covers just 3.54 in x.
    EXPECT_FALSE(CastRay({{4, 10, 0}, Axis::Down}));
}

} // namespace
} // namespace Orvane::Render
