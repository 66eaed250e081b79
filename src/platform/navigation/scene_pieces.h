#pragma once

#include "platform/navigation/mesh.h"
#include "platform/scene/component.h"

namespace Orvane::Navigation {

// A box on a scene object that is a piece of the default mesh. It follows its object, which had better move seldom:
// each move bakes the tiles round it again.
// It follows its transform while it is switched on: all of them in one pass after the late frame, which looks at none
// of them while no transform that they watch has moved.
class ScenePiece : public Component {
public:
    // In the object's own space.
    const Vector3& Center() const { return center; }
    const Vector3& Size() const { return size; }
    void SetCenter(const Vector3& value);
    void SetSize(const Vector3& value);

    void OnFieldsWritten() override;

protected:
    virtual Mesh::PieceId AddTo(Mesh& target) const = 0;

    Bounds Box() const { return Bounds::FromSize(center, size); }
    void Withdraw();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PieceFollowing;

    void OnFirstFrame() override { Follow(); }
    void OnDestroyed() override { Withdraw(); }

    void Place();
    void Follow();

    Vector3 center;
    Vector3 size{1.0f};

    Handle<Mesh> mesh;
    Mesh::PieceId piece = 0;
    Matrix4 placedAt;
    bool isFollowing = false;
    bool isListed = false;

    ORVANE_FIELDS(center, size)
};

// A floor, ramp or step. Like a wall it is part of the location once it has been switched on, and stays in the mesh
// until it is destroyed, so hiding a room does not take the ground from under its units.
class NavigationFloor final : public ScenePiece {
    Mesh::PieceId AddTo(Mesh& target) const override;

    int area = 0;

    ORVANE_FIELDS(area)
};

// A wall, pillar or prop.
class NavigationWall final : public ScenePiece {
    Mesh::PieceId AddTo(Mesh& target) const override;
};

enum class ObstacleShape { Capsule, Box };
ORVANE_ENUM(ObstacleShape, Capsule, Box)

// A gate, door or exit: cuts the mesh exactly while it is switched on.
class NavigationObstacle final : public ScenePiece {
public:
    ObstacleShape Shape() const { return shape; }
    // Of a capsule, which takes its height from the size.
    float Radius() const { return radius; }

private:
    Mesh::PieceId AddTo(Mesh& target) const override;
    void OnDisabled() override {
        ScenePiece::OnDisabled();
        Withdraw();
    }

    ObstacleShape shape = ObstacleShape::Box;
    float radius = 0.5f;

    ORVANE_FIELDS(shape, radius)
};

} // namespace Orvane::Navigation
