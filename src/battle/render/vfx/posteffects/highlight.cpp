/*
 * Draws unit silhouettes through parts that meet only in the materials. The feature hooks its pass
 * to the signal after the opaque things, while one controller writes the colour and another
 * switches the keyword. The colour goes into the renderers' own material copies, the keyword into
 * the materials that UnitMaterialController hands out.
 */
#include "battle/render/vfx/posteffects/highlight.h"

#include "battle/client/units/life_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/vfx/markers/emission.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId ColorId("_HighlightColor");
// Built from the class constant, so the keyword is spelt in one place.
const Render::PropertyId KeywordId(HighlightEnableController::HighlightKeyword);

} // namespace

void HighlightBehindObstaclesFeature::Create() {
    // Create is public and also runs on every enabling; dropping the old subscription first keeps
    // a repeated call from drawing twice.
    subscription.Unsubscribe();
    // The lambda holds a bare pointer to this component, so the subscription must not outlive it.
    subscription = Render::AfterOpaques().Subscribe(
        this, [this](Render::PassContext& context) { highlightPass.RecordRenderGraph(context); });
}

void HighlightColorController::GatherRenderers() {
    skinnedMeshRenderers = GetComponentsInChildren<Render::SkinnedMeshRenderer>();
    meshRenderers = GetComponentsInChildren<Render::MeshRenderer>();
}

void HighlightColorController::UpdateHighlightColor() {
    // Gathered afresh on each call, since a mesh change can replace the renderers behind the
    // stored handles.
    GatherRenderers();
    SetHighlightColor(skinnedMeshRenderers, meshRenderers, color);
}

namespace {

// Into the renderer's own copies of the unit's materials. An effect's material laid over the body stays the very one
// that was laid, so that it can be taken off again.
void SetOwnHighlightColor(Render::Renderer& renderer, const Orvane::Color& color) {
    for (std::size_t index = 0; index < renderer.SharedMaterials().size(); ++index) {
        const Ref<Render::Material>& material = renderer.SharedMaterials()[index];
        // The test reads the shared material and the write goes to the own copy at the same index.
        // With a matching shader at 0 and 2 and an empty slot at 1, only copies 0 and 2 are
        // requested.
        if (material && EmissionUtils::IsFresnelShader(*material)) {
            renderer.OwnMaterialAt(index)->SetColor(ColorId, color);
        }
    }
}

} // namespace

void HighlightColorController::SetHighlightColor(const std::vector<Handle<Render::SkinnedMeshRenderer>>& skinned,
                                                 const std::vector<Handle<Render::MeshRenderer>>& meshes,
                                                 const Orvane::Color& color) {
    for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinned) {
        if (renderer) {
            SetOwnHighlightColor(*renderer, color);
        }
    }
    for (const Handle<Render::MeshRenderer>& renderer : meshes) {
        if (renderer) {
            SetOwnHighlightColor(*renderer, color);
        }
    }
}

// Unlike the overload for renderers, this writes straight into the given materials, without a
// shader test, so everything sharing them changes colour.
void HighlightColorController::SetHighlightColor(const std::vector<Ref<Render::Material>>& materials,
                                                 const Orvane::Color& color) {
    for (const Ref<Render::Material>& material : materials) {
        if (material) {
            material->SetColor(ColorId, color);
        }
    }
}

void HighlightEnableController::UpdateHighlightActive() {
    SetHighlightActive(materialController->Materials(), !dead);
}

void HighlightEnableController::SetHighlightActive(const std::vector<Ref<Render::Material>>& materials, bool isActive) {
    for (const Ref<Render::Material>& material : materials) {
        if (material) {
            material->SetKeyword(KeywordId, isActive);
        }
    }
}

void HighlightEnableController::OnDeadDefined(const Dead&) {
    if (isDisableWhenDead) {
        // The state is passed outright instead of being read from `dead`, so the result does not
        // depend on when that field changes relative to this event.
        SetHighlightActive(materialController->Materials(), false);
    }
}

void HighlightEnableController::OnDeadUndefined(const Dead&) {
    if (isDisableWhenDead) {
        SetHighlightActive(materialController->Materials(), true);
    }
}

} // namespace Orvane::Battle
