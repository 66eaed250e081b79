#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace Orvane {

namespace {

Vector3 DivideOrZero(Vector3 value, const Vector3& divisor) {
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0.0f ? 0.0f : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

Vector3 Transform::LocalPosition() const {
    Refresh();
    return position;
}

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
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * scale : scale;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetWorldScale(const Vector3& value) {
    const Transform* parent = ParentTransform();
    SetLocalScale(parent ? DivideOrZero(value, parent->WorldScale()) : value);
}

void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    SetRotation(RotationFacing(point - Position(), up));
}

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    return Inverse(LocalToWorld());
}

Vector3 Transform::PointToWorld(const Vector3& local) const {
    return TransformPoint(LocalToWorld(), local);
}

Vector3 Transform::PointToLocal(const Vector3& world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->PointToLocal(world) : world;
    return DivideOrZero(Inverse(rotation) * (inParent - LocalPosition()), scale);
}

Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Owner().Parent().Get();
    return parent ? &parent->GetTransform() : nullptr;
}

std::uint32_t Transform::Revision() const {
    Refresh();
    return revision;
}

// Everything below a stale transform is stale, so the walk ends at the first that is. It goes down the objects, whose
// transforms it reaches without a look at their owner: a moved unit invalidates all its bones and widgets, every frame.
void Transform::Invalidate() {
    if (std::exchange(isStale, true) || !IsAlive()) {
        return;
    }
    watchedChanges += watchers > 0 ? 1 : 0;
    OnInvalidated();
    struct Below {
        static void Invalidate(const SceneObject& object) {
            for (const auto& child : object.Children()) {
                Transform& transform = child->GetTransform();
                if (std::exchange(transform.isStale, true) || !transform.IsAlive()) {
                    continue;
                }
                watchedChanges += transform.watchers > 0 ? 1 : 0;
                transform.OnInvalidated();
                Invalidate(*child);
            }
        }
    };
    Below::Invalidate(Owner());
}

void Transform::Refresh() const {
    if (isStale) {
        const_cast<Transform*>(this)->Rebuild();
    }
}

void Transform::Rebuild() {
    const Transform* parent = ParentTransform();
    if (parent) {
        parent->Refresh();
    }
    isStale = false;
    ++revision;
    Recalculate();
    localToWorld = ComposeMatrix(position, rotation, scale);
    worldRotation = rotation;
    if (parent) {
        localToWorld = parent->localToWorld * localToWorld;
        worldRotation = parent->worldRotation * rotation;
    }
}

void Transform::TakeOverFrom(const Transform& previous) {
    position = previous.position;
    rotation = previous.rotation;
    scale = previous.scale;
    revision = previous.revision;
    watchers = previous.watchers;
    watchedChanges += watchers > 0 ? 1 : 0;
}

} // namespace Orvane
