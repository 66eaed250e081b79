#pragma once

#include <cstddef>
#include <variant>

#include "platform/animation/tween.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/properties.h"
#include "platform/scene/component.h"

namespace Orvane::Render {
class Material;
}

namespace Orvane::Battle {

// Writes its values into the material of a canvas image every frame, after the animations of the frame have moved
// them. It writes into the material the image was given, which is not copied: images that share it share the values.
// An image drawn with the default material is left alone.
class GUIMaterialWriter : public Component {
public:
    // The image on the same object when none is set.
    Handle<Canvas::Image> targetImage;

protected:
    // One shader property of a writer and the field that it takes its value from. A pair of numbers (a tiling, an
    // offset) goes to the shader as (x, y, 0, 0).
    template <class Writer>
    struct Property {
        Render::PropertyId Id;
        std::variant<float Writer::*, Vector2 Writer::*, Color Writer::*> Field;
    };

    template <class Writer, std::size_t Count>
    static void WriteProperties(Render::Material& material, const Writer& writer,
                                const Property<Writer> (&properties)[Count]) {
        for (const Property<Writer>& property : properties) {
            std::visit([&](auto field) { WriteValue(material, property.Id, writer.*field); }, property.Field);
        }
    }

    virtual void Write(Render::Material& material) const = 0;
    void WriteNow();
    void OnEnabled() override;
    void OnLateFrame() override { WriteNow(); }

private:
    static void WriteValue(Render::Material& material, const Render::PropertyId& id, float value);
    static void WriteValue(Render::Material& material, const Render::PropertyId& id, const Vector2& value);
    static void WriteValue(Render::Material& material, const Render::PropertyId& id, const Color& value);
};

class GUI_IconHighlightMaterialController final : public GUIMaterialWriter {
public:
    float colorIntensity = 1;
    float highlightIntensity = 1;
    float frequency = 1;
    float width = 3;
    float offsetSpeed = 1;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, colorIntensity, highlightIntensity, frequency, width, offsetSpeed)
};

class GUI_IconHighlight_RarityUpgradePropertiesOverride final : public GUIMaterialWriter {
public:
    float colorIntensity = 5;
    float highlightIntensity = 50;
    float lineFrequency = 0.5f;
    float lineWidth = 20;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, colorIntensity, highlightIntensity, lineFrequency, lineWidth)
};

// Also writes at once when it is switched on.
class GUI_LootboxBackgroundMaterialController final : public GUIMaterialWriter {
public:
    float centralDepth = 1;
    float glowBrightness = 1;
    float stripeWidthScale = 0.5f;
    float stripeSoftness = 0.05f;
    float stripeBrightness = 1;
    float ringWidthScale = 0.05f;
    float ringSpacing = 0.1f;
    float ringSpeed = 0.5f;
    Vector2 tiling1{0, 0};
    Vector2 tiling2{0, 0};
    Vector2 offset1{0, 0};
    Vector2 offset2{0, 0};

private:
    void OnEnabled() override;
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, centralDepth, glowBrightness, stripeWidthScale, stripeSoftness, stripeBrightness,
                  ringWidthScale, ringSpacing, ringSpeed, tiling1, tiling2, offset1, offset2)
};

class GUI_PolarDistortionPropertiesOverride final : public GUIMaterialWriter {
public:
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    float distortion = 2;
    float centralShift = 0;
    float highlight = 1;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, tiling, offset, distortion, centralShift, highlight)
};

class GUI_PolarProceduralPropertiesOverride final : public GUIMaterialWriter {
public:
    float colorAmplification = 1;
    Vector2 colorBrightness{1, 1};
    float noiseStrength = 1;
    float noiseSoftness = 0.5f;
    float roundness = 0.3f;
    float indent = 0.2f;
    float asymmetry = 0;
    float twirl = 0;
    float irregularity = 0;
    float irregularityScale = 1;
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, colorAmplification, colorBrightness, noiseStrength, noiseSoftness, roundness, indent,
                  asymmetry, twirl, irregularity, irregularityScale, tiling, offset)
};

class GUI_PolarProceduralTextureHalfGradientPropertiesOverride final : public GUIMaterialWriter {
public:
    Color gradientColor = Colors::White;
    float mapHardness = 2;
    Vector2 colorBrightness{1, 1};
    float polarBrightness = 20;
    float polarHardness = 2.5f;
    Vector2 tiling{1, 1};
    Vector2 offsetSpeed{0, 0};
    float twirl = 1;
    // Kept for the artists; the shader takes them from elsewhere.
    float irregularity = 2;
    float irregularityScale = 0.5f;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, gradientColor, mapHardness, colorBrightness, polarBrightness, polarHardness, tiling,
                  offsetSpeed, twirl, irregularity, irregularityScale)
};

class GUI_ProceduralTextureHalfGradientPropertiesOverride final : public GUIMaterialWriter {
public:
    Color gradientColor = Colors::White;
    Vector2 colorBrightness{1, 1};
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    float distortion = 0.01f;
    Vector2 distortionTiling{1, 1};
    Vector2 distortionOffset{0, 0};
    float polarBrightness = 15;
    float polarHardness = 3.5f;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, gradientColor, colorBrightness, tiling, offset, distortion, distortionTiling,
                  distortionOffset, polarBrightness, polarHardness)
};

class GUI_RingPropertiesOverride final : public GUIMaterialWriter {
public:
    float brightness = 1;
    float outerHardness = 15;
    float innerHardness = 10;
    float thickness = 1;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, brightness, outerHardness, innerHardness, thickness)
};

class GUI_RoundHolePropertiesOverride final : public GUIMaterialWriter {
public:
    float radius = 0;
    float smoothness = 0.005f;

private:
    void Write(Render::Material& material) const override;
    ORVANE_FIELDS(targetImage, radius, smoothness)
};

enum class GradientType : std::uint8_t { Horizontal = 0, Vertical = 1 };
ORVANE_ENUM(GradientType, Horizontal, Vertical)

// Colours the vertices of the graphics on its object from one colour to another across a rectangle, on top of the
// graphic's own colour.
class GraphicGradient final : public Canvas::MeshModifier {
public:
    void Modify(Canvas::CanvasMesh& mesh) override;

    Handle<Canvas::RectTransform> self;
    GradientType type = GradientType::Horizontal;
    bool invert = false;
    Color startColor = Colors::White;
    Color endColor = Colors::White;

private:
    ORVANE_FIELDS(self, type, invert, startColor, endColor)
};

} // namespace Orvane::Battle

namespace Orvane::Battle {

// Sweeps the two highlight offsets of an image's material, over and over with a pause between: a shine running across
// a button or an icon. An image without a material of its own has nothing to sweep, and the component stays off.
class GUI_HighlightControllerVFX final : public Component {
public:
    static const Render::PropertyId Offset1Property;
    static const Render::PropertyId Offset2Property;

    float offset1start = 0;
    float offset1end = 1;
    float offset1duration = 1;
    float offset2start = 0;
    float offset2end = 1;
    float offset2duration = 1;

private:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void SetOffset1(float value);
    void SetOffset2(float value);

    Ref<Render::Material> imageMaterial;
    Animation::Tween sequence;

    ORVANE_FIELDS(offset1start, offset1end, offset1duration, offset2start, offset2end, offset2duration)
};

} // namespace Orvane::Battle
