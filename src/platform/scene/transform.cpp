#include "platform/scene/transform.h"

#include "platform/scene/placement_changes.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

namespace {

PlacementChanges::Listener placementListener = nullptr;

Vector3 DivideOrZero(Vector3 value, const Vector3& divisor) {
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0.0f ? 0.0f : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Transform::SetLocalPosition(const Vector3& value) {
    if (std::exchange(position, value) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& value) {
    if (std::exchange(rotation, value) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vector3& value) {
    if (std::exchange(scale, value) != scale) {
        Invalidate();
    }
}

Quaternion Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

Vector3 Transform::WorldScale() const {
    const Transform* above = ParentTransform();
    return above ? above->WorldScale() * scale : scale;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* above = ParentTransform();
    SetLocalPosition(above ? above->PointToLocal(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    const Transform* above = ParentTransform();
    SetLocalRotation(above ? Inverse(above->Rotation()) * value : value);
}

void Transform::SetWorldScale(const Vector3& value) {
    const Transform* above = ParentTransform();
    SetLocalScale(above ? DivideOrZero(value, above->WorldScale()) : value);
}

void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    SetRotation(RotationFacing(point - Position(), up));
}

Matrix4 Transform::WorldToLocal() const {
    return Inverse(LocalToWorld());
}

Vector3 Transform::PointToWorld(const Vector3& local) const {
    return TransformPoint(LocalToWorld(), local);
}

Vector3 Transform::PointToLocal(const Vector3& world) const {
    const Transform* above = ParentTransform();
    const Vector3 inParent = above ? above->PointToLocal(world) : world;
    return DivideOrZero(Inverse(rotation) * (inParent - LocalPosition()), scale);
}

Transform* Transform::RootOrThrow() const {
    Owner(); // a transform that is on no object, or was destroyed, has no parent to tell of
    return nullptr;
}

std::uint32_t Transform::Revision() const {
    Refresh();
    return revision;
}

void Transform::Watch() {
    ++watchers;
    for (Transform* above = parent; above; above = above->parent) {
        ++above->watchedBelow;
    }
}

void Transform::Unwatch() {
    if (watchers == 0) {
        return;
    }
    --watchers;
    for (Transform* above = parent; above; above = above->parent) {
        --above->watchedBelow;
    }
}

void PlacementChanges::Listen(Listener listener) {
    placementListener = listener;
}

// Only this transform is marked: those below find out when they are read. Those that keep what they derived from a
// watched transform are told of a change above it too, since nothing marks the watched one itself.
void Transform::Invalidate() {
    // Before the early return: a stale transform that nobody has read since can change again.
    if (placementListener && parent && parent->derivesLocalPosition) {
        placementListener(*parent);
    }
    if (std::exchange(isStale, true)) {
        return;
    }
    ++changes;
    watchedChanges += WatchersHere() > 0 ? 1 : 0;
}

// Everything above comes first, so that each transform on the way is up to date when the one below it is worked out.
// A destroyed transform keeps what it had, and cannot be worked out again.
void Transform::RefreshFromAbove() const {
    auto& self = const_cast<Transform&>(*this);
    const std::uint64_t now = changes;
    if (parent) {
        parent->Refresh();
        self.isStale = isStale || parent->revision != parentRevision;
    }
    if (isStale) {
        if (!parent && !IsAlive()) {
            Owner(); // a destroyed one has been left without a parent
        }
        self.Rebuild();
    }
    checkedAt = now;
}

void Transform::Rebuild() {
    isStale = false;
    ++revision;
    // Only a transform that derives its position has anything to work out, and asking the others would read the line
    // of their class for nothing.
    if (derivesLocalPosition) {
        Recalculate();
    }
    localToWorld = ComposeMatrix(position, rotation, scale);
    worldRotation = rotation;
    if (parent) {
        parentRevision = parent->revision;
        localToWorld = parent->localToWorld * localToWorld;
        worldRotation = parent->worldRotation * rotation;
    }
}

// Those above stop counting the watchers of this branch where it leaves them, and start where it arrives.
void Transform::LinkTo(Transform* newParent) {
    const std::uint32_t carried = WatchersHere();
    for (Transform* above = parent; above && carried > 0; above = above->parent) {
        above->watchedBelow -= carried;
    }
    parent = newParent;
    for (Transform* above = parent; above && carried > 0; above = above->parent) {
        above->watchedBelow += carried;
    }
    Invalidate();
}

void Transform::TakeOverFrom(const Transform& previous) {
    position = previous.position;
    rotation = previous.rotation;
    scale = previous.scale;
    revision = previous.revision;
    parent = previous.parent;
    watchers = previous.watchers;
    watchedBelow = previous.watchedBelow;
    watchedChanges += WatchersHere() > 0 ? 1 : 0;
}

} // namespace Orvane
