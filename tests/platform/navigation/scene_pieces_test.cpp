/*
 * Checks how floor and obstacle components put pieces into the default mesh and take them out, by
 * asking for one path across a small room after each change.
 */
#include <gtest/gtest.h>

#include "platform/navigation/mesh_query.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Navigation {
namespace {

TEST(NavigationPieces, FloorStaysUntilDestroyedAndObstacleCutsWhileOn) {
    const auto across = [] { return MeshQuery().FindPath({-3, 0, 0}, {3, 0, 0}).Status; };
    const Handle<SceneObject> room = SceneObject::Create("Room");
    const auto floor = room->AddComponent<NavigationFloor>();
    floor->SetSize({10, 1, 4});
    floor->SetCenter({0, -0.5f, 0});
    // An inactive object keeps its floor in the mesh; the obstacle below, in contrast, goes when
    // it is disabled.
    room->SetActive(false);
    EXPECT_EQ(across(), PathStatus::Complete);

    const auto gate = SceneObject::Create("Gate")->AddComponent<NavigationObstacle>();
    // Four units in z span the whole width of the floor, so no way round is left.
    gate->SetSize({0.2f, 3, 4});
    EXPECT_EQ(across(), PathStatus::Partial);
    gate->SetEnabled(false);
    EXPECT_EQ(across(), PathStatus::Complete);
    gate->SetEnabled(true);
    EXPECT_EQ(across(), PathStatus::Partial);

    gate->GetTransform().SetRotation(RotationAround(Axis::Up, 90));
    // The turn is followed by a frame before the mesh is asked, unlike the switching above. The
    // obstacle then lies along the path and leaves room on both sides.
    FrameLoop::RunFrame();
    EXPECT_EQ(across(), PathStatus::Complete);

    room->DestroyNow();
    EXPECT_EQ(across(), PathStatus::Invalid);
}

} // namespace
} // namespace Orvane::Navigation
