/*
 * Feeds component fields into shader properties, and drives a wavering bolt and a transform that
 * follows the camera's view. The material components write once, on the first frame or on
 * enabling, and give up when their renderer or material is missing. The bolt needs its calls in
 * order: PlayCurrentPhase fixes both ends and resets t, then OnFrame advances t and has Rebuild
 * write new line points until t passes 1.
 */
#include "battle/render/vfx/materials/material_property_overrides.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

#include "battle/render/hud/camera/main_camera.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// Shader vector properties have four components, so the unused last two are filled with zero.
Vector4 Pair(const Vector2& value) {
    return {value.x, value.y, 0, 0};
}

Vector4 Point(const Vector3& value) {
    return {value.x, value.y, value.z, 0};
}

// Logs the failure itself and returns an empty reference, so callers only need to test the result
// and stop.
Ref<Render::Material> OwnMeshMaterial(const Component& component, std::string_view user) {
    const Handle<Render::MeshRenderer> renderer = component.GetComponent<Render::MeshRenderer>();
    if (!renderer) {
        Log::Error("{0}: no MeshRenderer was found on {1}", user, component.Owner().Name());
        return {};
    }
    Ref<Render::Material> material = renderer->OwnMaterial();
    if (!material) {
        Log::Error("Failed to instantiate material.");
    }
    return material;
}

} // namespace

void FogMaterialPropertyOverride::OnFirstFrame() {
    const Handle<Render::MeshRenderer> renderer =
        visualObject ? visualObject->GetComponent<Render::MeshRenderer>() : Handle<Render::MeshRenderer>();
    if (!renderer) {
        return;
    }
    const Ref<Render::Material> material = renderer->OwnMaterial();
    if (!material) {
        return;
    }
    material->SetColor("_Color1", Color1);
    material->SetColor("_Color2", Color2);
    material->SetFloat("_EdgeSharpness", EdgeSharpness);
    material->SetFloat("_EdgeLevel", EdgeLevel);
    material->SetFloat("_VertexAlphaMultiplicator", VertexAlphaMultiplicator);
    material->SetFloat("_EdgeMaskMin", EdgeMaskMin);
    material->SetFloat("_EdgeMaskMax", EdgeMaskMax);
    material->SetVector("_FirstLayerVelocity", FirstLayerVelocity);
    material->SetFloat("_Scale1", FirstLayerScale);
    material->SetVector("_SecondLayerVelocity", SecondLayerVelocity);
    material->SetFloat("_Scale2", SecondLayerScale);
}

void MagmaMaterialPropertiesOverride::OnFirstFrame() {
    const Handle<Render::Renderer> renderer = GetComponent<Render::Renderer>();
    if (!renderer) {
        Log::Error("MagmaMaterialPropertiesOverride: no Renderer was found on {0}", Owner().Name());
        return;
    }
    // An assigned template wins over the renderer's shared material, which serves as the fallback.
    const Ref<Render::Material> source = materialTemplate ? materialTemplate : renderer->SharedMaterial();
    if (!source) {
        Log::Error("No material found in Renderer or assigned to materialTemplate!");
        return;
    }
    // The values go into a copy, since writing to the source would change the look of whatever
    // else uses it.
    material = MakeRef<Render::Material>(*source);
    material->SetColor("_Color1", color1);
    material->SetColor("_Color2", color2);
    material->SetVector("_MainTiling", Pair(mainTiling));
    material->SetVector("_MainSpeed", Pair(mainSpeed));
    material->SetFloat("_Alpha", alpha);
    material->SetVector("_LavaTiling", Pair(lavaTiling));
    material->SetVector("_LavaSpeed", Pair(lavaSpeed));
    material->SetFloat("_LavaDistortion", lavaDistortion);
    material->SetVector("_NoiseTiling", Pair(noiseTiling));
    material->SetFloat("_NoiseDistortion", noiseDistortion);
    material->SetFloat("_SpotBrightness", spotBrightness);
    material->SetVector("_SpotScale", Pair(spotScale));
    material->SetVector("_SpotOffset", Pair(spotOffset));
    renderer->SetMaterial(material);
}

void ClamSineAnimatedParameterOverride::OnFirstFrame() {
    const Ref<Render::Material> material = OwnMeshMaterial(*this, "ClamSineAnimatedParameterOverride");
    if (!material) {
        return;
    }
    // The position is sampled once, here; later movement of the target does not reach the shader.
    if (interactionPosition) {
        material->SetVector("_ObjectPos", Point(interactionPosition->Position()));
    }
    material->SetFloat("_BaseAngle", baseAngle);
    material->SetFloat("_SineAngle", sineAngle);
    material->SetFloat("_Speed", speed);
    material->SetFloat("_Distance", distance);
}

void SendObjectPosition::OnFirstFrame() {
    const Ref<Render::Material> material = OwnMeshMaterial(*this, "SendObjectPosition");
    if (material && interactionPosition) {
        material->SetVector("_ObjectPos", Point(interactionPosition->Position()));
    }
}

