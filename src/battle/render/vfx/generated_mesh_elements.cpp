#include "battle/render/vfx/generated_mesh_elements.h"

#include <array>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void VFXElementGeneratedMesh::Init() {
    VFXElement::Init();
    meshFilter = GetComponent<Render::MeshRenderer>();
}

void VFXElementGeneratedMesh::Generate() {
    if (!inited) {
        Init();
    }
    UpdatePosition();
    if (!mesh) {
        mesh = MakeRef<Render::Mesh>();
        mesh->Name = Owner().Name() + "_Mesh";
    } else {
        mesh->Edit().Clear();
    }
    if (meshFilter) {
        meshFilter->SetMesh(mesh);
    }
    Generator().Validate();
}

void VFXElementGeneratedMesh::GenerateFromGenerator() {
    MultiStream streams;
    GenerateMesh(mesh->Edit(), Generator(), streams);
}

void VFXElementRadialArea::Init() {
    meshGenerator = RadialAreaMesh;
    VFXElementGeneratedMesh::Init();
}

void VFXElementRadialArea::SetCommonParameters(const CommonMeshParameters& parameters) {
    RadialAreaMesh.commonMeshParameters = parameters;
    meshGenerator.commonMeshParameters = parameters;
}

void VFXElementRadialArea::Generate() {
    VFXElementGeneratedMesh::Generate();
    GenerateFromGenerator();
}

void VFXElementRadialBorder::Init() {
    meshGenerator = RadialBorderMesh;
    VFXElementGeneratedMesh::Init();
}

void VFXElementRadialBorder::SetCommonParameters(const CommonMeshParameters& parameters) {
    RadialBorderMesh.commonMeshParameters = parameters;
    meshGenerator.commonMeshParameters = parameters;
}

void VFXElementRadialBorder::Generate() {
    VFXElementGeneratedMesh::Generate();
    GenerateFromGenerator();
}

void VFXElementRadialMeshDeformer::Init() {
    meshGenerator = radialMeshDerformer;
    VFXElementGeneratedMesh::Init();
}

void VFXElementRadialMeshDeformer::SetCommonParameters(const CommonMeshParameters& parameters) {
    radialMeshDerformer.commonMeshParameters = parameters;
    meshGenerator.commonMeshParameters = parameters;
}

void VFXElementRadialMeshDeformer::Generate() {
    if (!sourceMesh) {
        return;
    }
    VFXElementGeneratedMesh::Generate();
    // The deformer reads the source through a view; a copy keeps the shared asset untouched.
    Render::MeshData source = sourceMesh->Data();
    meshGenerator.sourceMesh = &source;
    GenerateFromGenerator();
    meshGenerator.sourceMesh = nullptr;
    mesh->Edit().RecalculateBounds();
}

void VFXElementForwardRectMeshGenerator::Init() {
    dummy = {};
    VFXElementGeneratedMesh::Init();
}

void VFXElementForwardRectMeshGenerator::Generate() {
    VFXElementGeneratedMesh::Generate();
    const float halfWidth = meshParameters.Width / 2;
    const float distance = meshParameters.MaxDistance;
    const std::array<Vector3, 4> vertices{
        {{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {-halfWidth, 0, distance}, {halfWidth, 0, distance}}};
    const std::array<Vector3, 4> normals{{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
    const std::array<Vector2, 4> uvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    const std::array<int, 6> triangles{0, 2, 1, 1, 2, 3};
    Render::MeshData& data = mesh->Edit();
    data.SetPositions(vertices);
    data.SetNormals(normals);
    data.SetUvs(uvs);
    data.SetTriangles(triangles);
    data.RecalculateBounds();
}

} // namespace Orvane::Battle
