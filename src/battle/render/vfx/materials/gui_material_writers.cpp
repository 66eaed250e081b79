#include "battle/render/vfx/materials/gui_material_writers.h"

#include "platform/base/math/scalar.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

Vector4 Pair(const Vector2& value) {
    return {value.x, value.y, 0, 0};
}

// The way an 8-bit vertex colour holds it.
float ToByte(float channel) {
    return static_cast<float>(RoundToInt<int>(Clamp01(channel) * 255)) / 255;
}

} // namespace

void GUIMaterialWriter::OnEnabled() {
    if (!targetImage) {
        targetImage = GetComponent<Canvas::Image>();
    }
}

void GUIMaterialWriter::WriteNow() {
    if (!targetImage) {
        return;
    }
    if (const Ref<Render::Material>& material = targetImage->GetMaterial()) {
        Write(*material);
    }
}

void GUI_IconHighlightMaterialController::Write(Render::Material& material) const {
    material.SetFloat("_ColorIntensity", colorIntensity);
    material.SetFloat("_Highlight", highlightIntensity);
    material.SetFloat("_Frequency", frequency);
    material.SetFloat("_Width", width);
    material.SetFloat("_Offset", offsetSpeed);
}

void GUI_IconHighlight_RarityUpgradePropertiesOverride::Write(Render::Material& material) const {
    material.SetFloat("_ColorIntensity", colorIntensity);
    material.SetFloat("_Highlight", highlightIntensity);
    material.SetFloat("_Frequency", lineFrequency);
    material.SetFloat("_Width", lineWidth);
}

void GUI_LootboxBackgroundMaterialController::OnEnabled() {
    GUIMaterialWriter::OnEnabled();
    WriteNow();
}

void GUI_LootboxBackgroundMaterialController::Write(Render::Material& material) const {
    material.SetFloat("_CentralDepth", centralDepth);
    material.SetFloat("_GlowBrightness", glowBrightness);
    material.SetFloat("_StripeWidthScale", stripeWidthScale);
    material.SetFloat("_StripeSoftness", stripeSoftness);
    material.SetFloat("_StripeBrightness", stripeBrightness);
    material.SetFloat("_RingWidthScale", ringWidthScale);
    material.SetFloat("_RingSpacing", ringSpacing);
    material.SetFloat("_RingSpeed", ringSpeed);
    material.SetVector("_Tiling", Pair(tiling1));
    material.SetVector("_Tiling2", Pair(tiling2));
    material.SetVector("_Offset", Pair(offset1));
    material.SetVector("_Offset2", Pair(offset2));
}

void GUI_PolarDistortionPropertiesOverride::Write(Render::Material& material) const {
    material.SetVector("_Tiling", Pair(tiling));
    material.SetVector("_Offset", Pair(offset));
    material.SetFloat("_Distortion", distortion);
    material.SetFloat("_CentralShift", centralShift);
    material.SetFloat("_Highlight", highlight);
}

void GUI_PolarProceduralPropertiesOverride::Write(Render::Material& material) const {
    material.SetFloat("_CAmp", colorAmplification);
    material.SetVector("_CBr", Pair(colorBrightness));
    material.SetFloat("_NStr", noiseStrength);
    material.SetFloat("_NSoftness", noiseSoftness);
    material.SetFloat("_Roundness", roundness);
    material.SetFloat("_Indent", indent);
    material.SetFloat("_Asymmetry", asymmetry);
    material.SetFloat("_Twirl", twirl);
    material.SetFloat("_Irregularity", irregularity);
    material.SetFloat("_Scale", irregularityScale);
    material.SetVector("_Tiling", Pair(tiling));
    material.SetVector("_Offset", Pair(offset));
}

void GUI_PolarProceduralTextureHalfGradientPropertiesOverride::Write(Render::Material& material) const {
    material.SetColor("_Color", gradientColor);
    material.SetFloat("_MapHardness", mapHardness);
    material.SetVector("_CBr", Pair(colorBrightness));
    material.SetFloat("_PolarBrightness", polarBrightness);
    material.SetFloat("_PolarHardness", polarHardness);
    material.SetVector("_Tiling", Pair(tiling));
    material.SetVector("_Offset", Pair(offsetSpeed));
    material.SetFloat("_Twirl", twirl);
}

