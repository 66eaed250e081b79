#pragma once

#include "core/container/object_component.h"
#include "platform/navigation/mesh_query.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// Stands on the visual object of a unit, and tells quest markers how it moves and where it could walk.
class UnitNavigation final : public AutoDefineComponent {
public:
    Vector3 Position() const { return GetTransform().Position(); }
    // In units a second. A frame in which no time passes leaves it as it was.
    const Vector3& Velocity() const { return velocity; }

    Navigation::MeshLocation SamplePosition(const Vector3& targetPosition, float radius) const;
    Navigation::Path CalculatePath(const Vector3& selfPosition, const Vector3& targetPosition) const;
    // Where a straight walk from here is blocked; nothing when it is not.
    std::optional<Vector3> Raycast(const Vector3& targetPosition) const;

private:
    void OnFirstFrame() override { lastFramePosition = Position(); }
    void OnFrame() override;

    Vector3 lastFramePosition;
    Vector3 velocity;
};

} // namespace Orvane::Battle
