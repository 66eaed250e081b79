#pragma once

#include "battle/render/vfx/meshes/mesh_generators.h"
#include "battle/render/vfx/vfx_element.h"

namespace Orvane::Render {
class Mesh;
class MeshRenderer;
} // namespace Orvane::Render

namespace Orvane::Battle {

// An element whose mesh is made at run time. It owns the mesh for its whole life and refills it on every use.
class VFXElementGeneratedMesh : public VFXElement {
public:
    void Init() override;
    void Generate() override;

    const Ref<Render::Mesh>& GetMesh() const { return mesh; }

protected:
    // The generator that the element holds; DummyMeshGenerator for those that build the mesh themselves.
    virtual IMeshGenerator& Generator() = 0;
    // Fills the mesh from the generator through four streams.
    void GenerateFromGenerator();

    Handle<Render::MeshRenderer> meshFilter;
    Ref<Render::Mesh> mesh;

private:
    bool drawGizmos = false;
    ORVANE_FIELDS(drawGizmos)
};

// A filled sector or ring: the area a skill covers.
class VFXElementRadialArea final : public VFXElementGeneratedMesh {
public:
    void Init() override;
    void Generate() override;
    void SetCommonParameters(const CommonMeshParameters& parameters) override;

private:
    IMeshGenerator& Generator() override { return meshGenerator; }

    Battle::RadialAreaMesh RadialAreaMesh;
    Battle::RadialAreaMesh meshGenerator;
    ORVANE_FIELDS(RadialAreaMesh)
};

// The outline of a sector or ring.
class VFXElementRadialBorder final : public VFXElementGeneratedMesh {
public:
    void Init() override;
    void Generate() override;
    void SetCommonParameters(const CommonMeshParameters& parameters) override;

private:
    IMeshGenerator& Generator() override { return meshGenerator; }

    Battle::RadialBorderMesh RadialBorderMesh;
    Battle::RadialBorderMesh meshGenerator;
    ORVANE_FIELDS(RadialBorderMesh)
};

// An artist's mesh bent onto the sector.
class VFXElementRadialMeshDeformer final : public VFXElementGeneratedMesh {
public:
    void Init() override;
    void Generate() override;
    void SetCommonParameters(const CommonMeshParameters& parameters) override;

private:
    IMeshGenerator& Generator() override { return meshGenerator; }

    RadialMeshDeformer radialMeshDerformer;
    Ref<Render::Mesh> sourceMesh;
    RadialMeshDeformer meshGenerator;
    ORVANE_FIELDS(radialMeshDerformer, sourceMesh)
};

// A straight aim strip: Width across, MaxDistance forward.
class VFXElementForwardRectMeshGenerator final : public VFXElementGeneratedMesh {
public:
    void Init() override;
    void Generate() override;
    void SetCommonParameters(const CommonMeshParameters& parameters) override { meshParameters = parameters; }

private:
    IMeshGenerator& Generator() override { return dummy; }

    CommonMeshParameters meshParameters;
    DummyMeshGenerator dummy;
    ORVANE_FIELDS(meshParameters)
};

} // namespace Orvane::Battle
