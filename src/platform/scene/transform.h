#pragma once

#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane {

// Where an object is, relative to its parent. Every scene object has exactly one. World values are worked out when they
// are asked for and kept until this transform or one above it changes.
//
// A subclass may derive the local position from something else, as a rectangle does from its anchors: it overrides
// Recalculate and SetLocalPosition, calls Invalidate when its own inputs change and Refresh before it reads its
// results.
class Transform : public Component {
public:
    Vector3 LocalPosition() const;
    const Quaternion& LocalRotation() const { return rotation; }
    const Vector3& LocalScale() const { return scale; }
    virtual void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    // The product of the scales down to here; exact unless a rotation lies below an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    void SetWorldScale(const Vector3& value);
    void SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation);

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(const Vector3& point, const Vector3& up = Axis::Up);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(const Vector3& local) const;
    // An axis that is scaled to nothing gives 0.
    Vector3 PointToLocal(const Vector3& world) const;

    // Null for a root.
    Transform* ParentTransform() const;

    // Changes whenever the world values may have, so that what is derived from them can be kept until then.
    std::uint32_t Revision() const;

    // One who keeps what it derived from many transforms watches them, and need not look at any of them again while
    // WatchedChanges stands: it grows whenever the world values of a watched transform that were up to date go stale,
    // which reading them in between makes them again.
    void Watch() { ++watchers; }
    void Unwatch() { watchers -= watchers > 0 ? 1 : 0; }
    static std::uint64_t WatchedChanges() { return watchedChanges; }

    // The subclass that new children start with, as a TypeOf; none means a plain transform.
    virtual Type TransformOfChildren() const { return {}; }

    void OnFieldsWritten() override { Invalidate(); }

protected:
    void Invalidate();
    void Refresh() const;
    // Runs after an invalidation, when the parent is up to date and before the matrix is made from `position`.
    virtual void Recalculate() {}
    // Runs when up-to-date values become stale. It may note that, but reads no transform and changes no tree.
    virtual void OnInvalidated() {}

    Vector3 position;

private:
    friend class SceneObject;

    void TakeOverFrom(const Transform& previous);
    void Rebuild();

    Quaternion rotation = IdentityRotation;
    Vector3 scale{1.0f};

    Matrix4 localToWorld;
    Quaternion worldRotation;
    std::uint32_t revision = 0;
    std::uint16_t watchers = 0;
    bool isStale = true;

    inline static std::uint64_t watchedChanges = 0;

    ORVANE_FIELDS(position, rotation, scale)
};

} // namespace Orvane
