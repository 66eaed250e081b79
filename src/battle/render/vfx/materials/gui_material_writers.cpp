/*
 * Copies component fields into shader properties of canvas image materials, blends vertex colours
 * for gradients, and runs an endless tween over two highlight offsets. Each writer's Write holds a
 * table that pairs shader properties with member pointers; WriteProperties walks it and picks the
 * WriteValue overload by the field's type. The highlight controller works apart from the writers:
 * it takes the material once and its tween callbacks write to it directly. The gradient touches no
 * material, only the mesh.
 */
#include "battle/render/vfx/materials/gui_material_writers.h"

#include "platform/base/math/scalar.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

// The way an 8-bit vertex colour holds it.
float ToByte(float channel) {
    // Clamping first keeps the result within 0 to 1: 1.4 becomes 1, while 0.25 gives 63.75, rounds
    // to 64 and comes back as about 0.251.
    return static_cast<float>(RoundToInt<int>(Clamp01(channel) * 255)) / 255;
}

} // namespace

void GUIMaterialWriter::OnEnabled() {
    // An image already set is kept. The lookup may find none, which WriteNow allows for.
    if (!targetImage) {
        targetImage = GetComponent<Canvas::Image>();
    }
}

void GUIMaterialWriter::WriteValue(Render::Material& material, const Render::PropertyId& id, float value) {
    material.SetFloat(id, value);
}

void GUIMaterialWriter::WriteValue(Render::Material& material, const Render::PropertyId& id, const Vector2& value) {
    material.SetVector(id, {value.x, value.y, 0, 0});
}

void GUIMaterialWriter::WriteValue(Render::Material& material, const Render::PropertyId& id, const Color& value) {
    material.SetColor(id, value);
}

void GUIMaterialWriter::WriteNow() {
    if (!targetImage) {
        return;
    }
    if (const Ref<Render::Material>& material = targetImage->GetMaterial()) {
        Write(*material);
    }
}

void GUI_LootboxBackgroundMaterialController::OnEnabled() {
    // The base call must come first: it looks up the image, and without one WriteNow returns
    // without writing.
    GUIMaterialWriter::OnEnabled();
    WriteNow();
}

void GUI_IconHighlightMaterialController::Write(Render::Material& material) const {
    using Self = GUI_IconHighlightMaterialController;
    // Built once, on the first call, and shared by all instances: it holds member pointers, not
    // values, so each call still reads the current fields of its own writer. A new field reaches
    // the shader only when it gets a row here.
    static const Property<Self> properties[] = {
        {"_ColorIntensity", &Self::colorIntensity},
        {"_Highlight", &Self::highlightIntensity},
        {"_Frequency", &Self::frequency},
        {"_Width", &Self::width},
        {"_Offset", &Self::offsetSpeed},
    };
    WriteProperties(material, *this, properties);
}

void GUI_IconHighlight_RarityUpgradePropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_IconHighlight_RarityUpgradePropertiesOverride;
    // There is no row for _Offset, so whatever the material holds there stays.
    static const Property<Self> properties[] = {
        {"_ColorIntensity", &Self::colorIntensity},
        {"_Highlight", &Self::highlightIntensity},
        {"_Frequency", &Self::lineFrequency},
        {"_Width", &Self::lineWidth},
    };
    WriteProperties(material, *this, properties);
}

void GUI_LootboxBackgroundMaterialController::Write(Render::Material& material) const {
    using Self = GUI_LootboxBackgroundMaterialController;
    // The first tiling and offset go to the names without a number, the second to those ending in
    // 2.
    static const Property<Self> properties[] = {
        {"_CentralDepth", &Self::centralDepth},
        {"_GlowBrightness", &Self::glowBrightness},
        {"_StripeWidthScale", &Self::stripeWidthScale},
        {"_StripeSoftness", &Self::stripeSoftness},
        {"_StripeBrightness", &Self::stripeBrightness},
        {"_RingWidthScale", &Self::ringWidthScale},
        {"_RingSpacing", &Self::ringSpacing},
        {"_RingSpeed", &Self::ringSpeed},
        {"_Tiling", &Self::tiling1},
        {"_Tiling2", &Self::tiling2},
        {"_Offset", &Self::offset1},
        {"_Offset2", &Self::offset2},
    };
    WriteProperties(material, *this, properties);
}

void GUI_PolarDistortionPropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_PolarDistortionPropertiesOverride;
    static const Property<Self> properties[] = {
        {"_Tiling", &Self::tiling},         {"_Offset", &Self::offset},
        {"_Distortion", &Self::distortion}, {"_CentralShift", &Self::centralShift},
        {"_Highlight", &Self::highlight},
    };
    WriteProperties(material, *this, properties);
}

void GUI_PolarProceduralPropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_PolarProceduralPropertiesOverride;
    // colorBrightness is a pair, so _CBr receives (x, y, 0, 0), by default (1, 1, 0, 0).
    static const Property<Self> properties[] = {
        {"_CAmp", &Self::colorAmplification}, {"_CBr", &Self::colorBrightness}, {"_NStr", &Self::noiseStrength},
        {"_NSoftness", &Self::noiseSoftness}, {"_Roundness", &Self::roundness}, {"_Indent", &Self::indent},
        {"_Asymmetry", &Self::asymmetry},     {"_Twirl", &Self::twirl},         {"_Irregularity", &Self::irregularity},
        {"_Scale", &Self::irregularityScale}, {"_Tiling", &Self::tiling},       {"_Offset", &Self::offset},
    };
    WriteProperties(material, *this, properties);
}

