#pragma once

#include <vector>

#include "battle/render/vfx/vfx_element.h"
#include "core/container/object_component.h"
#include "platform/base/math/curve.h"
#include "platform/render/declarations.h"

namespace Orvane::Battle {

class MainCamera;

// Writes the look of a fog volume into its mesh's material, once.
class FogMaterialPropertyOverride final : public Component {
    void OnFirstFrame() override;

    Handle<SceneObject> visualObject;
    Color Color1;
    Color Color2;
    float EdgeSharpness = 0;
    float EdgeLevel = 0;
    float VertexAlphaMultiplicator = 0;
    float EdgeMaskMin = 0;
    float EdgeMaskMax = 0;
    Vector4 FirstLayerVelocity{};
    float FirstLayerScale = 0;
    Vector4 SecondLayerVelocity{};
    float SecondLayerScale = 0;

    ORVANE_FIELDS(visualObject, Color1, Color2, EdgeSharpness, EdgeLevel, VertexAlphaMultiplicator, EdgeMaskMin,
                  EdgeMaskMax, FirstLayerVelocity, FirstLayerScale, SecondLayerVelocity, SecondLayerScale)
};

// Gives its renderer a material of its own made from the template, with the look of flowing lava.
class MagmaMaterialPropertiesOverride final : public Component {
    void OnFirstFrame() override;

    Ref<Render::Material> materialTemplate;
    Color color1{1, 0, 0, 1};
    Color color2{0, 0, 1, 1};
    Vector2 mainTiling{1, 1};
    Vector2 mainSpeed{0.5f, 0.5f};
    float alpha = 1;
    Vector2 lavaTiling{2, 2};
    Vector2 lavaSpeed{1, 1};
    float lavaDistortion = 0.1f;
    Vector2 noiseTiling{3, 3};
    float noiseDistortion = 0.99f;
    float spotBrightness = 0.1f;
    Vector2 spotScale{5, 5};
    Vector2 spotOffset{0, 0};
    // Made here, and so owned here.
    Ref<Render::Material> material;

    ORVANE_FIELDS(materialTemplate, color1, color2, mainTiling, mainSpeed, alpha, lavaTiling, lavaSpeed, lavaDistortion,
                  noiseTiling, noiseDistortion, spotBrightness, spotScale, spotOffset)
};

// A swaying shell: where the interaction stands and how it swings.
class ClamSineAnimatedParameterOverride final : public Component {
    void OnFirstFrame() override;

    Handle<Transform> interactionPosition;
    float baseAngle = 0;
    float sineAngle = 0;
    float speed = 1;
    float distance = 1;

    ORVANE_FIELDS(interactionPosition, baseAngle, sineAngle, speed, distance)
};

// Tells its material where something stands.
class SendObjectPosition final : public Component {
    void OnFirstFrame() override;

    Handle<Transform> interactionPosition;
    ORVANE_FIELDS(interactionPosition)
};

// Tells a particle renderer's shader where the system stands, when it comes on.
class VFXParticleSystemCenter final : public Component {
    void OnEnabled() override;

    std::string shaderPropertyName = "_SystemCenter";
    ORVANE_FIELDS(shaderPropertyName)
};

// A bolt from the element to what it follows, wavering along its length while the main phase plays.
class LightningBoltVFX final : public VFXElement {
public:
    void Init() override;
    void PlayCurrentPhase(float duration, int numberOfTimes) override;

    // Rebuilds the line for the share t of the bolt's time.
    void Rebuild();
    int PointCount() const;

private:
    void OnFrame() override;

    int segmentsDensity = 6;
    Curve widthCurve = Curve::Constant(1);
    Vector3 offset{};
    float noTargetOffsetMultiplier = 1;
    float noiseScale = 1;
    float noiseSpeed = 1;
    float noiseWidthIntensity = 0.2f;
    float noiseLengthIntensity = 0.1f;

    Handle<Render::LineRenderer> lineRenderer;
    float baseWidth = 0;
    Handle<Transform> origin;
    float randomSeed = 0;
    float t = 2;
    float duration = 0;
    Vector3 startPosition{};
    Vector3 targetPosition{};

    ORVANE_FIELDS(segmentsDensity, widthCurve, offset, noTargetOffsetMultiplier, noiseScale, noiseSpeed,
                  noiseWidthIntensity, noiseLengthIntensity)
};

// Faces the way the main camera looks.
class LookAtUp final : public ObjectComponent {
    void Init() override;
    void OnLateFrame() override;

    Need<MainCamera> mainCamera;
    Handle<Transform> cameraTransform;

    ORVANE_FIELDS(mainCamera)
};

// An element with nothing of its own, which groups others under one object.
class VFXElementParentComponent final : public VFXElement {};

// Renderers that fill an obstacle.
class FillObstacle final : public Component {
public:
    std::vector<Handle<Render::Renderer>> Renderers;

private:
    ORVANE_FIELDS(Renderers)
};

} // namespace Orvane::Battle
