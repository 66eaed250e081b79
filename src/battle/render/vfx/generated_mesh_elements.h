#pragma once

#include "battle/render/vfx/meshes/mesh_generators.h"
#include "battle/render/vfx/vfx_element.h"
#include "platform/animation/declarations.h"
#include "platform/base/async/task.h"
#include "platform/base/math/curve.h"
#include "platform/render/declarations.h"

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

// An element that generates from a working copy of the generator its blueprint sets, taken when it comes on. The
// effect's common parameters go to both.
template <class T>
class VFXElementAuthoredMesh : public VFXElementGeneratedMesh {
public:
    void Init() override {
        meshGenerator = Authored();
        VFXElementGeneratedMesh::Init();
    }
    void Generate() override {
        VFXElementGeneratedMesh::Generate();
        GenerateFromGenerator();
    }
    void SetCommonParameters(const CommonMeshParameters& parameters) override {
        Authored().commonMeshParameters = parameters;
        meshGenerator.commonMeshParameters = parameters;
    }

protected:
    virtual T& Authored() = 0;
    IMeshGenerator& Generator() final { return meshGenerator; }

    T meshGenerator;
};

// A filled sector or ring: the area a skill covers.
class VFXElementRadialArea final : public VFXElementAuthoredMesh<Battle::RadialAreaMesh> {
    Battle::RadialAreaMesh& Authored() override { return RadialAreaMesh; }

    Battle::RadialAreaMesh RadialAreaMesh;
    ORVANE_FIELDS(RadialAreaMesh)
};

// The outline of a sector or ring.
class VFXElementRadialBorder final : public VFXElementAuthoredMesh<Battle::RadialBorderMesh> {
    Battle::RadialBorderMesh& Authored() override { return RadialBorderMesh; }

    Battle::RadialBorderMesh RadialBorderMesh;
    ORVANE_FIELDS(RadialBorderMesh)
};

// An element that bends an artist's mesh onto the sector. Without a source mesh it generates nothing.
class VFXElementDeformedMesh : public VFXElementAuthoredMesh<RadialMeshDeformer> {
public:
    void Generate() final;

protected:
    // Runs on the bent mesh before its bounds are taken.
    virtual void OnDeformed(const Render::MeshData& /*data*/) {}

private:
    RadialMeshDeformer& Authored() final { return radialMeshDerformer; }

    RadialMeshDeformer radialMeshDerformer;
    Ref<Render::Mesh> sourceMesh;
    ORVANE_FIELDS(radialMeshDerformer, sourceMesh)
};

// An artist's mesh bent onto the sector.
class VFXElementRadialMeshDeformer final : public VFXElementDeformedMesh {};

// When a point of the deformed mesh falls due in a phase: the artist's u of its vertex orders them in time.
struct TimedParticleSpawnPosition {
    float Time = 0;
    Vector3 Position{};

    bool operator==(const TimedParticleSpawnPosition&) const = default;
    bool operator<(const TimedParticleSpawnPosition& other) const { return Time < other.Time; }
};

struct ParticleElementPhaseParameters {
    VFXEffectPhase Phase = VFXEffectPhase::None;
    Curve EmissionTimeMap;
    bool Enabled = true;

    ORVANE_FIELDS(Phase, EmissionTimeMap, Enabled)
};

// Particles that run along an artist's mesh bent onto the sector, in the order of the mesh's u.
class VFXElementRadialMeshParticles final : public VFXElementDeformedMesh {
public:
    VFXElementRadialMeshParticles();

    void Init() override;
    void PlayCurrentPhase(float duration, int numberOfTimes) override;
    void PausePlayback() override;
    void ResumePlayback() override;

    const std::vector<TimedParticleSpawnPosition>& SpawnPositions() const { return spawnPositions; }

private:
    void OnDeformed(const Render::MeshData& data) override;
    Task<> RunEmission(VFXEffectPhase phase, std::vector<TimedParticleSpawnPosition> points, Curve timeMap);

    int numberOfSpawns = 256;
    std::vector<ParticleElementPhaseParameters> PhaseParameters;
    Handle<Animation::ParticleSystem> particleSystem;
    std::vector<TimedParticleSpawnPosition> sortedSpawnParticlePositions;
    std::vector<TimedParticleSpawnPosition> spawnPositions;
    const ParticleElementPhaseParameters* currentPhase = nullptr;

    ORVANE_FIELDS(numberOfSpawns, PhaseParameters)
};

// An overlay skinned to the unit's skeleton, which deforms with its body.
class VFXElementSkinnedMesh final : public VFXElement {
public:
    void Init() override;
    void Generate() override { VFXElement::Generate(); }
    void SetParent(const Handle<Transform>& parent) override;
    void Destroy() override;

private:
    Ref<Render::Mesh> skinnedMesh;
    Handle<Render::SkinnedMeshRenderer> skinnedRenderer;
    // The element's own copy of the overlay, whose bind poses are those of the unit it is on.
    Ref<Render::Mesh> fittedMesh;
    Handle<SceneObject> oldParentTransform;
    Handle<Transform> rootTransform;

    ORVANE_FIELDS(skinnedMesh)
};

// A plain ring of unit outer radius, opened by `angle`: for effects that scale it rather than shape it.
class RadialVFX final : public VFXElementGeneratedMesh {
public:
    void Generate() override;

private:
    IMeshGenerator& Generator() override { return ring; }

    int segments = 64;
    float angle = 360;
    float minRadius = 0.5f;
    Battle::RadialAreaMesh ring;

    ORVANE_FIELDS(segments, angle, minRadius)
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
