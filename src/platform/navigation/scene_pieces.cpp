#include "platform/navigation/scene_pieces.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"

namespace Orvane::Navigation {

// The pieces that follow their transforms. A location has many, and they hardly ever move: each watches its transform,
// and the pass reads none of them while no watched transform has gone stale since it last read them all.
class PieceFollowing final : public Object {
public:
    PieceFollowing() { FrameLoop::Subscribe(Phase::LateUpdate, {this, &PieceFollowing::Follow}); }

    void Add(ScenePiece& piece) {
        if (!std::exchange(piece.isListed, true)) {
            pieces.emplace_back(&piece);
        }
    }

private:
    // Taken before the walk, which brings each transform up to date: one that moves meanwhile shows in the next frame.
    void Follow() {
        const std::uint64_t now = Transform::WatchedChanges();
        if (now == seen) {
            return;
        }
        seen = now;
        for (std::size_t index = 0, count = pieces.size(); index < count; ++index) {
            const Ref<ScenePiece> piece = pieces[index].Lock();
            if (piece && piece->isFollowing) {
                Log::Guarded([&] { piece->Follow(); });
            }
        }
        std::erase_if(pieces, [](const Handle<ScenePiece>& piece) {
            if (piece) {
                piece->isListed = piece->isFollowing;
            }
            return !piece || !piece->isListed;
        });
    }

    std::vector<Handle<ScenePiece>> pieces;
    std::uint64_t seen = 0;
};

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
    if (!std::exchange(isFollowing, true)) {
        GetTransform().Watch();
    }
    ProcessState::Get<PieceFollowing>().Add(*this);
}

void ScenePiece::OnDisabled() {
    if (std::exchange(isFollowing, false)) {
        GetTransform().Unwatch();
    }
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
