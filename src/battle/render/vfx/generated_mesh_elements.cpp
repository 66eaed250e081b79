/*
 * Builds and refills the meshes of effect elements at run time, and fits a skinned overlay to a
 * unit's skeleton. For the generated meshes, the base Generate readies an empty mesh, hands it to
 * the renderer and validates the generator; the derived Generate then fills that mesh. The
 * particle element goes a step further: it turns the bent vertices into a list of timed points,
 * which PlayCurrentPhase later emits as the phase advances. Generate must therefore come before
 * play, or there are no points to emit.
 */
#include "battle/render/vfx/generated_mesh_elements.h"

#include <algorithm>
#include <array>

#include "platform/animation/particles/particle_system.h"
#include "platform/base/collections/sort.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

void VFXElementGeneratedMesh::Init() {
    VFXElement::Init();
    meshFilter = GetComponent<Render::MeshRenderer>();
}

void VFXElementGeneratedMesh::Generate() {
    // Init is virtual, so the most derived one runs here; for authored elements it copies the
    // blueprint's generator before that copy is validated below.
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

void VFXElementDeformedMesh::Generate() {
    if (!sourceMesh) {
        return;
    }
    // Calls the base directly, past VFXElementAuthoredMesh::Generate, which would run the
    // generator at once, before the source view below is set.
    VFXElementGeneratedMesh::Generate();
    // The deformer reads the source through a view; a copy keeps the shared asset untouched.
    Render::MeshData source = sourceMesh->Data();
    meshGenerator.sourceMesh = &source;
    GenerateFromGenerator();
    // The view is a local of this call, so the pointer must not outlive it.
    meshGenerator.sourceMesh = nullptr;
    OnDeformed(mesh->Data());
    mesh->Edit().RecalculateBounds();
}

VFXElementRadialMeshParticles::VFXElementRadialMeshParticles() {
    for (const VFXEffectPhase phase : {VFXEffectPhase::Start, VFXEffectPhase::Main, VFXEffectPhase::End}) {
        PhaseParameters.push_back({phase, Curve::Straight(0, 0, 1, 1), true});
    }
}

void VFXElementRadialMeshParticles::Init() {
    VFXElementDeformedMesh::Init();
    particleSystem = GetComponent<Animation::ParticleSystem>();
}

void VFXElementRadialMeshParticles::OnDeformed(const Render::MeshData& data) {
    sortedSpawnParticlePositions.clear();
    const Transform& own = GetTransform();
    std::vector<Vector3> taken;
    for (int vertex = 0; vertex < data.VertexCount(); ++vertex) {
        const Vector3 position = data.Position(vertex);
        // Vertices that share an exact position yield one point, timed by the u of the first of
        // them.
        if (std::ranges::find(taken, position) != taken.end()) {
            continue;
        }
        taken.push_back(position);
        const Vector3 placed = own.LocalPosition() + own.LocalRotation() * (own.LocalScale() * position);
        const float time = Clamp01(data.Get(Render::VertexAttribute::Uv0, vertex).x);
        sortedSpawnParticlePositions.push_back({time, placed});
    }
    // Stable, so points with equal u keep their vertex order.
    StableSortBy(sortedSpawnParticlePositions, &TimedParticleSpawnPosition::Time);
    spawnPositions.clear();
    if (sortedSpawnParticlePositions.empty()) {
        return;
    }
    const int count = static_cast<int>(sortedSpawnParticlePositions.size());
    // Spreads the spawns evenly over the sorted points: with 256 spawns and 5 points, spawns 0 to
    // 63 take point 0 and spawn 64 takes floor(0.25 * 4) = 1. With more spawns than points, points
    // repeat and several particles start at the same place.
    for (int spawn = 0; spawn < numberOfSpawns; ++spawn) {
        const int index = FloorToInt<int>(static_cast<float>(spawn) / static_cast<float>(numberOfSpawns) *
                                          static_cast<float>(count - 1));
        spawnPositions.push_back(sortedSpawnParticlePositions[static_cast<std::size_t>(index)]);
    }
}

void VFXElementRadialMeshParticles::PlayCurrentPhase(float /*duration*/, int /*numberOfTimes*/) {
    const auto found = std::ranges::find(PhaseParameters, effectPhase, &ParticleElementPhaseParameters::Phase);
    if (found != PhaseParameters.end()) {
        currentPhase = &*found;
    }
    if (currentPhase && currentPhase->Enabled) {
        RunEmission(effectPhase, spawnPositions, currentPhase->EmissionTimeMap);
    }
}

// Takes the points and curve by value because it runs on over many frames, during which Generate
// may refill spawnPositions.
Task<> VFXElementRadialMeshParticles::RunEmission(VFXEffectPhase phase, std::vector<TimedParticleSpawnPosition> points,
                                                  Curve timeMap) {
    for (const TimedParticleSpawnPosition& point : points) {
        // Waits until the mapped time reaches the point; points already due go out in the same
        // frame. At a normalizedTime of exactly 1 the wait ends whatever the curve gives, so a
        // curve that stops short of 1 still releases the rest.
        while (timeMap.Evaluate(normalizedTime) < point.Time && effectPhase == phase && normalizedTime != 1) {
            co_await NextFrame();
            // The element may have gone during the wait, so this comes before any member is read
            // again.
            if (!IsAlive()) {
                co_return;
            }
        }
        // A change of phase drops the points still left.
        if (effectPhase != phase) {
            co_return;
        }
        // A point reached while the system is paused is skipped, not held back.
        if (particleSystem && !particleSystem->IsPaused()) {
            const Transform& own = GetTransform();
            particleSystem->Emit(1, {.Position = own.Position() + own.Rotation() * point.Position});
        }
    }
}

void VFXElementRadialMeshParticles::PausePlayback() {
    if (particleSystem) {
        particleSystem->Pause();
    }
}

void VFXElementRadialMeshParticles::ResumePlayback() {
    if (particleSystem) {
        particleSystem->Play();
    }
}

void VFXElementSkinnedMesh::Init() {
    VFXElement::Init();
    skinnedRenderer = GetComponent<Render::SkinnedMeshRenderer>();
}

// Notes the current parent for Destroy to restore, then binds the overlay to the body's bones.
// Without a parent, renderer or overlay mesh it stops after the noting.
void VFXElementSkinnedMesh::SetParent(const Handle<Transform>& parent) {
    oldParentTransform = Owner().Parent();
    rootTransform = parent;
    if (!parent || !skinnedRenderer || !skinnedMesh) {
        return;
    }
    if (!fittedMesh) {
        fittedMesh = MakeRef<Render::Mesh>(skinnedMesh->Data());
        fittedMesh->Name = skinnedMesh->Name;
    }
    if (const Handle<SceneObject> body = parent->Owner().Parent()) {
        for (const Handle<SceneObject>& child : body->ChildrenSnapshot()) {
            const Handle<Render::SkinnedMeshRenderer> source =
                child->GetComponentInChildren<Render::SkinnedMeshRenderer>();
            if (!source || !source->GetMesh()) {
                continue;
            }
            // Bones and bind poses are matched by index, so both come from the same renderer. If
            // several children qualify, the last one wins.
            skinnedRenderer->SetBones(source->Bones());
            fittedMesh->Edit().BindPoses = source->GetMesh()->Data().BindPoses;
        }
    }
    skinnedRenderer->RootBone = parent;
    skinnedRenderer->SetMesh(fittedMesh);
}

void VFXElementSkinnedMesh::Destroy() {
    VFXElement::Destroy();
    if (oldParentTransform) {
        Owner().SetParent(SceneParent(oldParentTransform), false);
    }
}

void RadialVFX::Generate() {
    // Set before the base Generate, which validates the generator. By default this gives a full
    // ring from radius 0.5 to 1, one row of 64 cells; a segments value of zero or less still gives
    // one.
    ring.commonMeshParameters = {.MinDistance = minRadius,
                                 .MaxDistance = 1,
                                 .AngleWidth = angle,
                                 .ResolutionX = std::max(segments, 1),
                                 .ResolutionY = 1};
    VFXElementGeneratedMesh::Generate();
    GenerateFromGenerator();
}

void VFXElementForwardRectMeshGenerator::Init() {
    dummy = {};
    VFXElementGeneratedMesh::Init();
}

void VFXElementForwardRectMeshGenerator::Generate() {
    VFXElementGeneratedMesh::Generate();
    const float halfWidth = meshParameters.Width / 2;
    const float distance = meshParameters.MaxDistance;
    // A Width of 2 and a MaxDistance of 5 give corners at x = -1 and 1, z = 0 and 5, with u
    // running across and v forward.
    const std::array<Vector3, 4> vertices{
        {{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {-halfWidth, 0, distance}, {halfWidth, 0, distance}}};
    const std::array<Vector3, 4> normals{{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
    const std::array<Vector2, 4> uvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // Both triangles share the edge 1-2 and wind the same way, in keeping with the upward normals;
    // reordering the vertices means reordering these too.
    const std::array<int, 6> triangles{0, 2, 1, 1, 2, 3};
    Render::MeshData& data = mesh->Edit();
    data.SetPositions(vertices);
    data.SetNormals(normals);
    data.SetUvs(uvs);
    data.SetTriangles(triangles);
    data.RecalculateBounds();
}

} // namespace Orvane::Battle