void GUI_ProceduralTextureHalfGradientPropertiesOverride::Write(Render::Material& material) const {
    material.SetColor("_Color", gradientColor);
    material.SetVector("_CBr", Pair(colorBrightness));
    material.SetVector("_Tiling", Pair(tiling));
    material.SetVector("_Offset", Pair(offset));
    material.SetFloat("_Distortion", distortion);
    material.SetVector("_dTiling", Pair(distortionTiling));
    material.SetVector("_dOffset", Pair(distortionOffset));
    material.SetFloat("_PolarBrightness", polarBrightness);
    material.SetFloat("_PolarHardness", polarHardness);
}

void GUI_RingPropertiesOverride::Write(Render::Material& material) const {
    material.SetFloat("_Brightness", brightness);
    material.SetFloat("_OuterHardness", outerHardness);
    material.SetFloat("_InnerHardness", innerHardness);
    material.SetFloat("_Thickness", thickness);
}

void GUI_RoundHolePropertiesOverride::Write(Render::Material& material) const {
    material.SetFloat("_Radius", radius);
    material.SetFloat("_Smoothness", smoothness);
}

void GraphicGradient::Modify(Canvas::CanvasMesh& mesh) {
    const Handle<Canvas::Graphic> graphic = GetComponent<Canvas::Graphic>();
    const Color tint = graphic ? graphic->GetColor() : Colors::White;
    const Rect rect = self ? self->LocalRect() : GetRect().LocalRect();
    for (Canvas::Vertex& vertex : mesh.Vertices()) {
        float share = 0;
        if (type == GradientType::Horizontal) {
            share = rect.Width > 0 ? (vertex.Position.x - rect.X) / rect.Width : 0;
        } else {
            share = rect.Height > 0 ? (vertex.Position.y - rect.Y) / rect.Height : 0;
        }
        share = Clamp01(share);
        if (invert) {
            share = 1 - share;
        }
        const Color blend = Lerp(startColor, endColor, share);
        vertex.Color = {ToByte(blend.r * tint.r), ToByte(blend.g * tint.g), ToByte(blend.b * tint.b),
                        ToByte(blend.a * tint.a)};
    }
}

} // namespace Orvane::Battle

namespace Orvane::Battle {

const Render::PropertyId GUI_HighlightControllerVFX::Offset1Property("_Offset1");
const Render::PropertyId GUI_HighlightControllerVFX::Offset2Property("_Offset2");

void GUI_HighlightControllerVFX::OnInstantiated() {
    const Handle<Canvas::Image> image = GetComponent<Canvas::Image>();
    imageMaterial = image ? image->GetMaterial() : nullptr;
    if (!imageMaterial) {
        SetEnabled(false);
    }
}

void GUI_HighlightControllerVFX::OnEnabled() {
    if (!imageMaterial) {
        return;
    }
    sequence.Stop();
    using Animation::Tween;
    sequence = Tween::Delay(1)
                   .Then(Tween::Value(offset1start, offset1end, offset1duration,
                                      {this, &GUI_HighlightControllerVFX::SetOffset1}))
                   .With(Tween::Value(offset2start, offset2end, offset2duration,
                                      {this, &GUI_HighlightControllerVFX::SetOffset2}))
                   .Wait((offset1duration + offset2duration) / 2)
                   .Cycles(Tween::Forever);
}

void GUI_HighlightControllerVFX::OnDisabled() {
    sequence.Stop();
}

void GUI_HighlightControllerVFX::SetOffset1(float value) {
    imageMaterial->SetFloat(Offset1Property, value);
}

void GUI_HighlightControllerVFX::SetOffset2(float value) {
    imageMaterial->SetFloat(Offset2Property, value);
}

} // namespace Orvane::Battle
