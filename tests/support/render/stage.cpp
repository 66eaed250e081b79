/*
 * Makes simple things for a test scene: box meshes, boxes, cameras and unlit materials. AddBox
 * puts a mesh from BoxMesh on a new scene object, and PlainMaterial can be passed to it in place
 * of the lit default.
 */
#include "support/render/stage.h"

#include "platform/render/standard_shaders.h"

namespace Orvane::Testing {

using namespace Render;

// Each side has four vertices of its own, 24 in all. Were they shared between sides,
// RecalculateNormals would have corners to smooth over and the box would lose its flat shading.
MeshData BoxMesh(const Bounds& box, const Color& color) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Vector3& outward : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // The top and bottom need another direction for up, as the cross product of parallel
        // vectors is zero.
        const Vector3 up = outward.y == 0 ? Axis::Up : Axis::Forward;
        const Vector3 right = Cross(outward, up);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            triangles.push_back(static_cast<int>(positions.size()) + corner);
        }
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            // Maps uv from 0..1 to -1..1 along the side. On the right side, uv (1, 0) gives (1,
            // -1, 1), which is then scaled by the extents.
            positions.push_back(box.Center + (outward + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1)) * box.Extents);
            uvs.push_back(uv);
        }
    }
    MeshData data;
    data.SetPositions(positions);
    data.SetUvs(uvs);
    data.SetColors(std::vector(positions.size(), color));
    data.SetTriangles(triangles);
    data.RecalculateNormals();
    return data;
}

Handle<MeshRenderer> AddBox(const Vector3& center, const Vector3& size, const Color& color, Ref<Material> material) {
    const auto object = SceneObject::Create("Box");
    object->GetTransform().SetPosition(center);
    const auto renderer = object->AddComponent<MeshRenderer>();
    // The mesh is built around the origin and placed by the transform, so turning the object turns
    // the box about its own centre.
    renderer->SetMesh(MakeRef<Mesh>(BoxMesh(Bounds::FromSize({}, size), color)));
    renderer->SetMaterial(material ? material : MakeRef<Material>(StandardShaders::SimpleLit));
    return renderer;
}

Handle<Camera> AddCamera(const Vector3& position, const Vector3& target, float fieldOfView) {
    const auto object = SceneObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    // Needs the position set first, since the direction is taken from there.
    object->GetTransform().LookAt(target);
    const auto camera = object->AddComponent<Camera>();
    camera->FieldOfView = fieldOfView;
    return camera;
}

Ref<Material> PlainMaterial(const Color& color) {
    const auto material = MakeRef<Material>(StandardShaders::Unlit);
    material->SetColor("_BaseColor", color);
    material->SetInt("_Cull", static_cast<int>(CullMode::Back));
    // Compares exactly: an alpha of 0.99 keeps the shader's own depth writing and queue.
    if (color.a == 1) {
        material->SetInt("_ZWrite", 1);
        material->SetQueue(RenderQueue::Opaque);
    }
    return material;
}

} // namespace Orvane::Testing