void VFXParticleSystemCenter::OnEnabled() {
    if (const Handle<Render::Renderer> renderer = GetComponent<Render::Renderer>()) {
        // Written to the renderer's properties rather than to a material. The position is the one
        // held at enabling, so a system that moves afterwards keeps the old centre until it is
        // enabled again.
        renderer->Properties().SetVector(shaderPropertyName, Point(GetTransform().Position()));
    }
}

void LightningBoltVFX::Init() {
    VFXElement::Init();
    lineRenderer = GetComponent<Render::LineRenderer>();
    // Kept apart because Rebuild overwrites the line's width. Scaling the current width instead
    // would compound the curve from frame to frame.
    baseWidth = lineRenderer ? lineRenderer->Width : 0;
    origin = &GetTransform();
    // Shifts where this bolt samples the noise, so that bolts played at the same time waver
    // differently.
    randomSeed = Random::Shared().NextFloat(0, 1000);
}

void LightningBoltVFX::PlayCurrentPhase(float phaseDuration, int /*numberOfTimes*/) {
    if (effectPhase != VFXEffectPhase::Main) {
        return;
    }
    // The code below dereferences origin, which Init sets.
    if (!inited) {
        Init();
    }
    // A zero or negative duration becomes half a second, which also keeps the division in OnFrame
    // valid.
    duration = phaseDuration > 0 ? phaseDuration : 0.5f;
    startPosition = GetTransform().Position();
    targetPosition = parentToTransform ? parentToTransform->Position()
                                       : origin->Position() + origin->Forward() * noTargetOffsetMultiplier;
    const Vector3 span = targetPosition - startPosition;
    // Compares squared lengths, so the limit is a distance of about 0.00001. A bolt that short has
    // no usable direction, and its end is moved one unit forward instead.
    if (glm::dot(span, span) < 9.9999994e-11f) {
        Log::Error("Target position is the same as the start position");
        targetPosition = startPosition + origin->Forward();
    }
    // Added after the length check and to both ends, so the offset moves the bolt without changing
    // its length or direction.
    startPosition += offset;
    targetPosition += offset;
    // Starts the animation. The initial t of 2 keeps OnFrame idle until the first play.
    t = 0;
}

void LightningBoltVFX::OnFrame() {
    // The test comes before the step, so the last rebuild can see t above 1: a duration of 0.5
    // with frames of 0.3 gives 0.6, then 1.2, then stops.
    if (duration > 0 && t <= 1) {
        t += Clock::DeltaTime() / duration;
        Rebuild();
    }
}

int LightningBoltVFX::PointCount() const {
    const float length = glm::distance(startPosition, targetPosition);
    // A length of 2.5 at density 6 gives 15 segments and so 16 points. A zero length gives a
    // single point.
    return CeilToInt<int>(length * static_cast<float>(segmentsDensity)) + 1;
}

void LightningBoltVFX::Rebuild() {
    if (!lineRenderer) {
        return;
    }
    lineRenderer->Width = baseWidth * widthCurve.Evaluate(t);
    const Vector3 span = targetPosition - startPosition;
    const float length = glm::length(span);
    // A zero direction avoids dividing by almost nothing, and cancels both displacements below.
    const Vector3 along = length <= 1e-5f ? Vector3{} : span / length;
    // Horizontal and not normalised, so the sideways waver shrinks as the bolt steepens and
    // vanishes for a vertical one.
    const Vector3 side = glm::cross(along, Axis::Up);
    const int segments = PointCount() - 1;
    std::vector<Vector3> points;
    for (int index = 0; index <= segments; ++index) {
        const float share = segments > 0 ? static_cast<float>(index) / static_cast<float>(segments) : 0;
        Vector3 point = startPosition + span * Clamp01(share);
        // The first and last points get no noise, which keeps the bolt attached to its two ends.
        if (index > 0 && index < segments) {
            // A parabola that is 0 at the ends and 1 in the middle; a quarter of the way along it
            // is 1 - 0.25 = 0.75.
            const float envelope = 1 - Square(2 * share - 1);
            // The sampled stretch of noise grows with the segment count, so a longer bolt gets
            // more bends rather than stretched ones: 15 segments at noiseScale 1 cover 1.5 units
            // of noise.
            const float x = randomSeed + static_cast<float>(segments) * 0.1f * (share * noiseScale);
            const float y = Clock::Time() * noiseSpeed;
            const float sideways = glm::perlin(Vector2{x, y});
            // The shift of 2000 reads a distant part of the noise, so the two displacements do not
            // move together.
            const float lengthwise = glm::perlin(Vector2{x + 2000, y});
            point += side * (envelope * noiseWidthIntensity * sideways);
            point += along * (envelope * noiseLengthIntensity * lengthwise);
        }
        points.push_back(point);
    }
    lineRenderer->Positions = std::move(points);
}

void LookAtUp::Init() {
    cameraTransform = &mainCamera->Value().GetTransform();
}

void LookAtUp::OnLateFrame() {
    if (cameraTransform) {
        // Uses the camera's forward, not the direction towards the camera, so objects with this
        // component share one rotation wherever they stand.
        GetTransform().SetRotation(RotationFacing(cameraTransform->Forward(), Axis::Up));
    }
}

} // namespace Orvane::Battle
