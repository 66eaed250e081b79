/*
 * Builds the roads between nodes as cubic curves whose points are dropped onto the ground by ray
 * casts. There are two ways in: GeneratePoints bakes a single line from four placed points, adding
 * mesh colliders to the ground just for that time, while GlobalMapNodeTransitionsUIComponent draws
 * one line per target node as it renders. The two differ in which ground they prefer when there is
 * a surface both above and below a point.
 */
#include "client/global_map/nodes/transitions.h"

#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "platform/base/exception.h"
#include "platform/content/instantiate.h"
#include "platform/render/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace Orvane::Client::GlobalMap {
namespace {

// Ray casts take a set of layers as bits, so the layer's number becomes a shift: layer 3 would
// give 8.
constexpr int GroundMask = 1 << GlobalMapGroundLayer;

// The weights add up to 1, so t = 0 gives p0 and t = 1 gives p3 exactly; at t = 0.5 they are
// 0.125, 0.375, 0.375 and 0.125, and the curve is only drawn towards the middle points.
Vector3 CubicBezier(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Vectors shorter than 0.00001 become zero instead of being divided by almost nothing; as a bend,
// zero means none.
Vector3 NormaliseOrZero(const Vector3& vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? Vector3{} : vector / length;
}

// Both directions start 3 units above the point, so a ray up covers heights 3 to 8 over it and a
// ray down covers 3 over to 2 under.
std::optional<Render::RayHit> CastFromAbove(const Vector3& point, const Vector3& direction) {
    return Render::CastRay({.Origin = point + Axis::Up * 3.0f, .Direction = direction}, 5, GroundMask);
}

} // namespace

namespace GlobalMapTransitionDrawerUtils {

Vector3 GetPositionOnTerrain(const Vector3& position, float offset) {
    // A surface overhead wins here and the ray down is not even cast, the opposite of LayOnGround.
    if (const auto up = CastFromAbove(position, Axis::Up)) {
        return up->Point + Axis::Up * offset;
    }
    if (const auto down = CastFromAbove(position, -Axis::Up)) {
        return down->Point + Axis::Up * offset;
    }
    return position;
}

void UpdateTransitionPoints(Render::LineRenderer& line, int pointsAmount, const Vector3& source,
                            const Vector3& firstMiddle, const Vector3& secondMiddle, const Vector3& target) {
    // The amount counts segments, hence one point more: 20 gives 21 points, with t running from 0
    // to 1 so that both ends are included.
    line.Positions.resize(static_cast<std::size_t>(pointsAmount) + 1);
    for (int k = 0; k <= pointsAmount; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(pointsAmount);
        line.Positions[static_cast<std::size_t>(k)] =
            GetPositionOnTerrain(CubicBezier(t, source, firstMiddle, secondMiddle, target), 0.1f);
    }
}

std::vector<Handle<Render::MeshCollider>> AddCollidersToTerrainMesh() {
    std::vector<Handle<Render::MeshCollider>> colliders;
    for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
        for (const Handle<Render::MeshRenderer>& mesh : root->GetComponentsInChildren<Render::MeshRenderer>(true)) {
            // The same layer as in GroundMask, so the rays can hit the colliders added here.
            if (mesh->Owner().Layer() == GlobalMapGroundLayer) {
                colliders.push_back(mesh->Owner().AddComponent<Render::MeshCollider>());
            }
        }
    }
    if (colliders.empty()) {
        // Stops the bake before the line is touched; no collider has been added at this point, so
        // there is none to remove.
        throw InvalidOperationException("NO TERRAIN MESHES");
    }
    return colliders;
}

void RemoveMeshColliders(const std::vector<Handle<Render::MeshCollider>>& colliders) {
    for (const Handle<Render::MeshCollider>& collider : colliders) {
        // A collider may have gone with its object in the meantime, so each handle is tested
        // first.
        if (collider) {
            collider->DestroyComponentNow();
        }
    }
}

} // namespace GlobalMapTransitionDrawerUtils

void GlobalMapTransitionGenerationHelper::GeneratePoints() {
    const Handle<Render::LineRenderer> line = GetComponent<Render::LineRenderer>();
    const int count = useCustomPointsCount ? customPointsCount : static_cast<int>(line->Positions.size());
    // The colliders must be in place before the points are laid, since the rays find the ground
    // through them, and they are taken off again straight after.
    const auto colliders = GlobalMapTransitionDrawerUtils::AddCollidersToTerrainMesh();
    GlobalMapTransitionDrawerUtils::UpdateTransitionPoints(*line, count, startPoint->Position(), midPoint1->Position(),
                                                           midPoint2->Position(), endPoint->Position());
    GlobalMapTransitionDrawerUtils::RemoveMeshColliders(colliders);
}

