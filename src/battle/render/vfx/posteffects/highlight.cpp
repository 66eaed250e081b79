#include "battle/render/vfx/posteffects/highlight.h"

#include "battle/client/units/life_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId ColorId("_HighlightColor");
const Render::PropertyId KeywordId(HighlightEnableController::HighlightKeyword);

} // namespace

void HighlightBehindObstaclesFeature::Create() {
    subscription.Unsubscribe();
    subscription = Render::AfterOpaques().Subscribe(
        this, [this](Render::PassContext& context) { highlightPass.RecordRenderGraph(context); });
}

void HighlightColorController::GatherRenderers() {
    skinnedMeshRenderers = GetComponentsInChildren<Render::SkinnedMeshRenderer>();
    meshRenderers = GetComponentsInChildren<Render::MeshRenderer>();
}

void HighlightColorController::UpdateHighlightColor() {
    GatherRenderers();
    SetHighlightColor(skinnedMeshRenderers, meshRenderers, color);
}

void HighlightColorController::SetHighlightColor(const std::vector<Handle<Render::SkinnedMeshRenderer>>& skinned,
                                                 const std::vector<Handle<Render::MeshRenderer>>& meshes,
                                                 const Orvane::Color& color) {
    for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinned) {
        SetHighlightColor(renderer->OwnMaterials(), color);
    }
    for (const Handle<Render::MeshRenderer>& renderer : meshes) {
        SetHighlightColor(renderer->OwnMaterials(), color);
    }
}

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
        SetHighlightActive(materialController->Materials(), false);
    }
}

void HighlightEnableController::OnDeadUndefined(const Dead&) {
    if (isDisableWhenDead) {
        SetHighlightActive(materialController->Materials(), true);
    }
}

} // namespace Orvane::Battle