void GUI_PolarProceduralTextureHalfGradientPropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_PolarProceduralTextureHalfGradientPropertiesOverride;
    static const Property<Self> properties[] = {
        {"_Color", &Self::gradientColor},         {"_MapHardness", &Self::mapHardness},
        {"_CBr", &Self::colorBrightness},         {"_PolarBrightness", &Self::polarBrightness},
        {"_PolarHardness", &Self::polarHardness}, {"_Tiling", &Self::tiling},
        {"_Offset", &Self::offsetSpeed},          {"_Twirl", &Self::twirl},
    };
    WriteProperties(material, *this, properties);
}

void GUI_ProceduralTextureHalfGradientPropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_ProceduralTextureHalfGradientPropertiesOverride;
    // The distortion has a tiling and offset of its own, under the _d names, separate from the
    // main pair.
    static const Property<Self> properties[] = {
        {"_Color", &Self::gradientColor},
        {"_CBr", &Self::colorBrightness},
        {"_Tiling", &Self::tiling},
        {"_Offset", &Self::offset},
        {"_Distortion", &Self::distortion},
        {"_dTiling", &Self::distortionTiling},
        {"_dOffset", &Self::distortionOffset},
        {"_PolarBrightness", &Self::polarBrightness},
        {"_PolarHardness", &Self::polarHardness},
    };
    WriteProperties(material, *this, properties);
}

void GUI_RingPropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_RingPropertiesOverride;
    static const Property<Self> properties[] = {
        {"_Brightness", &Self::brightness},
        {"_OuterHardness", &Self::outerHardness},
        {"_InnerHardness", &Self::innerHardness},
        {"_Thickness", &Self::thickness},
    };
    WriteProperties(material, *this, properties);
}

void GUI_RoundHolePropertiesOverride::Write(Render::Material& material) const {
    using Self = GUI_RoundHolePropertiesOverride;
    static const Property<Self> properties[] = {
        {"_Radius", &Self::radius},
        {"_Smoothness", &Self::smoothness},
    };
    WriteProperties(material, *this, properties);
}

void GraphicGradient::Modify(Canvas::CanvasMesh& mesh) {
    const Handle<Canvas::Graphic> graphic = GetComponent<Canvas::Graphic>();
    // Read here because the loop overwrites each vertex colour; without the tint the graphic's own
    // colour and alpha would be lost.
    const Color tint = graphic ? graphic->GetColor() : Colors::White;
    const Rect rect = self ? self->LocalRect() : GetRect().LocalRect();
    for (Canvas::Vertex& vertex : mesh.Vertices()) {
        // With X = -50 and Width = 200, a vertex at x = 0 gets 50 / 200 = 0.25. A rectangle
        // without extent gives 0, which avoids dividing by zero.
        float share = 0;
        if (type == GradientType::Horizontal) {
            share = rect.Width > 0 ? (vertex.Position.x - rect.X) / rect.Width : 0;
        } else {
            share = rect.Height > 0 ? (vertex.Position.y - rect.Y) / rect.Height : 0;
        }
        // Vertices outside the rectangle take the colour of the nearer end. Clamping before
        // inverting keeps the share in range: 0.25 turns into 0.75.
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
    // Taken once: a material that the image is given later is not picked up.
    imageMaterial = image ? image->GetMaterial() : nullptr;
    if (!imageMaterial) {
        SetEnabled(false);
    }
}

void GUI_HighlightControllerVFX::OnEnabled() {
    // Switching the component on again does not bring a material, so this is checked here too; the
    // two setters rely on it and do not check themselves.
    if (!imageMaterial) {
        return;
    }
    // The sequence repeats forever, so an earlier one is stopped before it is replaced; otherwise
    // two could write the same offsets.
    sequence.Stop();
    using Animation::Tween;
    // The closing wait is the mean of the two durations: 1 and 1 give 1, 1 and 3 give 2.
    sequence = Tween::Delay(1)
                   .Then(Tween::Value(offset1start, offset1end, offset1duration,
                                      {this, &GUI_HighlightControllerVFX::SetOffset1}))
                   .With(Tween::Value(offset2start, offset2end, offset2duration,
                                      {this, &GUI_HighlightControllerVFX::SetOffset2}))
                   .Wait((offset1duration + offset2duration) / 2)
                   .Cycles(Tween::Forever);
}

void GUI_HighlightControllerVFX::OnDisabled() {
    // The sequence has no end of its own, and its callbacks point to this component.
    sequence.Stop();
}

void GUI_HighlightControllerVFX::SetOffset1(float value) {
    imageMaterial->SetFloat(Offset1Property, value);
}

void GUI_HighlightControllerVFX::SetOffset2(float value) {
    imageMaterial->SetFloat(Offset2Property, value);
}

} // namespace Orvane::Battle