Vector3 GlobalMapNodeTransitionsUIComponent::LayOnGround(const Vector3& point) {
    Vector3 laid = point;
    if (const auto up = CastFromAbove(point, Axis::Up)) {
        laid = up->Point + Axis::Up * 0.1f;
    }
    // Cast even after a hit above, and its result replaces that one. With surfaces 5 over and 1
    // under the point, the point ends 0.9 under it, where GetPositionOnTerrain would put it 5.1
    // over.
    if (const auto down = CastFromAbove(point, -Axis::Up)) {
        laid = down->Point + Axis::Up * 0.1f;
    }
    return laid;
}

std::vector<Vector3> GlobalMapNodeTransitionsUIComponent::CurvePoints(const Vector3& start, const Vector3& end,
                                                                      const Vector3& firstBend,
                                                                      const Vector3& secondBend, float height,
                                                                      int linePoints) {
    // The middle points sit at a quarter and three quarters of the way, pushed sideways only, as
    // the bend's y is dropped; `height` is thus a sideways distance. From (0,0,0) to (8,0,0) with
    // bends (0,0,1) and (0,0,-1) and a height of 5, they are (2,0,5) and (6,0,-5).
    const Vector3 p1 = start + 0.25f * (end - start) + height * Vector3{firstBend.x, 0, firstBend.z};
    const Vector3 p2 = start + 0.75f * (end - start) + height * Vector3{secondBend.x, 0, secondBend.z};
    std::vector<Vector3> points(static_cast<std::size_t>(linePoints) + 1);
    for (int k = 0; k <= linePoints; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(linePoints);
        points[static_cast<std::size_t>(k)] = CubicBezier(t, start, p1, p2, end);
    }
    return points;
}

void GlobalMapNodeTransitionsUIComponent::OnRender() {
    const Rules::GlobalMapNodeEntry* entry = currentState.GlobalMapNodeRegistry
                                                 ? currentState.GlobalMapNodeRegistry->TryGet(currentState.SpawnPointId)
                                                 : nullptr;
    if (!entry || !currentState.Nodes) {
        return;
    }
    int index = 0;
    for (const Core::GlobalMapNodeId target : entry->Transitions) {
        const Handle<GlobalMapNodeUIComponent>* node = currentState.Nodes->Nodes.Find(target);
        // Skips roads already drawn, a road to the node itself, and targets not among the map's
        // nodes; the last are looked up again on the next render.
        const bool skipped = nodeToTransition.Contains(target) || target == currentState.SpawnPointId || !node;
        if (!skipped) {
            DrawTransition((*node)->Owner().GetTransform(), index);
        }
        // Counts skipped targets too, so a road's side depends on its place in the entry's list
        // and not on when it is drawn.
        ++index;
    }
}

void GlobalMapNodeTransitionsUIComponent::DrawTransition(const Transform& target, int index) {
    const Vector3 start = Owner().GetTransform().Position();
    const Vector3 end = target.Position();
    const Vector3 a = NormaliseOrZero(glm::cross(end, start));
    // Swapping the factors of a cross product flips its sign, so b is the opposite of a: the two
    // bends pull to opposite sides and give the road an S shape, which odd indexes mirror.
    const Vector3 b = NormaliseOrZero(glm::cross(start, end));
    const Handle<GlobalMapNodeUIComponent> node = target.Owner().GetComponent<GlobalMapNodeUIComponent>();
    const Core::GlobalMapNodeId id = node ? node->SpawnPointId() : Core::GlobalMapNodeId{};
    if (index % 2 == 0) {
        DrawLine(start, end, b, a, id);
    } else {
        DrawLine(start, end, a, b, id);
    }
}

void GlobalMapNodeTransitionsUIComponent::DrawLine(const Vector3& start, const Vector3& end, const Vector3& firstBend,
                                                   const Vector3& secondBend, Core::GlobalMapNodeId target) {
    const Handle<Render::LineRenderer> line = Instantiate(*lineTemplate, Owner());
    line->Owner().SetActive(true);
    // The points are worked out from world positions, so the line must not take them as relative
    // to its own object.
    line->UsesWorldSpace = true;
    std::vector<Vector3> points = CurvePoints(start, end, firstBend, secondBend, height, linePoints);
    for (Vector3& point : points) {
        point = LayOnGround(point);
    }
    line->Positions = std::move(points);
    // This entry is what makes OnRender skip the target from now on; without it each render would
    // add another copy of the line.
    nodeToTransition.Set(target, line);
}

} // namespace Orvane::Client::GlobalMap
