#include "platform/render/mesh_renderer.h"

#include "platform/render/standard_shaders.h"
#include "platform/render/static_batches.h"
#include "platform/scene/transform.h"

namespace Orvane::Render {

void MeshRenderer::SetStatic(bool value) {
    if (IsSwitchedOn()) {
        OnDisabled();
    }
    isStatic = value;
    if (IsSwitchedOn()) {
        OnEnabled();
    }
}

void MeshRenderer::SetOverScenery(bool value) {
    if (value == overScenery) {
        return;
    }
    NoteChange();
    overScenery = value;
    for (const Ref<Material>& material : OwnMaterials()) {
        material->SetQueue(value ? RenderQueue::Transparent : RenderQueue::FromShader);
    }
}

void MeshRenderer::SetOverFigures(bool value) {
    if (value == overFigures) {
        return;
    }
    NoteChange();
    overFigures = value;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Data().Bounds : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) {
        return;
    }
    const DrawCall call{.Mesh = mesh.Get(), .ToWorld = GetTransform().LocalToWorld()};
    if (!overScenery) {
        SubmitMaterials(list, call);
        return;
    }
    // Where it is in sight it marks what it draws, as a character does; then it is drawn through the scenery
    // everywhere but over a character, seen or drawn through what hides it, and over itself. One over the figures
    // too marks with a value of its own, so that it passes over what the characters marked.
    DrawCall seen = call;
    seen.Stencil = overFigures ? StandardShaders::MarkVisibleApart : StandardShaders::MarkVisible;
    SubmitMaterials(list, seen);
    DrawCall through = call;
    through.DepthTest = false;
    through.Stencil = overFigures ? StandardShaders::OnlyUnmarkedApart : StandardShaders::OnlyUnmarked;
    SubmitMaterials(list, through);
}

void MeshRenderer::OnEnabled() {
    Show();
    if (isStatic) {
        StaticBatches::Get().Add(*this);
    }
}

void MeshRenderer::OnDisabled() {
    StaticBatches::Get().Remove(*this);
    Hide();
}

void StaticScenery::OnInstantiated() {
    for (const Handle<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetStatic(true);
    }
}

} // namespace Orvane::Render
