#include "platform/navigation/scene_pieces.h"

#include "platform/scene/transform.h"

namespace Orvane::Navigation {

void ScenePiece::SetCenter(const Vector3& value) {
    center = value;
    OnFieldsWritten();
}

void ScenePiece::SetSize(const Vector3& value) {
    size = value;
    OnFieldsWritten();
}

void ScenePiece::OnFieldsWritten() {
    if (mesh) {
        Place();
    }
}

void ScenePiece::OnEnabled() {
    mesh ? Follow() : Place();
}

void ScenePiece::Follow() {
    if (placedAt != GetTransform().LocalToWorld()) {
        Place();
    }
}

void ScenePiece::Place() {
    Withdraw();
    placedAt = GetTransform().LocalToWorld();
    piece = AddTo(Mesh::Default());
    mesh = &Mesh::Default();
}

void ScenePiece::Withdraw() {
    if (mesh) {
        std::exchange(mesh, nullptr)->Remove(piece);
    }
}

Mesh::PieceId NavigationFloor::AddTo(Mesh& target) const {
    Ground ground{.Area = area};
    ground.AddBox(Box(), GetTransform().LocalToWorld());
    return target.Add(std::move(ground));
}

Mesh::PieceId NavigationWall::AddTo(Mesh& target) const {
    return target.Add(Barrier::Box(Box(), GetTransform().LocalToWorld()));
}

Mesh::PieceId NavigationObstacle::AddTo(Mesh& target) const {
    const Transform& transform = GetTransform();
    if (shape == ObstacleShape::Box) {
        return target.Add(Barrier::Box(Box(), transform.LocalToWorld()));
    }
    const Vector3 scale = glm::abs(transform.WorldScale());
    return target.Add(
        Barrier::Cylinder(transform.PointToWorld(Center()), radius * Max(scale.x, scale.z), Size().y * scale.y));
}

} // namespace Orvane::Navigation
