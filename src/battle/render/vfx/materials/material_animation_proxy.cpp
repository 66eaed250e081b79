/*
 * Copies animated values from component fields into a material's shader properties. Refresh runs
 * on each frame and after fields are written, and starts with Initialize, which looks up the
 * material and keeps it. Until a material is found, a refresh writes nothing.
 */
#include "battle/render/vfx/materials/material_animation_proxy.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId Color1Id("_Color1");
const Render::PropertyId Color2Id("_Color2");
const Render::PropertyId TexTransform1Id("_TexTransform1");
const Render::PropertyId TexTransform2Id("_TexTransform2");
const Render::PropertyId TexTransform3Id("_TexTransform3");
const Render::PropertyId TexTransform4Id("_TexTransform4");
const Render::PropertyId PowerId("_Power");
const Render::PropertyId AlphaPowerId("_AlphaPower");
const Render::PropertyId MultId("_Mult");
const Render::PropertyId AlphaId("_Alpha");

} // namespace

bool MaterialAnimationProxy::Initialize() {
    // The lookup repeats on each call until it succeeds, so a renderer added later is still picked
    // up. Once held, the material is not fetched again.
    if (!material) {
        if (const Handle<Render::Renderer> renderer = GetComponent<Render::Renderer>()) {
            material = renderer->OwnMaterial();
        }
    }
    return static_cast<bool>(material);
}

void MaterialAnimationProxy::Refresh() {
    if (!Initialize()) {
        return;
    }
    material->SetColor(Color1Id, Color1);
    material->SetColor(Color2Id, Color2);
    material->SetVector(TexTransform1Id, TransformTex1);
    material->SetVector(TexTransform2Id, TransformTex2);
    material->SetVector(TexTransform3Id, TransformTex3);
    material->SetVector(TexTransform4Id, TransformTex4);
    material->SetFloat(PowerId, Power);
    material->SetFloat(AlphaPowerId, AlphaPower);
    material->SetFloat(MultId, Mult);
    // With ParentAlpha 0.5 and Alpha 0.8 the shader receives 0.4.
    material->SetFloat(AlphaId, ParentAlpha * Alpha);
}

} // namespace Orvane::Battle
