/*
 * Finds the nearest collider that a ray meets. Enabled colliders stand in a shared list; each
 * takes the ray into its own space, lets its shape test it there, and turns the hit back into
 * world space. Boxes are tested by their slabs, meshes by their box first and then triangle by
 * triangle. Distances are multiples of the ray's direction, which the cast brings to length 1 at
 * the start.
 */
#include "platform/render/collider.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/switched_on.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {
namespace {

// So that a ray along the edge between two triangles does not slip through.
constexpr float EdgeTolerance = 1e-5f;

// By the method of Möller and Trumbore.
std::optional<float> DistanceToTriangle(const Ray& ray, const Vector3& corner, const Vector3& edge1,
                                        const Vector3& edge2) {
    const Vector3 p = Cross(ray.Direction, edge2);
    const float determinant = Dot(edge1, p);
    // Zero means that the ray runs parallel to the triangle or that the triangle has no area. The
    // sign is not looked at, so both faces can be hit.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vector3 s = ray.Origin - corner;
    const Vector3 q = Cross(s, edge1);
    const float u = Dot(s, p) / determinant;
    const float v = Dot(ray.Direction, q) / determinant;
    const float t = Dot(edge2, q) / determinant;
    const bool isInside = u >= -EdgeTolerance && v >= -EdgeTolerance && u + v <= 1 + EdgeTolerance;
    return isInside && t >= 0 ? std::optional(t) : std::nullopt;
}

} // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask) {
    const Ray unit{ray.Origin, Normalize(ray.Direction)};
    std::optional<RayHit> nearest;
    if (unit.Direction == Vector3(0)) {
        return nearest;
    }
    for (Collider* collider : SwitchedOn<Collider>::All()) {
        if (!HasLayer(layerMask, collider->Owner().Layer())) {
            continue;
        }
        // The nearest distance so far becomes the limit, so whatever comes back is at least as
        // near and may replace it. At equal distances the later collider wins.
        if (auto hit = collider->Intersect(unit, nearest ? nearest->Distance : maxDistance)) {
            nearest = std::move(hit);
        }
    }
    return nearest;
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

std::optional<RayHit> Collider::Intersect(const Ray& ray, float maxDistance) {
    // An object that is flattened by its scale is given a sliver of thickness, so that its space can be entered.
    const Transform& transform = GetTransform();
    Matrix4 toWorld = transform.LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        if (toWorld[axis] == Vector4(0)) {
            // A zero column would leave the matrix without an inverse. The rotation still knows
            // which way that axis points.
            toWorld[axis] = glm::mat4_cast(transform.Rotation())[axis] * 1e-4f;
        }
    }
    const Matrix4 toLocal = Inverse(toWorld);
    // The local direction is deliberately not normalized, so that distances hold in both spaces.
    // At scale 2 a face 3 local units away is met at speed 0.5, giving 6, the distance in the
    // world.
    const auto hit = IntersectLocal({TransformPoint(toLocal, ray.Origin), TransformVector(toLocal, ray.Direction)});
    // Written as a negation so that a distance that is not a number is refused as well.
    if (!hit || !(hit->Distance <= maxDistance)) {
        return std::nullopt;
    }
    // Normals need the inverse transpose to stay perpendicular under uneven scale. The result is
    // then turned to face the ray's origin, so shapes may report either sign.
    const Vector3 normal = Normalize(TransformVector(glm::transpose(toLocal), hit->Normal));
    return RayHit{ray.PointAt(hit->Distance), Dot(normal, ray.Direction) > 0 ? -normal : normal, hit->Distance, this};
}

// The ray is inside the box between its latest entry and its earliest exit over the three axes.
// For a box from -1 to 1 and a ray from x = -3 along +x, these are 2 and 4. A ray that starts
// inside gets a negative entry distance, which callers must allow for.
std::optional<Collider::LocalHit> Collider::Enter(const Bounds& box, const Ray& ray) {
    LocalHit entry{.Distance = -Infinity};
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = box.Min()[axis] - ray.Origin[axis];
        const float toHigh = box.Max()[axis] - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        if (speed == 0) {
            // A ray parallel to these two faces either lies between them, which changes nothing,
            // or misses the box for good.
            exit = toLow > 0 || toHigh < 0 ? -Infinity : exit;
            continue;
        }
        if (const float enters = Min(toLow / speed, toHigh / speed); enters > entry.Distance) {
            entry = {enters, Vector3(IdentityMatrix[axis])};
        }
        exit = Min(exit, Max(toLow / speed, toHigh / speed));
    }
    return entry.Distance <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

void Collider::OnEnabled() {
    SwitchedOn<Collider>::Add(*this);
}

void Collider::OnDisabled() {
    SwitchedOn<Collider>::Remove(*this);
}

std::optional<Collider::LocalHit> BoxCollider::IntersectLocal(const Ray& ray) const {
    const auto entry = Enter(LocalBounds(), ray);
    // A ray that starts inside the box does not hit it.
    return entry && entry->Distance >= 0 ? entry : std::nullopt;
}

const Mesh* MeshCollider::Shape() const {
    // The collider's own mesh takes precedence over the one its object is drawn with. With
    // neither, the result is null and nothing is hit.
    const Handle<MeshRenderer> renderer = Mesh ? nullptr : GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh().Get() : Mesh.Get();
}

Bounds MeshCollider::LocalBounds() const {
    return Shape() ? Shape()->Data().Bounds : Bounds{};
}

std::optional<Collider::LocalHit> MeshCollider::IntersectLocal(const Ray& ray) const {
    // The box only rules out misses cheaply. Its distance is not used, as a ray from inside the
    // box can still meet a triangle.
    if (!Shape() || !Enter(LocalBounds(), ray)) {
        return std::nullopt;
    }
    const MeshData& data = Shape()->Data();
    std::optional<LocalHit> nearest;
    for (int at = 0; at + 2 < data.IndexCount(); at += 3) {
        const Vector3 corner = data.Position(data.Index(at));
        const Vector3 edge1 = data.Position(data.Index(at + 1)) - corner;
        const Vector3 edge2 = data.Position(data.Index(at + 2)) - corner;
        const auto distance = DistanceToTriangle(ray, corner, edge1, edge2);
        if (distance && (!nearest || *distance < nearest->Distance)) {
            // The normal is left at the length of the cross product, since Intersect normalizes
            // it.
            nearest = {*distance, Cross(edge1, edge2)};
        }
    }
    return nearest;
}

} // namespace Orvane::Render
