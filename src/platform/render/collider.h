#pragma once

#include <optional>

#include "platform/render/layers.h"
#include "platform/render/mesh.h"
#include "platform/render/ray.h"
#include "platform/scene/component.h"

namespace Orvane::Render {

class Collider;

struct RayHit {
    Vector3 Point{};
    Vector3 Normal{}; // on the side the ray came from
    float Distance = 0;
    Handle<Render::Collider> Collider;
};

// The nearest hit among the colliders that are switched on and whose object is on a layer of the mask. A ray without
// a direction hits nothing.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);

// A shape that rays can hit. Nothing else collides with it.
class Collider : public Component {
public:
    Bounds WorldBounds() const;
    // The direction must have length 1.
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance);

protected:
    // Where a ray meets the shape, in lengths of the ray's direction.
    struct LocalHit {
        float Distance = 0;
        Vector3 Normal{};
    };

    // Where a ray enters a box; the distance is negative when it starts inside.
    static std::optional<LocalHit> Enter(const Bounds& box, const Ray& ray);

private:
    virtual Bounds LocalBounds() const = 0;
    virtual std::optional<LocalHit> IntersectLocal(const Ray& ray) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

// A side may be 0, which makes it a flat plate. A ray that starts inside does not hit it.
class BoxCollider final : public Collider {
public:
    Vector3 Center{};
    Vector3 Size{1};

private:
    Bounds LocalBounds() const override { return Bounds::FromSize(Center, glm::abs(Size)); }
    std::optional<LocalHit> IntersectLocal(const Ray& ray) const override;

    ORVANE_FIELDS(Center, Size)
};

// Hit from either side of a triangle. Without a mesh of its own it has that of the mesh renderer beside it.
class MeshCollider final : public Collider {
public:
    Ref<Render::Mesh> Mesh;

private:
    const Render::Mesh* Shape() const;
    Bounds LocalBounds() const override;
    std::optional<LocalHit> IntersectLocal(const Ray& ray) const override;

    ORVANE_FIELDS(Mesh)
};

} // namespace Orvane::Render
