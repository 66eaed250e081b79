/*
 * Draws meshes as canvas graphics, colours their materials and starts clips in step. The renderer
 * found on enabling supplies mesh and material, and each frame marks the mesh dirty so that the
 * next build takes up the current pose. The colour controller writes to the same material that the
 * flat mesh is drawn with.
 */
#include "ui/helpers/canvas_helpers.h"

#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

namespace {

// Figures are made in metres.
constexpr float UnitsPerMetre = 100;

// A flat mesh is drawn with the material of its renderer, and has none as a graphic.
Render::Material* MaterialOf(const Handle<Canvas::Graphic>& graphic) {
    const auto flatMesh = graphic.As<MeshToCanvasRenderer>();
    return flatMesh ? flatMesh->MaterialForDrawing() : graphic->GetMaterial().Get();
}

} // namespace

void MeshToCanvasRenderer::OnEnabled() {
    currentRenderer = GetComponent<Render::Renderer>();
    // A cast to the wrong kind leaves null, and BuildMesh chooses its source by which of the two
    // is set.
    meshRenderer = currentRenderer.As<Render::MeshRenderer>();
    skinnedMeshRenderer = currentRenderer.As<Render::SkinnedMeshRenderer>();
    MarkMeshDirty();
    Graphic::OnEnabled();
}

Render::Material* MeshToCanvasRenderer::MaterialForDrawing() {
    return currentRenderer && currentRenderer->SharedMaterial() ? currentRenderer->OwnMaterial().Get() : nullptr;
}

void MeshToCanvasRenderer::BuildMesh(Canvas::CanvasMesh& mesh) {
    Ref<Render::Mesh> source;
    if (skinnedMeshRenderer) {
        source = skinnedMeshRenderer->GetMesh();
    } else if (meshRenderer) {
        source = meshRenderer->GetMesh();
    }
    if (!source) {
        return;
    }
    if (const Render::Material* material = MaterialForDrawing()) {
        mesh.SetTexture(material->GetTexture("_BaseMap"));
    }

    const Render::MeshData& data = source->Data();
    const Render::MeshData* pose = skinnedMeshRenderer ? &skinnedMeshRenderer->Pose().Data() : nullptr;
    const Matrix4 worldToLocal = GetRect().WorldToLocal();
    for (int vertex = 0; vertex < data.VertexCount(); ++vertex) {
        // A pose is taken from world space into the rectangle, scaled, and moved by half the
        // rectangle's size: with a width of 200, a local x of 0.5 becomes 0.5 * 100 + 100 = 150. A
        // mesh without a pose keeps its own x and y. Depth is dropped in both cases.
        const Vector2 place = pose ? Vector2(TransformPoint(worldToLocal, pose->Position(vertex))) * UnitsPerMetre +
                                         GetRect().Size() / 2.0f
                                   : Vector2(data.Position(vertex));
        mesh.AddVertex({.Position = place, .Color = GetColor(), .Uv = data.Get(Render::VertexAttribute::Uv0, vertex)});
    }
    // Indices left over at the end that make no full triangle are ignored: 7 of them give two
    // triangles.
    for (int corner = 0; corner + 2 < data.IndexCount(); corner += 3) {
        mesh.AddTriangle(data.Index(corner), data.Index(corner + 1), data.Index(corner + 2));
    }
}

void MeshMaterialEmissionColorController::OnFrame() {
    for (const auto& graphic : canvasRenderers) {
        if (Render::Material* material = graphic ? MaterialOf(graphic) : nullptr) {
            material->SetColor("_EmissionColor", color);
        }
    }
}

void AnimationSynchronize::OnEnabled() {
    if (!animation) {
        animation = GetComponent<Animation::ClipPlayer>();
    }
    if (animation && animation->DefaultClip()) {
        const Ref<Animation::Clip>& clip = animation->DefaultClip();
        // The start is a share of the clip's length: at 7.5 seconds a clip of 2 seconds starts at
        // 0.75, whenever its object was enabled.
        animation->PlayClip(clip, Wrap(Clock::Time() / clip->Length(), 1));
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::MeshToCanvasRenderer)
ORVANE_DESCRIBE_HERE(Orvane::UI::MeshMaterialEmissionColorController)
ORVANE_DESCRIBE_HERE(Orvane::UI::AnimationSynchronize)
