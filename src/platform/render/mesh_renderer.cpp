#include "platform/render/mesh_renderer.h"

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

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Data().Bounds : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh) {
        SubmitMaterials(list, {.Mesh = mesh.Get(), .ToWorld = GetTransform().LocalToWorld()});
    }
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
