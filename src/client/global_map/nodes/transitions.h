#pragma once

#include <vector>

#include "client/global_map/nodes/nodes_state.h"
#include "platform/base/math/vector.h"
#include "rules/global_map/node_registry.h"
#include "ui/core/ui_component.h"

namespace Orvane::Render {
class LineRenderer;
class MeshCollider;
} // namespace Orvane::Render

namespace Orvane::Client::GlobalMap {

// Roads between nodes: Bézier curves laid on the ground of the map.
namespace GlobalMapTransitionDrawerUtils {

// The ground near a point, raised by `offset`: from 3 units above it, what a ray finds within 5 straight up, else
// what one finds within 5 straight down (down to 2 below the point); the point itself when neither finds anything.
Vector3 GetPositionOnTerrain(const Vector3& position, float offset);
// `pointsAmount` + 1 points of the curve, each laid on the ground.
void UpdateTransitionPoints(Render::LineRenderer& line, int pointsAmount, const Vector3& source,
                            const Vector3& firstMiddle, const Vector3& secondMiddle, const Vector3& target);
// A mesh collider on each mesh of the map's ground layer in the scene, for as long as a bake needs them.
std::vector<Handle<Render::MeshCollider>> AddCollidersToTerrainMesh();
void RemoveMeshColliders(const std::vector<Handle<Render::MeshCollider>>& colliders);

} // namespace GlobalMapTransitionDrawerUtils

// Bakes the line of its object from four placed points while the map is being made.
class GlobalMapTransitionGenerationHelper final : public Component {
public:
    void SetPoints(const Handle<Transform>& start, const Handle<Transform>& end) {
        startPoint = start;
        endPoint = end;
    }
    void GeneratePoints();

private:
    Handle<Transform> startPoint;
    Handle<Transform> midPoint1;
    Handle<Transform> midPoint2;
    Handle<Transform> endPoint;
    bool useCustomPointsCount = false;
    int customPointsCount = 20;

    ORVANE_FIELDS(startPoint, midPoint1, midPoint2, endPoint, useCustomPointsCount, customPointsCount)
    ORVANE_METHODS(GeneratePoints)
};

struct GlobalMapNodeTransitionsCurrentState {
    Core::GlobalMapNodeId SpawnPointId;
    Ref<GlobalMapNodesState> Nodes;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
};

// The roads from one node to each node it leads to, curving to alternate sides. Each is drawn once and kept.
class GlobalMapNodeTransitionsUIComponent final : public UI::UIComponent<GlobalMapNodeTransitionsCurrentState> {
public:
    // The widget's rule for the ground: a hit below wins over one above.
    static Vector3 LayOnGround(const Vector3& point);
    static std::vector<Vector3> CurvePoints(const Vector3& start, const Vector3& end, const Vector3& firstBend,
                                            const Vector3& secondBend, float height, int linePoints);
    void DrawTransition(const Transform& target, int index);

    int LineCount() const { return static_cast<int>(nodeToTransition.Count()); }

private:
    void OnRender() override;
    void DrawLine(const Vector3& start, const Vector3& end, const Vector3& firstBend, const Vector3& secondBend,
                  Core::GlobalMapNodeId target);

    int linePoints = 20;
    Handle<Render::LineRenderer> lineTemplate;
    float height = 5;

    OrderedMap<Core::GlobalMapNodeId, Handle<Render::LineRenderer>> nodeToTransition;

    ORVANE_FIELDS(linePoints, lineTemplate, height)
};

} // namespace Orvane::Client::GlobalMap
