/*
 * Checks point, ray and path queries against small meshes made of floors and barriers. The tests
 * add their pieces to the shared default mesh and ask through MeshQuery, and the first test needs
 * that mesh to be empty when it starts. The id returned for a piece takes it out again, after
 * which queries answer for what is left.
 */
#include <gtest/gtest.h>

#include "platform/navigation/mesh_query.h"
#include "two_rooms.h"

namespace Orvane::Navigation {
namespace {

using namespace Samples;

TEST(NavigationMesh, NearestPointKeepsToItsRadiusOrBox) {
    EXPECT_FALSE(MeshQuery().Nearest({}, 5));
    BuildTwoRooms();
    const MeshQuery query;
    EXPECT_LT(Distance(query.Nearest({5, 1, 5}, 1.1f).Position, {5, 0, 5}), 0.001f);
    // The point lies inside the wall, whose face is at x = 0.5. The answer may be 0.7 to 1.0, so
    // walkable ground begins 0.2 to 0.5 away from the face.
    EXPECT_NEAR(query.Nearest({0.2f, 0, -5}, 1).Position.x, 0.85f, 0.15f) << "a margin from the wall";
    // The floor ends at x = 20, so even its bare edge is sqrt(1.3 * 1.3 + 1.6 * 1.6) = 2.06 away,
    // outside a radius of 2. The box in the next line compares each axis by itself and still
    // reaches the mesh.
    EXPECT_FALSE(query.Nearest({21.3f, 1.6f, 0}, 2));
    EXPECT_TRUE(query.NearestInBox({21.3f, 1.6f, 0}, Vector3(2)));
    EXPECT_TRUE(query.NearestInBox({5, 1.4f, 5}, {0.1f, 1.5f, 0.1f}));
    EXPECT_FALSE(query.NearestInBox({0, 0, -5}, {0.1f, 1.5f, 0.1f}));
    EXPECT_FALSE(query.Nearest({std::nanf(""), 0, 0}, 5));
    EXPECT_TRUE(query.Nearest({100, 0, 0}, Infinity));
}

TEST(NavigationMesh, RayStopsAtAnEdgeOrEndsOnTheGround) {
    BuildTwoRooms();
    const MeshQuery query;
    // The target is four units up, yet the ray ends at height 0: it follows the ground, and the
    // height of its target does not count.
    const RayHit through = *query.Raycast({-18, 0, 0}, {18, 4, 0});
    EXPECT_FALSE(through.IsBlocked);
    EXPECT_LT(Distance(through.Position, {18, 0, 0}), 0.001f);

    const RayHit atWall = *query.Raycast({-10, 0, -5}, {10, 0, -5});
    EXPECT_TRUE(atWall.IsBlocked);
    EXPECT_LT(Distance(atWall.Position, {-0.85f, 0, -5}), 0.15f);
    // A hit position must serve as the start of further rays, both along the wall and back into
    // the room, without being blocked where it stands.
    EXPECT_FALSE(query.Raycast(atWall.Position, atWall.Position + Vector3(0, 0, -6))->IsBlocked) << "along the wall";
    EXPECT_FALSE(query.Raycast(atWall.Position, {-10, 0, 0})->IsBlocked);
    // A start off the mesh gives no hit at all, which differs from a blocked one.
    EXPECT_FALSE(query.Raycast({50, 0, 0}, {}));

    // Sends each ray to the point mirrored through (10.5, 0), for instance from (2, -14) to (19,
    // 14). The right room is open floor, so none of them may report an edge.
    for (float x = 2; x < 19; ++x) {
        for (float z = -14; z < 14; ++z) {
            EXPECT_FALSE(query.Raycast({x, 0, z}, {21 - x, 0, -z})->IsBlocked) << x << " " << z;
        }
    }
}

TEST(NavigationMesh, RaysFromOneOriginAnswerAsRaycastDoes) {
    BuildTwoRooms();
    const MeshQuery query;
    int blocked = 0;
    int clear = 0;
    for (const Vector3& from : {Vector3(-10, 0, -5), Vector3(-0.85f, 0, 0.5f), Vector3(5, 0, 13)}) {
        // The origin is looked up once and then serves all 192 targets, whereas Raycast is given
        // the bare position each time.
        const RayOrigin origin = query.OriginOfRays(query.NearestInBox(from, MeshQuery::DefaultExtents));
        ASSERT_TRUE(origin.IsOnMesh);
        for (float x = -19; x < 20; x += 2.5f) {
            for (float z = -14; z < 15; z += 2.5f) {
                const bool isClear = query.IsClear(origin, {x, 0, z});
                EXPECT_EQ(isClear, !query.Raycast(from, {x, 0, z})->IsBlocked)
                    << from.x << " " << from.z << " to " << x << " " << z;
                ++(isClear ? clear : blocked);
            }
        }
    }
    // Guards the comparison above: were nearly all rays clear or nearly all blocked, agreement
    // would prove little.
    EXPECT_GT(blocked, 100);
    EXPECT_GT(clear, 100);

    const RayOrigin inTheWall = query.OriginOfRays(query.NearestInBox({0, 0, -5}, {0.1f, 1.5f, 0.1f}));
    EXPECT_FALSE(inTheWall);
    EXPECT_FALSE(inTheWall.IsOnMesh);
    EXPECT_FALSE(query.IsClear(inTheWall, {-10, 0, -5})) << "as a ray that does not start on the mesh";
}

TEST(NavigationMesh, GatesCutPathsAndGiveThemBack) {
    BuildTwoRooms();
    const auto across = [] { return MeshQuery().FindPath({-10, 0, 0}, {10, 0, 0}); };
    // Two corners are just start and end, so the way through the doorway is straight.
    EXPECT_EQ(across().Corners.size(), 2u);

    const Mesh::PieceId gate = CloseDoorway();
    const Path round = across();
    EXPECT_EQ(round.Status, PathStatus::Complete);
    // The first turn must lie at the end of the wall, where the far opening begins at z = 11.
    EXPECT_LT(Distance(round.Corners.at(1), {-0.8f, 0, 11.3f}), 0.5f);

    CloseFarOpening();
    EXPECT_EQ(across().Status, PathStatus::Partial);
    EXPECT_LT(across().Corners.back().x, 0);

    Mesh::Default().Remove(gate);
    EXPECT_EQ(across().Corners.size(), 2u);
    // A goal off the mesh is Invalid, while one that is on the mesh but cut off gives a Partial
    // path.
    EXPECT_EQ(MeshQuery().FindPath({-10, 0, 0}, {50, 0, 0}).Status, PathStatus::Invalid);
}

TEST(NavigationMesh, ThinBarrierCutsAtAnyAngle) {
    AddFloor(Between({-4, -1, -4}, {4, 0, 4}));
    for (float degrees = 0; degrees < 180; degrees += 15) {
        const Quaternion turn = RotationAround(Axis::Up, degrees);
        // The barrier is 20 long, more than the floor's diagonal of 11.3, so it cuts the floor at
        // every angle. It is only 0.01 thick and must not slip through unnoticed. Removing it
        // after each turn leaves one barrier at a time.
        const auto gate = Mesh::Default().Add(
            Barrier::Box(Bounds::FromSize({0, 1, 0}, {20, 1, 0.01f}), ComposeMatrix({}, turn, Vector3(1))));
        EXPECT_EQ(MeshQuery().FindPath(turn * Vector3(0, 0, -2), turn * Vector3(0, 0, 2)).Status, PathStatus::Partial)
            << degrees;
        Mesh::Default().Remove(gate);
    }
}

TEST(NavigationMesh, RampsLeadUpAndAreasCanBeLeftOut) {
    AddFloor(Between({-10, -1, -3}, {0, 0, 3}));
    // Six units turned by 30 degrees rise 6 * 0.5 = 3 and reach x = 5.2, which meets the upper
    // floor that starts at 5.1 with its top at 3.
    AddFloor(Between({0, -0.2f, -3}, {6, 0, 3}), 3, ComposeMatrix({}, RotationAround(Axis::Forward, 30), Vector3(1)));
    AddFloor(Between({5.1f, 2, -3}, {12, 3, 3}));
    const Path up = MeshQuery().FindPath({-5, 0, 0}, {10, 3, 0});
    EXPECT_EQ(up.Status, PathStatus::Complete);
    EXPECT_NEAR(up.Corners.back().y, 3, 0.01f);
    // On the ramp, x = 2.6 lies at a height of 2.6 * tan(30) = 1.5, though the target was given at
    // 0.
    EXPECT_NEAR(MeshQuery().Raycast({-5, 0, 0}, {2.6f, 0, 0})->Position.y, 1.5f, 0.15f);

    // Clears the bit of area 3, the ramp's. The ramp then counts as missing for this query, so
    // paths stay partial and rays stop at its foot near x = 0.
    const MeshQuery level(~(1 << 3));
    EXPECT_EQ(level.FindPath({-5, 0, 0}, {10, 3, 0}).Status, PathStatus::Partial);
    EXPECT_NEAR(level.Raycast({-5, 0, 0}, {10, 3, 0})->Position.x, 0, 0.3f);
}

} // namespace
} // namespace Orvane::Navigation
