#pragma once

#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane {

// Where an object is, relative to its parent. Every scene object has exactly one. World values are worked out when they
// are asked for and kept until this transform or one above it changes.
//
// A change marks only the transform that changed. What lies below learns of it when it is next read: it looks up the
// chain, as far as the first transform that has been found up to date since the last change anywhere, and is worked
// out again when its parent has been since it was. So a moved unit costs nothing for the bones and widgets below it
// until they are read, and nothing at all for those that nobody reads.
//
// A subclass may derive the local position from something else, as a rectangle does from its anchors: it overrides
// Recalculate and SetLocalPosition, sets derivesLocalPosition, calls Invalidate when its own inputs change and Refresh
// before it reads its results.
class Transform : public Component {
public:
    Vector3 LocalPosition() const {
        if (derivesLocalPosition) {
            Refresh();
        }
        return position;
    }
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

    const Matrix4& LocalToWorld() const {
        Refresh();
        return localToWorld;
    }
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(const Vector3& local) const;
    // An axis that is scaled to nothing gives 0.
    Vector3 PointToLocal(const Vector3& world) const;

    // Ask the cache for the lines that reading the local or the world values touches, without waiting for them: for a
    // loop over many transforms that lie apart in memory, a few ahead of the one it reads.
    void PrefetchLocalValues() const {
        __builtin_prefetch(&position);
        __builtin_prefetch(&checkedAt);
    }
    void PrefetchWorldValues() const {
        __builtin_prefetch(&parent);
        __builtin_prefetch(&checkedAt);
        __builtin_prefetch(&localToWorld[2]);
        __builtin_prefetch(&worldRotation);
    }

    // Null for a root.
    Transform* ParentTransform() const { return parent ? parent : RootOrThrow(); }

    // Changes whenever the world values may have, so that what is derived from them can be kept until then.
    std::uint32_t Revision() const;

    // One who keeps what it derived from many transforms watches them, and need not look at any of them again while
    // WatchedChanges stands: it grows at least whenever the world values of a watched transform that were up to date go
    // stale, which reading them in between makes them again.
    void Watch();
    void Unwatch();
    static std::uint64_t WatchedChanges() { return watchedChanges; }

    // The subclass that new children start with, as a TypeOf; none means a plain transform.
    virtual Type TransformOfChildren() const { return {}; }

    void OnFieldsWritten() override { Invalidate(); }

protected:
    void Invalidate();
    void Refresh() const {
        if (checkedAt != changes) {
            RefreshFromAbove();
        }
    }
    // Runs after an invalidation, when the parent is up to date and before the matrix is made from `position`; only for
    // a transform that sets derivesLocalPosition.
    virtual void Recalculate() {}

    // The fields lie in the order in which they are read, so that a frame touches few lines of each: the local values
    // that a canvas reads, then what Refresh and the walk up the chain read, then the world values.
    Vector3 position;
    // Set by a subclass whose Recalculate derives `position`, so that reading it has to bring it up to date first.
    bool derivesLocalPosition = false;

private:
    friend class SceneObject;

    void RefreshFromAbove() const;
    Transform* RootOrThrow() const;
    void TakeOverFrom(const Transform& previous);
    void LinkTo(Transform* newParent);
    void Rebuild();
    // The watchers of this transform and of all below it, which those above it count among theirs below.
    std::uint32_t WatchersHere() const { return watchers + watchedBelow; }

    bool isStale = true;
    std::uint16_t watchers = 0;
    Quaternion rotation = IdentityRotation;
    Vector3 scale{1.0f};
    std::uint32_t revision = 0;
    Transform* parent = nullptr;
    mutable std::uint64_t checkedAt = 0;
    // The parent's revision that the world values were made from.
    std::uint32_t parentRevision = 0;
    std::uint32_t watchedBelow = 0;
    Matrix4 localToWorld;
    Quaternion worldRotation;

    // Grows whenever a transform that was up to date goes stale: one whose checkedAt equals it is up to date, and so
    // is everything above it.
    inline static std::uint64_t changes = 1;
    inline static std::uint64_t watchedChanges = 0;

    ORVANE_FIELDS(position, rotation, scale)
};

} // namespace Orvane
